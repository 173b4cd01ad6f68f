#include "view/radargram_chart.h"

#include <algorithm>

#include "view/radargram_tickers.h"

namespace dorvane {
namespace {

QCPAxisTicker* AxisTicker(QCPAxis* axis) { return axis->ticker().data(); }

// The null line spans every trace a profile can hold.
const QVector<double> kNullLineTraces = {-300, 1000000};

}  // namespace

TRadargramChart::TRadargramChart(QWidget* parent, const QColor& fill, std::function<double()> nanosecondsPerSample,
                                 std::function<double()> tracesPerPixel)
    : QCustomPlot(parent) {
  setFocusPolicy(Qt::NoFocus);
  setBackground(fill);
  setInteractions({});
  axisRect()->setAutoMargins(QCP::msNone);
  axisRect()->setMargins(QMargins(TChartFrame::kLeft, TChartFrame::kTop, TChartFrame::kRight, 0));
  axisRect()->setBackgroundScaled(false);
  // A profile of one trace still gets a window of one column.
  axisRect()->setMinimumSize(1, 1);
  setMinimumSize(TChartFrame::kLeft + TChartFrame::kRight + 1, TChartFrame::kTop + 1);
  xAxis->setVisible(false);

  QCPAxis* left = yAxis;
  left->setRangeReversed(true);
  left->setLabel(tr("Time, ns"));
  left->setTickLabelRotation(-90);
  left->setSubTicks(true);
  left->setTicker(QSharedPointer<QCPAxisTicker>(new TScaledTicker(std::move(nanosecondsPerSample))));
  left->grid()->setPen(QPen(QColor(224, 224, 224)));
  left->grid()->setVisible(false);

  QCPAxis* right = yAxis2;
  right->setVisible(true);
  right->setRangeReversed(true);
  right->setLabel(tr("Depth, m"));
  right->setTicker(QSharedPointer<QCPAxisTicker>(new TNumberTicker(2)));
  right->grid()->setPen(QPen(QColor(192, 192, 192)));
  right->grid()->setVisible(false);

  QCPAxis* top = xAxis2;
  top->setVisible(true);
  top->setLabel(tr("Traces"));
  top->setTicker(QSharedPointer<QCPAxisTicker>(new TScaledTicker(std::move(tracesPerPixel))));
  top->grid()->setPen(QPen(QColor(221, 221, 221)));
  top->grid()->setVisible(false);
  for (QCPAxis* axis : {left, right, top}) {
    QFont font = axis->labelFont();
    font.setPointSize(8);
    axis->setLabelFont(font);
    axis->setTickLabelFont(font);
    axis->setLabelPadding(2);
    axis->setTickLabelPadding(2);
  }
  AxisTicker(left)->setTickCount(8);
  AxisTicker(top)->setTickCount(8);
  left->setRange(0, 512);
  right->setRange(0, 1);
  top->setRange(0, 1200);

  nullLine_ = addGraph(top, left);
  nullLine_->setPen(QPen(Qt::blue));
  nullLine_->setData(kNullLineTraces, {0, 0});
  sliceSeries_ = new QCPCurve(top, left);
  sliceSeries_->setPen(QPen(Qt::red));
}

void TRadargramChart::ShowRanges(const TAxisRanges& ranges, double nullShift, TPixelSize area) {
  yAxis->setRange(ranges.samples.minimum, ranges.samples.maximum);
  yAxis2->setRange(ranges.depth.minimum, ranges.depth.maximum);
  xAxis2->setRange(ranges.traces.minimum, ranges.traces.maximum);
  nullLine_->setData(kNullLineTraces, {nullShift, nullShift});
  AxisTicker(yAxis)->setTickCount(std::max(2, area.height / 60));
  AxisTicker(xAxis2)->setTickCount(std::max(2, area.width / 80));
  AxisTicker(yAxis2)->setTickCount(std::max(2, area.height / 50));
}

void TRadargramChart::ShowPicture(const QImage& picture) { axisRect()->setBackground(QPixmap::fromImage(picture)); }

void TRadargramChart::SetTimeLabels(bool time) {
  yAxis->setLabel(time ? tr("Time, ns") : tr("Samples"));
  replot(rpQueuedReplot);
}

void TRadargramChart::SetDepthGridVisible(bool visible) {
  yAxis2->grid()->setVisible(visible);
  replot(rpQueuedReplot);
}

bool TRadargramChart::DepthGridVisible() const { return yAxis2->grid()->visible(); }

void TRadargramChart::ClearSlice() {
  sliceSeries_->data()->clear();
  replot(rpQueuedReplot);
}

}  // namespace dorvane
