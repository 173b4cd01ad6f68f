// TRadargramChart: the chart a profile window draws its radargram in: the picture as the plotting area's
// background, a sample/time axis (left), a depth axis (right), a trace axis (top) with the profile's markers,
// the line of null depth, the red curve of the trace and area tools and the area tool's frame. All of its
// drawing happens here, so it renders the same to the screen, a printer or a file (QCustomPlot::toPainter).
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include <qcustomplot.h>

#include "view/render/axis_labels.h"
#include "view/render/read_outs.h"
#include "view/render/view_geometry.h"
#include "view/render/window_fit.h"

namespace dorvane {

class TSettingData;
class TMarkerOverlay;

class TRadargramChart final : public QCustomPlot {
  Q_OBJECT

 public:
  // What the chart derives its labels and markers from, asked again at every drawing so that they follow
  // the profile: its settings (markers, survey window, distance), the left-axis preference and the top axis.
  struct TSource {
    std::function<const TSettingData&()> settings;
    std::function<bool()> timeLabels;
    std::function<TTopAxisSetup()> topAxis;
    std::function<void()> refreshRanges;  // sets the axis ranges from the window's zoom and scroll position
  };
  TRadargramChart(QWidget* parent, const QColor& fill, TSource source);

  // The profile changed (null shift, survey window, speed, distance, markers, brightness or contrast): the
  // axes, labels and markers are derived again and drawn.
  void ProfileChanged();

  // The ranges the visible part covers, the null line at `nullShift` samples and tick counts for `area`.
  void ShowRanges(const TAxisRanges& ranges, double nullShift, TPixelSize area);
  void ShowPicture(const QImage& picture);
  // Left-axis title "Time, ns" or "Samples".
  void RetitleLeftAxis();
  void SetDepthGridVisible(bool visible);
  bool DepthGridVisible() const;

  // The curve of the trace and area tools (top-axis values, samples).
  void ShowSlice(const std::vector<TPlotPoint>& curve);
  void ClearSlice();
  QCPCurve* SliceSeries() const { return sliceSeries_; }
  // The area tool's frame in chart pixels; nothing hides it.
  void ShowAreaFrame(std::optional<TPixelFrame> frame);
  std::optional<TPixelFrame> AreaFrame() const;

  // Where each marker's line is, in chart pixels, in list order.
  std::vector<double> MarkerLinePixels() const;
  // The marker drawn red (delete mode), -1 for none.
  void SetHotMarker(int index);
  int HotMarker() const;
  // The marker labels drawn at the last drawing, by marker index (marker mode only).
  const std::vector<bool>& MarkerLabelsShown() const;

  // Chart values (top axis, left axis) at a chart pixel, and whether it lies strictly inside the plotting area.
  QPointF ValuesAt(QPointF pixel) const;
  bool InsidePlot(QPointF pixel) const;
  // The plotting area as the chart places it: left and top edge (pixels) and the values there.
  TPlotOrigin PlotOrigin(std::int32_t zoomScale) const;

 private:
  void RetitleTopAxis();

  TSource source_;
  QCPGraph* nullLine_ = nullptr;
  QCPCurve* sliceSeries_ = nullptr;
  TMarkerOverlay* markers_ = nullptr;
};

}  // namespace dorvane
