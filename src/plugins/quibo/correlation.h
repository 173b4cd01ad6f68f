// Correlation of traces with the wavelet's coefficients, centred on each sample. Positions before a trace,
// its last sample and positions after it count as 0.
#pragma once
#include <cstddef>
#include <vector>

#include "plugins/quibo/wavelet.h"

namespace dorvane::quibo {

class TTraceCorrelator {
 public:
  // Allocates once for traces of `traceLength` samples.
  TTraceCorrelator(const TCoefficients& coefficients, std::size_t traceLength);
  // `output` must not alias `input`; both hold traceLength samples.
  void FilterTrace(const long double* input, long double* output);

 private:
  std::vector<long double> coefficients_;
  std::size_t traceLength_;
  std::size_t shift_;
  std::vector<long double> padded_;  // the trace framed by zeros: padded_[q] = x(q - shift)
};

}  // namespace dorvane::quibo
