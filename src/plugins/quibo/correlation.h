// Correlation of traces with the wavelet's coefficients, centred on each sample. Positions before a trace,
// its last sample and positions after it count as 0.
#pragma once
#include <cstddef>
#include <vector>

#include "base/sample.h"
#include "plugins/quibo/wavelet.h"

namespace dorvane::quibo {

class TTraceCorrelator {
 public:
  // Allocates once for traces of `traceLength` samples.
  TTraceCorrelator(const TCoefficients& coefficients, std::size_t traceLength);
  // `output` must not alias `input`; both hold traceLength samples.
  void FilterTrace(const TSample* input, TSample* output);

 private:
  std::vector<TSample> coefficients_;
  std::size_t traceLength_;
  std::size_t shift_;
  std::vector<TSample> padded_;  // the trace framed by zeros: padded_[q] = x(q - shift)
};

}  // namespace dorvane::quibo
