/*
 * Builds a wavelet picture and its correlation coefficients. Each row samples an envelope with
 * separate widths before and after its peak, multiplied by a sine whose frequency changes with a
 * chirp term. The envelope becomes two outlines around the centre. The rows where the wave reaches
 * the cut level bound the coefficients. Each coefficient is the wave minus a scaled envelope,
 * normalised by the span's total magnitude. CorrelationShift gives the centring offset.
 */
#include "plugins/quibo/wavelet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/rounding.h"

namespace dorvane::quibo {

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kEnvelopeHalfWidth = 40.0L;  // pixels from the centre line at envelope 1
// The x87 cannot reduce arguments beyond 2^63 and yields 0 for them; other hosts should agree.
constexpr long double kLargestReducibleArgument = 9223372036854775808.0L;

long double Envelope(long double t, long double peak, long double sigma) {
  // A zero width would divide by zero, so it becomes a spike at exactly the peak.
  if (sigma == 0.0L) return t == peak ? 1.0L : 0.0L;
  const long double d = t - peak;
  return std::exp(-(d * d) / (2.0L * sigma * sigma));
}

long double SineOrZero(long double argument) {
  // Infinities and NaN also fail this test and give 0.
  return std::fabs(argument) < kLargestReducibleArgument ? std::sin(argument) : 0.0L;
}

}  // namespace

int RoundToPixel(long double value) {
  // Values beyond ±1e9 are clamped to ±1e9, and so are infinities. NaN fails the test and becomes
  // -1e9.
  if (!(std::fabs(value) < 1e9L)) return value > 0 ? 1000000000 : -1000000000;
  return static_cast<int>(RoundHalfEven(value));
}

TBuiltWavelet BuildWavelet(const TWaveletParameters& p, int timeScale, int width, int height) {
  TBuiltWavelet built;
  const int rows = std::max(height, 0);
  std::vector<long double> envelope(rows), wave(rows);
  long double sumEnvelope = 0.0L;
  for (int i = 0; i < rows; ++i) {
    // For example, timeScale 50 at row 4 gives t = 2.
    const long double t = static_cast<long double>(timeScale) * i / 100.0L;
    // Rows at or before the peak use widthBefore, later rows use widthAfter.
    const long double sigma = t <= p.posOfMax ? p.widthBefore : p.widthAfter;
    envelope[i] = Envelope(t, p.posOfMax, sigma);
    sumEnvelope += envelope[i];
    // The degree term (chirp·t/100 + frequency)·t and the phase in degrees are converted to
    // radians. With frequency 90, chirp 0, phase 0 and t = 1, the argument is π/2 and the sine is
    // 1.
    const long double phase =
        (p.chirp * t / 100.0L + p.frequency) * t * 2.0L * kPi / 360.0L + p.phase * kPi / 180.0L;
    wave[i] = envelope[i] * SineOrZero(phase);
  }

  const long double halfWidth = width / 2.0L;
  built.envelopeRight.reserve(rows);
  built.envelopeLeft.reserve(rows);
  for (int i = 0; i < rows; ++i) {
    // For example, with width 200 and envelope 0.5, the right outline sits at 120 and the left at
    // 80.
    built.envelopeRight.push_back({RoundToPixel(envelope[i] * kEnvelopeHalfWidth + halfWidth), i});
    built.envelopeLeft.push_back({RoundToPixel(halfWidth - envelope[i] * kEnvelopeHalfWidth), i});
  }

  const long double cut = p.cutLevel / 1000.0L;
  const auto reaches = [&](long double w) { return std::fabs(w) >= cut; };
  const auto first = std::find_if(wave.begin(), wave.end(), reaches);
  const auto last = std::find_if(wave.rbegin(), wave.rend(), reaches);
  // If no row reaches the cut, firstRow is rows - 1 and lastRow is 0. Then b < a, and the function
  // returns below with no coefficients.
  built.firstRow = first == wave.end() ? rows - 1 : static_cast<int>(first - wave.begin());
  // A reverse iterator to row 5 gives rend - last = 6, so lastRow is 5.
  built.lastRow = last == wave.rend() ? 0 : static_cast<int>(wave.rend() - last) - 1;
  const int a = built.firstRow;
  // The coefficient array holds kMaxCoefficients; a taller picture keeps the first rows of the cut.
  const int b = std::min(built.lastRow, a + kMaxCoefficients - 1);
  built.maxOffset = p.posOfMax - a;

  long double sumWave = 0.0L, sumMagnitude = 0.0L;
  for (int i = a; i <= b; ++i) {
    sumWave += wave[i];
    sumMagnitude += std::fabs(wave[i]);
  }
  // Returning early also avoids dividing by a zero magnitude sum when the span is all zeros.
  if (b < a || sumMagnitude == 0.0L) return built;

  built.coefficientLine.reserve(b - a + 2);
  built.coefficientLine.push_back({RoundToPixel(halfWidth), a});
  for (int i = a; i <= b; ++i) {
    // The envelope is scaled by the span's wave sum over the sum of the whole envelope and then
    // subtracted. Both terms are divided by the span's total magnitude.
    const long double c = wave[i] / sumMagnitude - (envelope[i] * sumWave / sumEnvelope) / sumMagnitude;
    // c·sumMagnitude undoes the normalisation, so a value of 0 sits at the centre. With width 200,
    // a value of 0.5 lands at x = 150.
    built.coefficientLine.push_back({RoundToPixel((c * sumMagnitude + 1.0L) * width / 2.0L), i});
    // The count grows once per row. The limit on b keeps it within kMaxCoefficients.
    built.coefficients.values[built.coefficients.count++] = c;
  }
  return built;
}

// Half the count, rounded by RoundHalfEven. For example, 4 coefficients give a shift of 2.
int CorrelationShift(int coefficientCount) { return static_cast<int>(RoundHalfEven(coefficientCount / 2.0L)); }

}  // namespace dorvane::quibo
