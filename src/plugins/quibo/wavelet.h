// The Wavelet Filter's wavelet: a sine under a two-sided Gaussian envelope, cut where it is negligible,
// made zero-mean and normalised into the coefficients the filter correlates with; plus the picture's lines.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace dorvane::quibo {

inline constexpr char kToolName[] = "Wavelet Filter";
inline constexpr char kDescriptionEn[] = "Wavelet filter. (Removes low-frequency component and high frequency noise)";
inline constexpr char kDescriptionRuUtf8[] =
    "Вейвлет-фильтр. (Удаляет низкочастотную составляющую и высокочастотный шум)";
inline constexpr int kMaxCoefficients = 300;
inline constexpr int kMinTimeScale = 1;
inline constexpr int kMaxTimeScale = 300;

struct TWaveletParameters {
  std::int32_t phase = 93;        // degrees at time 0
  std::int32_t frequency = 15;    // degrees per time unit
  std::int32_t chirp = 0;         // change of frequency per time unit, per 100 time units
  std::int32_t timeScale = 190;   // time units per 100 rows
  std::int32_t posOfMax = 24;     // time of the envelope's peak
  std::int32_t widthBefore = 7;   // envelope's standard deviation up to the peak
  std::int32_t widthAfter = 7;    // and after it
  std::int32_t cutLevel = 1;      // rows weaker than cutLevel / 1000 are dropped at both ends
  bool operator==(const TWaveletParameters&) const = default;
};

struct TPixel {
  int x = 0;
  int y = 0;
  bool operator==(const TPixel&) const = default;
};

struct TCoefficients {
  std::array<long double, kMaxCoefficients> values{};
  std::int32_t count = 0;
};

struct TBuiltWavelet {
  TCoefficients coefficients;
  std::int32_t maxOffset = 0;  // posOfMax minus the first kept row
  int firstRow = 0;            // a: first kept row (height - 1 when none)
  int lastRow = 0;             // b: last kept row (0 when none)
  // The picture: the envelope's two sides, then the coefficient curve from (width / 2, a).
  std::vector<TPixel> envelopeRight;
  std::vector<TPixel> envelopeLeft;
  std::vector<TPixel> coefficientLine;
};

// Evaluates the wavelet on `height` rows (at most kMaxCoefficients are kept) of a picture `width` wide.
TBuiltWavelet BuildWavelet(const TWaveletParameters& parameters, int timeScale, int width, int height);

// Nearest pixel, halves to even; values far outside any picture are held at +-1e9.
int RoundToPixel(long double value);
// Centre offset of the coefficients when correlating: round(count / 2).
int CorrelationShift(int coefficientCount);

}  // namespace dorvane::quibo
