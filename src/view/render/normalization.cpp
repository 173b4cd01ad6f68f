/*
 * Computes raw sample ranges and the brightness and contrast that spread them over the palette,
 * plus the contrast slider's logarithmic scale. EntireRange or AreaRange yields the TRawRange that
 * Normalize turns into mapping settings. ContrastOfPosition and PositionOfContrast convert between
 * slider steps and contrast.
 */
#include "view/render/normalization.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace dorvane {

std::optional<TRawRange> EntireRange(std::span<const std::int16_t> raw) {
  if (raw.empty()) return std::nullopt;
  std::int16_t hi = INT16_MIN;
  std::int16_t lo = INT16_MAX;
  for (std::size_t i = 0; i < raw.size(); i += 2) {
    hi = std::max(hi, raw[i]);
    lo = std::min(lo, raw[i]);
  }
  return TRawRange{hi, lo};
}

TRawRange AreaRange(std::span<const std::int16_t> raw, int longTrace, const TSampleArea& area) {
  TRawRange range;
  if (longTrace < 1) return range;
  // Only whole traces count; the area is clamped to them, so an area wholly outside the profile
  // yields the initial 0..0.
  const long long traces = static_cast<long long>(raw.size()) / longTrace;
  const long long firstTrace = std::clamp<long long>(area.firstTrace, 0, traces);
  const long long lastTrace = std::clamp<long long>(static_cast<long long>(area.firstTrace) + area.traces, 0, traces);
  const int firstSample = std::clamp(area.firstSample, 0, longTrace);
  const int lastSample = static_cast<int>(std::clamp<long long>(static_cast<long long>(area.firstSample) + area.samples, 0, longTrace));
  for (long long c = firstTrace; c < lastTrace; ++c) {
    const std::int16_t* trace = raw.data() + c * longTrace;
    for (int r = firstSample; r < lastSample; ++r) {
      range.hi = std::max(range.hi, trace[r]);
      range.lo = std::min(range.lo, trace[r]);
    }
  }
  return range;
}

std::optional<TBrightContrast> Normalize(const TRawRange& range, std::int32_t sum) {
  const int spread = range.hi - range.lo;
  if (spread == 0 || sum < 1) return std::nullopt;
  TBrightContrast result;
  // E.g. hi 1000 and lo −200 with sum 1: spread 1200, brightness round(800 × 127 / 1200) = 85,
  // contrast round(1200 × 100 / 2048) = 59.
  result.brightness = static_cast<std::int32_t>(RoundHalfEven((range.hi + range.lo) * 127.0L / spread));
  // A range narrower than 21 would round to contrast 0, which maps nothing: the strongest contrast instead.
  result.contrast = static_cast<std::int32_t>(std::max<std::int64_t>(1, RoundHalfEven(spread * 100.0L / (sum * 2048.0L))));
  return result;
}

std::int32_t ContrastOfPosition(int position) {
  // Every 20 steps double the contrast: position 20 gives 200, −20 gives 50, 0 gives 100.
  return static_cast<std::int32_t>(RoundHalfEven(100.0L * std::pow(2.0L, position / 20.0L)));
}

int PositionOfContrast(std::int32_t contrast) {
  if (contrast <= 0) return kContrastSliderMin;
  // Contrast 200 sits at 20, and contrast 1 at round(−132.9) = −133, inside the slider's ±140.
  const auto position = RoundHalfEven(20.0L * std::log2(contrast / 100.0L));
  return static_cast<int>(std::clamp<std::int64_t>(position, kContrastSliderMin, kContrastSliderMax));
}

}  // namespace dorvane
