/*
 * Holds the Comparator's gate, the mapping between threshold and slider, and the payload field.
 */
#include "plugins/comparator/comparator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/rounding.h"

namespace dorvane::comparator {

int RoundToInt(long double value) {
  constexpr long double kLow = std::numeric_limits<std::int32_t>::min();
  constexpr long double kHigh = std::numeric_limits<std::int32_t>::max();
  // Negated tests also send NaN to the minimum.
  if (!(value >= kLow)) return std::numeric_limits<std::int32_t>::min();
  if (!(value <= kHigh)) return std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(RoundHalfEven(value));
}

void ApplyThreshold(std::span<TSample> samples, TSample threshold) {
  // With threshold 5, the samples -3, 5 and -7 become 0, 5 and -7.
  for (TSample& sample : samples) sample = threshold > std::fabs(sample) ? TSample{0} : sample;
}

TThresholdSlider SliderFor(long double maxAmplitude, long double threshold) {
  TThresholdSlider slider;
  // An input of zeros has no amplitude; the slider still needs a range that holds its minimum.
  slider.maximum = std::max(slider.minimum, RoundToInt(maxAmplitude));
  // maxAmplitude 5120 and threshold 1 give maximum 5120 and position 5119, and ThresholdAt turns
  // that back into 1.
  slider.position = RoundToInt(slider.maximum - threshold);
  return slider;
}

long double ThresholdAt(const TThresholdSlider& slider) {
  return static_cast<long double>(slider.maximum) - slider.position;
}

void WriteThreshold(TByteStream& stream, long double threshold) { stream.WriteI32(RoundToInt(threshold)); }

// Only the rounded whole number is stored, so a fractional threshold comes back rounded.
long double ReadThreshold(TByteStream& stream) { return stream.ReadI32(); }

}  // namespace dorvane::comparator
