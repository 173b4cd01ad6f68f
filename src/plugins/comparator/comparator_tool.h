// TComparatorTool: the "Comparator" noise gate as a tool, with its threshold, the largest input magnitude
// and the histogram picture its dialog shows.
#pragma once
#include <QImage>

#include "plugins/common/parameter_tool.h"
#include "plugins/comparator/comparator.h"
#include "plugins/comparator/comparator_form.h"
#include "plugins/comparator/histogram.h"

namespace dorvane::comparator {

class TComparatorTool final : public TParameterTool<long double, TComparatorForm> {
 public:
  TComparatorTool();

  long double Threshold() const { return Params(); }
  void SetThreshold(long double threshold) { Params() = threshold; }
  long double MaxAmplitude() const { return maxAmplitude_; }
  // Histogram of the input copy's magnitudes; also sets MaxAmplitude. Unchanged without an input copy.
  const QImage& BuildHistogram();

 protected:
  void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) override;
  TRestartFeed RestartFeed() const override { return TRestartFeed::TraceRuns; }
  void WritePayloadTo(TByteStream& stream) override { WriteThreshold(stream, Params()); }
  void ReadPayloadFrom(TByteStream& stream) override { Params() = ReadThreshold(stream); }

 private:
  THistogram InputHistogram() const;

  QImage histogramPicture_;
  long double maxAmplitude_;
};

}  // namespace dorvane::comparator
