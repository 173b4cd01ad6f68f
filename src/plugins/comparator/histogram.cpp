/*
 * Builds the magnitude histogram in two passes, first finding the largest finite magnitude, then
 * binning each magnitude by its share of it, and scales the bins to bar lengths.
 */
#include "plugins/comparator/histogram.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace dorvane::comparator {

void RaiseMaxAmplitude(THistogram& histogram, const TSample* samples, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const TSample magnitude = std::fabs(samples[i]);
    // NaN and infinite samples are skipped here and in CountMagnitudes.
    if (std::isfinite(magnitude) && magnitude > histogram.maxAmplitude) histogram.maxAmplitude = magnitude;
  }
}

void CountMagnitudes(THistogram& histogram, const TSample* samples, std::size_t count) {
  // An all-zero input would divide by zero, so its counts stay empty.
  if (histogram.maxAmplitude == 0) return;
  for (std::size_t i = 0; i < count; ++i) {
    const TSample magnitude = std::fabs(samples[i]);
    if (!std::isfinite(magnitude)) continue;
    // With maxAmplitude 10, magnitude 2.5 gives 2.5 * 200 / 10 = 50; magnitudes no larger than
    // maxAmplitude keep the bin in 0 ... 200.
    const auto bin = RoundHalfEven(magnitude * (kHistogramBins - 1) / histogram.maxAmplitude);
    ++histogram.counts[static_cast<std::size_t>(bin)];
  }
}

THistogram BuildHistogram(const TSample* samples, std::size_t count) {
  THistogram histogram;
  RaiseMaxAmplitude(histogram, samples, count);
  CountMagnitudes(histogram, samples, count);
  return histogram;
}

std::array<int, kHistogramBins> HistogramBarLengths(const THistogram& histogram) {
  std::array<int, kHistogramBins> lengths{};
  const std::int64_t fullest = *std::max_element(histogram.counts.begin(), histogram.counts.end());
  if (fullest == 0) return lengths;
  for (int i = 0; i < kHistogramBins; ++i)
    lengths[i] = static_cast<int>(std::ceil(static_cast<TSample>(histogram.counts[i]) * kHistogramWidth / fullest));
  return lengths;
}

}  // namespace dorvane::comparator
