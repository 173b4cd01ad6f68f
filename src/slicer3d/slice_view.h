// TSliceView: shows a depth slice scaled to fit the view with its aspect kept (nearest-neighbour), aligned
// top-left, with metre axes along the lines (bottom) and across them (left); zoom enlarges it beyond the fit
// and scroll bars appear.
#pragma once
#include <QAbstractScrollArea>
#include <QImage>

namespace dorvane {

struct TSliceAxes {
  double metresPerColumn = 0;  // along the lines; 0: the axis counts traces
  double metresAcross = 0;     // from the first line to the last
};

class TSliceView final : public QAbstractScrollArea {
  Q_OBJECT
 public:
  explicit TSliceView(QWidget* parent = nullptr);

  // An empty image shows the button-face colour.
  void SetSlice(const QImage& image, const TSliceAxes& axes);
  const QImage& Slice() const { return image_; }
  double Zoom() const { return zoom_; }
  void ZoomIn();
  void ZoomOut();
  void ZoomToFit();
  // Display pixels per slice pixel at the current size and zoom.
  double Scale() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void UpdateScrollBars();
  QRect ImageArea() const;  // where the picture may go, inside the axes
  void DrawAxes(class QPainter& painter, const QRect& picture) const;

  QImage image_;
  TSliceAxes axes_;
  double zoom_ = 1.0;
};

}  // namespace dorvane
