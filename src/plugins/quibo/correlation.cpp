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

  // Term k is added to every output before term k + 1: each output still sums its terms in order k, and the
  // inner loop runs along the trace, where it vectorises.
  std::fill(output, output + length, TSample{0});
  for (std::size_t k = 0; k < d; ++k) {
    const TSample ck = coefficients_[k];
    const TSample* x = padded_.data() + k;
    for (std::size_t j = 0; j < length; ++j) output[j] += ck * x[j];
  }
}

}  // namespace dorvane::quibo
