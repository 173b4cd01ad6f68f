// TGainChart: the settings window's chart of the gain curve: the curve, its knots (diamonds, blue while one
// is dragged) over all gain positions and the gain limits. TLabelTicker labels an axis through a function,
// as the window's charts label positions by survey window, speed and mode.
#pragma once
#include <functional>
#include <vector>

#include <qcustomplot.h>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/knot_editing.h"

namespace dorvane {

class TLabelTicker final : public QCPAxisTicker {
 public:
  explicit TLabelTicker(std::function<QString(double)> label) : label_(std::move(label)) {}

 protected:
  QString getTickLabel(double tick, const QLocale&, QChar, int) override { return label_(tick); }

 private:
  std::function<QString(double)> label_;
};

class TGainChart final : public QCustomPlot {
  Q_OBJECT

 public:
  // `positionLabel` labels a gain position on the bottom axis.
  TGainChart(QWidget* parent, std::function<QString(double)> positionLabel);

  void ShowCurve(const TGainCurve& curve);
  // The knots, all blue when `selected` (the whole curve moves), red otherwise.
  void ShowKnots(const std::vector<TCurvePoint>& knots, bool selected);
  // Marks the knot being dragged.
  void SelectKnot(int index);
  void ClearSelection();
  // The plotting area in chart pixels, from the first position and highest gain to the last and lowest.
  TPlotRect PlotRect() const;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();

  QCPGraph* curve_ = nullptr;
  QCPGraph* knots_ = nullptr;
};

}  // namespace dorvane
