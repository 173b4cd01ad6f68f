/*
 * Draws a slice image inside a scroll area, leaving room for a left axis, a bottom axis and a
 * small top margin. Scale is the factor that fits the whole image into that area, multiplied by
 * the zoom. The scroll-bar ranges are how far the scaled image exceeds the area, and paintEvent
 * shifts the picture by the scroll values. SetSlice, the zoom methods and resizeEvent each
 * recompute the scroll bars before repainting, because Scale depends on both the image and the
 * viewport size. Zoom runs from 1 (fit) up to 32.
 */
#include "slicer3d/slice_view.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace dorvane {
namespace {

// Width reserved on the left for the labels across the lines.
constexpr int kLeftAxis = 44;
// Height reserved at the bottom for the tick marks and labels along the lines.
constexpr int kBottomAxis = 22;
constexpr int kTopMargin = 8;  // room for the first label of the left axis
// Each zoom step multiplies or divides by 1.25; the zoom is capped at kMaxZoom times the fit.
constexpr double kZoomStep = 1.25;
constexpr double kMaxZoom = 32;

// A tick spacing of 1, 2 or 5 × 10^n that puts about `wanted` ticks over `range`.
double TickStep(double range, int wanted) {
  // An empty or negative range gets a step of 1, which also keeps log10 away from zero.
  if (range <= 0) return 1;
  const double raw = range / std::max(1, wanted);
  // With range 37 and 8 ticks wanted, raw is 4.625 and power is 1, so the step is 5. With 4 ticks
  // wanted, raw is 9.25; 1, 2 and 5 are all too small, so the step is 10.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 5.0})
    if (raw <= factor * power) return factor * power;
  return 10 * power;
}

// At most four significant digits, so long decimals do not overflow the label boxes.
QString TickText(double value) { return QString::number(value, 'g', 4); }

}  // namespace

TSliceView::TSliceView(QWidget* parent) : QAbstractScrollArea(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The viewport fills with the button colour, which is all that shows while no image is set.
  viewport()->setBackgroundRole(QPalette::Button);
  viewport()->setAutoFillBackground(true);
}

void TSliceView::SetSlice(const QImage& image, const TSliceAxes& axes) {
  image_ = image;
  axes_ = axes;
  UpdateScrollBars();
  viewport()->update();
}

QRect TSliceView::ImageArea() const {
  // Only the right edge is kept; the left, top and bottom strips hold the axes.
  return viewport()->rect().adjusted(kLeftAxis, kTopMargin, 0, -kBottomAxis);
}

double TSliceView::Scale() const {
  if (image_.isNull()) return 1;
  const QRect area = ImageArea();
  // The smaller ratio fits the whole image with its aspect kept. An area of 400×300 and an image
  // of 200×50 give min(2, 6) = 2.
  const double fit = std::min(static_cast<double>(area.width()) / image_.width(),
                              static_cast<double>(area.height()) / image_.height());
  // The 1e-3 floor keeps the scale positive when the area shrinks to nothing.
  return std::max(fit, 1e-3) * zoom_;
}

void TSliceView::ZoomIn() {
  // ZoomOut stops at 1, so the picture never gets smaller than the fit.
  zoom_ = std::min(zoom_ * kZoomStep, kMaxZoom);
  UpdateScrollBars();
  viewport()->update();
}

void TSliceView::ZoomOut() {
  zoom_ = std::max(zoom_ / kZoomStep, 1.0);
  UpdateScrollBars();
  viewport()->update();
}

void TSliceView::ZoomToFit() {
  zoom_ = 1.0;
  UpdateScrollBars();
  viewport()->update();
}

void TSliceView::UpdateScrollBars() {
  const QRect area = ImageArea();
  const double scale = Scale();
  const int width = image_.isNull() ? 0 : static_cast<int>(std::lround(image_.width() * scale));
  const int height = image_.isNull() ? 0 : static_cast<int>(std::lround(image_.height() * scale));
  // Each range is the scaled size minus the visible size, never below 0. A scaled width of 800 in
  // a 400-pixel area scrolls from 0 to 400 with a page of 400.
  horizontalScrollBar()->setRange(0, std::max(0, width - area.width()));
  horizontalScrollBar()->setPageStep(area.width());
  verticalScrollBar()->setRange(0, std::max(0, height - area.height()));
  verticalScrollBar()->setPageStep(area.height());
}

