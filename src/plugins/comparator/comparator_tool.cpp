#include "plugins/comparator/comparator_tool.h"

#include <QPainter>

#include "plugins/comparator/comparator.h"
#include "plugins/comparator/histogram.h"

namespace dorvane::comparator {

TComparatorTool::TComparatorTool()
    : TParameterTool(kToolName, kDescriptionEn, kDescriptionRuUtf8, kDefaultThreshold),
      histogramPicture_(kHistogramWidth, kHistogramHeight, QImage::Format_RGB32),
      maxAmplitude_(kDefaultMaxAmplitude) {
  histogramPicture_.fill(Qt::white);
}

const QImage& TComparatorTool::BuildHistogram() {
  if (!HasInputCopy()) return histogramPicture_;
  const std::vector<TSample> input = InputCopy();
  const THistogram histogram = comparator::BuildHistogram(input.data(), input.size());
  maxAmplitude_ = histogram.maxAmplitude;
  const auto lengths = HistogramBarLengths(histogram);
  histogramPicture_.fill(Qt::white);
  QPainter painter(&histogramPicture_);
  painter.setPen(QPen(Qt::black, 1));
  for (int i = 0; i < kHistogramBins; ++i) {
    const int row = kHistogramHeight - i;
    // The end point is not part of the line.
    if (lengths[i] > 1) painter.drawLine(0, row, lengths[i] - 1, row);
    else if (lengths[i] == 1) painter.drawPoint(0, row);
  }
  return histogramPicture_;
}

void TComparatorTool::Process(std::span<TSample> block, std::int64_t, std::int32_t) {
  ApplyThreshold(block, static_cast<TSample>(Threshold()));
}

}  // namespace dorvane::comparator
