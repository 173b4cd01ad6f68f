// Histogram of the magnitudes of the Comparator's input, and the lengths of its bars in the 160 x 200 picture.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "base/sample.h"

namespace dorvane::comparator {

inline constexpr int kHistogramBins = 201;
inline constexpr int kHistogramWidth = 160;
inline constexpr int kHistogramHeight = 200;

struct THistogram {
  TSample maxAmplitude = 0;
  // Bin i counts magnitudes near i / 200 of the largest one.
  std::array<std::int64_t, kHistogramBins> counts{};
};

// An input without any non-zero finite sample gives an empty histogram with maxAmplitude 0.
THistogram BuildHistogram(const TSample* samples, std::size_t count);
// The same in two passes over an input given piece by piece: first every piece to RaiseMaxAmplitude, then
// every piece to CountMagnitudes.
void RaiseMaxAmplitude(THistogram& histogram, const TSample* samples, std::size_t count);
void CountMagnitudes(THistogram& histogram, const TSample* samples, std::size_t count);

// Length of the bar of bin i, drawn in row 200 - i from x 0 (row 200 lies below the picture).
std::array<int, kHistogramBins> HistogramBarLengths(const THistogram& histogram);

}  // namespace dorvane::comparator
