// TChartPicture: the chart of a whole profile (radargram inside its sample, depth and trace axes) painted
// onto any painter: the exports, the printed page and zarn draw it with the chart's own painting code.
#pragma once
#include <QRectF>
#include <QSize>
#include <memory>
#include <optional>

#include "view/render/axis_labels.h"

class QCPPainter;
class QImage;

namespace dorvane {

class T2Dview;
class TRadargram;
class TRadargramChart;
struct TDisplayImage;

// The display image as a Qt image; throws std::runtime_error when one that large cannot be made.
QImage ImageOfDisplay(const TDisplayImage& display);
// The display image as 8-bit palette indices when every pixel is its index's colour (100 %, unstretched): the
// same picture in a quarter of the bytes; nothing otherwise.
std::optional<QImage> IndexedImageOf(const TRadargram& radargram);

struct TChartLook {
  bool timeLabels = true;  // left axis in nanoseconds, else in samples
  bool depthGrid = false;
  bool showMarkers = false;  // the top axis as the window shows it
  TMarkerText markerText = TMarkerText::Number;
};

class TChartPicture {
 public:
  // `radargram` holds the display image to show whole, already rescaled; both must outlive the picture.
  TChartPicture(const T2Dview& profile, const TRadargram& radargram, const TChartLook& look);
  ~TChartPicture();

  // The display image plus the axes around it.
  QSize Size() const;
  // The chart stretched into `target`.
  void Paint(QCPPainter& painter, const QRectF& target) const;

 private:
  std::unique_ptr<TRadargramChart> chart_;
};

}  // namespace dorvane
