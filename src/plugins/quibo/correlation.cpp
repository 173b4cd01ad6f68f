#include "plugins/quibo/correlation.h"

#include <algorithm>

namespace dorvane::quibo {

TTraceCorrelator::TTraceCorrelator(const TCoefficients& coefficients, std::size_t traceLength)
    : coefficients_(coefficients.values.begin(), coefficients.values.begin() + coefficients.count),
      traceLength_(traceLength),
      shift_(static_cast<std::size_t>(CorrelationShift(coefficients.count))),
      padded_(traceLength + coefficients_.size(), 0) {}

void TTraceCorrelator::FilterTrace(const TSample* input, TSample* output) {
  const std::size_t length = traceLength_;
  const std::size_t d = coefficients_.size();
  if (d == 0) {
    std::fill(output, output + length, TSample{0});
    return;
  }
  // The last sample never contributes, so only length - 1 samples are framed.
  const std::size_t used = length == 0 ? 0 : length - 1;
  std::copy(input, input + used, padded_.begin() + shift_);
  std::fill(padded_.begin() + shift_ + used, padded_.end(), TSample{0});

  // Four outputs at a time in registers, each summing its terms in order k as a plain loop would: the
  // compiler keeps the four sums in two vector registers, and the results are the plain path's to the bit.
  constexpr std::size_t kBlock = 4;  // measured: 2 and 4 are fastest, 8 and 16 spill
  const TSample* c = coefficients_.data();
  const TSample* x = padded_.data();
  std::size_t j = 0;
  for (; j + kBlock <= length; j += kBlock) {
    TSample sums[kBlock] = {};
    for (std::size_t k = 0; k < d; ++k)
      for (std::size_t u = 0; u < kBlock; ++u) sums[u] += c[k] * x[j + k + u];
    std::copy(sums, sums + kBlock, output + j);
  }
  for (; j < length; ++j) {
    TSample s = 0;
    for (std::size_t k = 0; k < d; ++k) s += c[k] * x[j + k];
    output[j] = s;
  }
}

}  // namespace dorvane::quibo
