/*
 * Wraps the Comparator as a tool: Process applies the threshold to each block, and BuildHistogram
 * rebuilds the dialog's picture from the restart copy of the input. InputHistogram streams that
 * copy through the two histogram passes; BuildHistogram then stores the largest magnitude and
 * draws one bar per bin.
 */
#include "plugins/comparator/comparator_tool.h"

#include <QPainter>

#include <algorithm>

#include "plugins/comparator/comparator.h"
#include "plugins/comparator/histogram.h"

namespace dorvane::comparator {

TComparatorTool::TComparatorTool()
    : TParameterTool(kToolName, kDescriptionEn, kDescriptionRuUtf8, kDefaultThreshold),
      histogramPicture_(kHistogramWidth, kHistogramHeight, QImage::Format_RGB32),
      maxAmplitude_(kDefaultMaxAmplitude) {
  // A blank picture is what BuildHistogram returns before any input copy exists.
  histogramPicture_.fill(Qt::white);
}

THistogram TComparatorTool::InputHistogram() const {
  // The restart copy is widened a piece at a time: no second copy of a long profile's input.
  constexpr std::size_t kPiece = 1 << 16;
  const TRestartCopy& input = RestartCopy();
  // An empty input gives an empty piece, and neither loop body runs.
  std::vector<TSample> piece(std::min(kPiece, input.Size()));
  THistogram histogram;
  // Every piece goes through RaiseMaxAmplitude before any piece goes to CountMagnitudes, since
  // binning needs the final largest magnitude.
  for (const auto pass : {&RaiseMaxAmplitude, &CountMagnitudes}) {
    for (std::size_t first = 0; first < input.Size(); first += piece.size()) {
      // The last piece is shorter: 150000 samples are restored as 65536, 65536 and 18928.
      const std::size_t count = std::min(piece.size(), input.Size() - first);
      input.Restore(first, std::span<TSample>(piece.data(), count));
      pass(histogram, piece.data(), count);
    }
  }
  return histogram;
}

const QImage& TComparatorTool::BuildHistogram() {
  if (!HasInputCopy()) return histogramPicture_;
  const THistogram histogram = InputHistogram();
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
