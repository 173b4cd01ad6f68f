// TRadargramChart: the chart a profile window draws its radargram in: the picture as the plotting area's
// background, a sample/time axis (left), a depth axis (right), a trace axis (top), the line of null depth and
// the trace tool's slice.
#pragma once
#include <functional>

#include <qcustomplot.h>

#include "view/render/view_geometry.h"
#include "view/render/window_fit.h"

namespace dorvane {

class TRadargramChart final : public QCustomPlot {
  Q_OBJECT

 public:
  // `nanosecondsPerSample` labels the left axis in time (0: in samples); `tracesPerPixel` labels a stretched top
  // axis in trace numbers (0: unstretched).
  TRadargramChart(QWidget* parent, const QColor& fill, std::function<double()> nanosecondsPerSample,
                  std::function<double()> tracesPerPixel);

  // The ranges the visible part covers, the null line at `nullShift` samples and tick counts for `area`.
  void ShowRanges(const TAxisRanges& ranges, double nullShift, TPixelSize area);
  void ShowPicture(const QImage& picture);
  void SetTimeLabels(bool time);
  void SetDepthGridVisible(bool visible);
  bool DepthGridVisible() const;
  void ClearSlice();
  QCPCurve* SliceSeries() const { return sliceSeries_; }

 private:
  QCPGraph* nullLine_ = nullptr;
  QCPCurve* sliceSeries_ = nullptr;
};

}  // namespace dorvane
