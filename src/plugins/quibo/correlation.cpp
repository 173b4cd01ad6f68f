#include "plugins/quibo/correlation.h"

#include <algorithm>

namespace dorvane::quibo {

TTraceCorrelator::TTraceCorrelator(const TCoefficients& coefficients, std::size_t traceLength)
    : coefficients_(coefficients.values.begin(), coefficients.values.begin() + coefficients.count),
      traceLength_(traceLength),
      shift_(static_cast<std::size_t>(CorrelationShift(coefficients.count))),
      padded_(traceLength + coefficients_.size(), 0.0L) {}

void TTraceCorrelator::FilterTrace(const long double* input, long double* output) {
  const std::size_t length = traceLength_;
  const std::size_t d = coefficients_.size();
  if (d == 0) {
    std::fill(output, output + length, 0.0L);
    return;
  }
  // The last sample never contributes, so only length - 1 samples are framed.
  const std::size_t used = length == 0 ? 0 : length - 1;
  std::copy(input, input + used, padded_.begin() + shift_);
  std::fill(padded_.begin() + shift_ + used, padded_.end(), 0.0L);

  const long double* c = coefficients_.data();
  const long double* x = padded_.data();
  std::size_t j = 0;
  // Two outputs at a time keep two independent sums in flight within the x87 register stack (four spill);
  // each sum still adds its terms in order k.
  for (; j + 2 <= length; j += 2) {
    long double s0 = 0.0L, s1 = 0.0L;
    const long double* w = x + j;
    for (std::size_t k = 0; k < d; ++k) {
      const long double ck = c[k];
      s0 += ck * w[k];
      s1 += ck * w[k + 1];
    }
    output[j] = s0;
    output[j + 1] = s1;
  }
  for (; j < length; ++j) {
    long double s = 0.0L;
    for (std::size_t k = 0; k < d; ++k) s += c[k] * x[j + k];
    output[j] = s;
  }
}

}  // namespace dorvane::quibo