void TSliceView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The fit depends on the viewport size, so a resize changes the ranges even at the same zoom.
  UpdateScrollBars();
}

void TSliceView::wheelEvent(QWheelEvent* event) {
  // Without Ctrl the wheel scrolls as usual; with Ctrl it zooms one step per event and the event
  // is consumed.
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  if (event->angleDelta().y() > 0) ZoomIn();
  else if (event->angleDelta().y() < 0) ZoomOut();
  event->accept();
}

void TSliceView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  // With no image the auto-filled viewport background is left as it is, and no axes are drawn.
  if (image_.isNull()) return;  // the button face of the background
  const double scale = Scale();
  const QRect area = ImageArea();
  // The picture starts at the area's corner, shifted back by the scroll positions, at its scaled
  // size.
  const QRect picture(area.left() - horizontalScrollBar()->value(), area.top() - verticalScrollBar()->value(),
                      static_cast<int>(std::lround(image_.width() * scale)),
                      static_cast<int>(std::lround(image_.height() * scale)));
  // Clipping keeps a zoomed picture off the axis strips. It is switched off again because the axes
  // lie outside the area.
  painter.setClipRect(area);
  // Nearest-neighbour drawing keeps each slice sample as a sharp block when enlarged.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(picture, image_);
  painter.setClipping(false);
  DrawAxes(painter, picture);
}

void TSliceView::DrawAxes(QPainter& painter, const QRect& picture) const {
  const QRect area = ImageArea();
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(painter.font());
  // Along the lines: metres (or traces) under the picture.
  const double perColumn = axes_.metresPerColumn > 0 ? axes_.metresPerColumn : 1.0;
  const double length = image_.width() * perColumn;
  // Aims at about one tick per 80 pixels of the picture's width, with at least 2.
  const double alongStep = TickStep(length, std::max(2, picture.width() / 80));
  // The bottom axis runs just below the picture, or below the area when the picture is taller than
  // the area.
  const int axisY = std::min(picture.bottom(), area.bottom()) + 1;
  painter.drawLine(area.left(), axisY, area.right(), axisY);
  for (double value = 0; value <= length + 1e-9; value += alongStep) {
    // A value converts to a column (value / perColumn) and then to pixels at the picture's scaled
    // column width.
    const int x = picture.left() + static_cast<int>(std::lround(value / perColumn * picture.width() / image_.width()));
    // Ticks scrolled out of the area are skipped rather than drawn over the left axis.
    if (x < area.left() || x > area.right()) continue;
    painter.drawLine(x, axisY, x, axisY + 4);
    painter.drawText(QRect(x - 30, axisY + 4, 60, kBottomAxis - 4), Qt::AlignHCenter | Qt::AlignTop, TickText(value));
  }
  // Across the lines: metres from the first line, down the picture.
  const int axisX = area.left() - 1;
  painter.drawLine(axisX, area.top(), axisX, axisY);
  const double across = axes_.metresAcross;
  // Without a distance across the lines, only the left axis line is drawn, with no ticks.
  if (across <= 0) return;
  const double acrossStep = TickStep(across, std::max(2, picture.height() / 40));
  for (double value = 0; value <= across + 1e-9; value += acrossStep) {
    // 0 sits on the picture's first pixel row and metresAcross on its last.
    const int y = picture.top() + static_cast<int>(std::lround(value / across * (picture.height() - 1)));
    if (y < area.top() || y > axisY) continue;
    painter.drawLine(axisX - 4, y, axisX, y);
    // Labels are right-aligned inside the left strip and centred on their tick.
    painter.drawText(QRect(0, y - metrics.height() / 2, kLeftAxis - 6, metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                     TickText(value));
  }
}

}  // namespace dorvane
