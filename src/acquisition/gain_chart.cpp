/*
 * Builds the gain chart on QCustomPlot with two graphs: a thick red line for the curve and a
 * line-less graph whose scatter points are the knots. Both axes keep fixed ranges, from position 0
 * to kLastPosition and from kLowestGain to kHighestGain, and their tick labels come from
 * functions. The caller redraws with ShowCurve and ShowKnots, marks a dragged knot with
 * SelectKnot, and maps mouse positions through PlotRect.
 */
#include "acquisition/gain_chart.h"

#include "acquisition/link/axis_labels.h"

namespace dorvane {
namespace {

const QColor kKnotColor = Qt::red;
const QColor kSelectedKnotColor = Qt::blue;
constexpr int kKnotSize = 9;

QCPScatterStyle KnotStyle(const QColor& color) {
  return QCPScatterStyle(QCPScatterStyle::ssDiamond, color, color, kKnotSize);
}

}  // namespace

TGainChart::TGainChart(QWidget* parent, std::function<QString(double)> positionLabel) : QCustomPlot(parent) {
  setMinimumSize(200, 120);
  curve_ = addGraph();
  curve_->setPen(QPen(Qt::red, 3));
  knots_ = addGraph();
  // With no line style only the scatter diamonds are drawn, so the knots never look like a second
  // curve.
  knots_->setLineStyle(QCPGraph::lsNone);
  xAxis->setRange(0, kLastPosition);
  yAxis->setRange(kLowestGain, kHighestGain);
  xAxis->setTicker(QSharedPointer<QCPAxisTicker>(new TLabelTicker(std::move(positionLabel))));
  xAxis->ticker()->setTickCount(4);
  yAxis->setTicker(QSharedPointer<QCPAxisTicker>(
      new TLabelTicker([](double g) { return QString::number(GainAxisLabel(g)); })));
  // Gives the knot graph its red diamond style at once, since QCustomPlot graphs start with no
  // scatter style and would show nothing.
  ShowKnots({}, false);
  RetranslateUi();
}

void TGainChart::RetranslateUi() {
  setToolTip(tr("Right-click adds a knot, drag moves it, Ctrl + right-click deletes it, "
                "Shift + drag moves the curve"));
  yAxis->setLabel(tr("Depthgain, dB"));
  replot();
}

void TGainChart::changeEvent(QEvent* event) {
  QCustomPlot::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

void TGainChart::ShowCurve(const TGainCurve& curve) {
  QVector<double> x, y;
  for (const TCurvePoint& point : curve) {
    x.push_back(point.x);
    y.push_back(point.y);
  }
  // The true flag declares the points already sorted by x, so QCustomPlot skips sorting them; the
  // curve must come in ascending x.
  curve_->setData(x, y, true);
  replot();
}

void TGainChart::ShowKnots(const std::vector<TCurvePoint>& knots, bool selected) {
  QVector<double> x, y;
  for (const TCurvePoint& knot : knots) {
    x.push_back(knot.x);
    y.push_back(knot.y);
  }
  knots_->setScatterStyle(KnotStyle(selected ? kSelectedKnotColor : kKnotColor));
  knots_->setData(x, y);
  replot();
}

void TGainChart::SelectKnot(int index) {
  // Selection takes effect only once the graph accepts single data points.
  knots_->setSelectable(QCP::stSingleData);
  // The range's end is exclusive: index 2 selects only the third knot.
  knots_->setSelection(QCPDataSelection(QCPDataRange(index, index + 1)));
  knots_->selectionDecorator()->setScatterStyle(KnotStyle(kSelectedKnotColor));
  replot();
}

void TGainChart::ClearSelection() { knots_->setSelection(QCPDataSelection()); }

TPlotRect TGainChart::PlotRect() const {
  // Pixel y grows downward, so the highest gain gives the top (smaller) y and the lowest gain the
  // bottom.
  return {xAxis->coordToPixel(0), yAxis->coordToPixel(kHighestGain), xAxis->coordToPixel(kLastPosition),
          yAxis->coordToPixel(kLowestGain)};
}

}  // namespace dorvane
