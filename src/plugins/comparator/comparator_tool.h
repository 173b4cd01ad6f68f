// TComparatorTool: the "Comparator" noise gate as a tool, with its threshold, the largest input magnitude
// and the histogram picture its dialog shows.
#pragma once
#include <QImage>

#include "plugins/common/common_tool.h"

namespace dorvane::comparator {

class TComparatorTool final : public TCommonTool {
 public:
  TComparatorTool();

  long double Threshold() const { return threshold_; }
  void SetThreshold(long double threshold) { threshold_ = threshold; }
  long double MaxAmplitude() const { return maxAmplitude_; }
  // Histogram of the input copy's magnitudes; also sets MaxAmplitude. Unchanged without an input copy.
  const QImage& BuildHistogram();

 protected:
  void Process(std::span<long double> block, std::int64_t traces, std::int32_t longTrace) override;
  void SavePayload(plugin::IStream& stream) override;
  void LoadPayload(plugin::IStream& stream) override;
  void SaveParameterState() override { savedThreshold_ = threshold_; }
  void PutBackParameterState() override { threshold_ = savedThreshold_; }
  std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) override;

 private:
  QImage histogramPicture_;
  long double threshold_;
  long double maxAmplitude_;
  long double savedThreshold_;
};

}  // namespace dorvane::comparator
