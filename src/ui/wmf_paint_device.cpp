/*
 * Implements a QPainter engine that turns drawing calls into metafile records through a
 * TWmfWriter, which is created in begin and finished in end; end keeps the bytes for the device to
 * hand out. updateState only records the transform, pen, brush and clip. Pen and brush objects are
 * made when a stroke or fill first needs them, and pens, brushes and fonts are reused until they
 * change. Geometry is mapped through the current transform and cut to the clip rectangle, or to
 * the device when there is no clip, before it is written. The device reports to Qt the size and
 * dots per inch it was built with.
 */
#include "ui/wmf_paint_device.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <cmath>
#include <optional>

#include "base/cp1251.h"
#include "view/render/polyline_clip.h"
#include "view/render/wmf_writer.h"

namespace dorvane {

class TWmfPaintEngine final : public QPaintEngine {
 public:
  // Claiming AllFeatures makes QPainter pass transforms, paths and brushes through instead of
  // emulating them, which is why every draw call maps its points through transform_ itself.
  TWmfPaintEngine(QSize size, int dotsPerInch) : QPaintEngine(AllFeatures), size_(size), dotsPerInch_(dotsPerInch) {}

  bool begin(QPaintDevice*) override {
    writer_.emplace(size_.width(), size_.height(), dotsPerInch_);
    writer_->SetTransparentBackground();
    writer_->SetTextAlignBaseline();
    // The engine is reused by every painter on the device. Putting the slots back to -1 makes the
    // first stroke, fill or text in the new file create and select its own objects, because the
    // reuse checks require a slot of at least 0.
    pen_ = brush_ = font_ = -1;
    textColor_.reset();
    return true;
  }

  bool end() override {
    // end must follow begin, since writer_ is set only there. The bytes stay readable after
    // writer_ is dropped.
    bytes_ = writer_->Finish();
    writer_.reset();
    return true;
  }

  Type type() const override { return User; }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

  // Nothing is written here. A pen that changes several times between two draws therefore costs at
  // most one pen record, made by the next draw that uses it.
  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags flags = state.state();
    if (flags & DirtyTransform) transform_ = state.transform();
    if (flags & DirtyPen) {
      qpen_ = state.pen();
      penDirty_ = true;
    }
    if (flags & DirtyBrush) {
      qbrush_ = state.brush();
      brushDirty_ = true;
    }
    if (flags & DirtyClipEnabled) clipEnabled_ = state.isClipEnabled();
    // A DirtyTransform in the same update is applied above first, so the clip is mapped with the
    // new transform and then reduced to its bounding rectangle.
    if (flags & DirtyClipRegion) SetClip(state.clipOperation(), transform_.mapRect(QRectF(state.clipRegion().boundingRect())));
    if (flags & DirtyClipPath) SetClip(state.clipOperation(), transform_.map(state.clipPath()).boundingRect());
  }

  using QPaintEngine::drawLines;
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;

  void drawLines(const QLineF* lines, int count) override {
    // Each line is stroked as a separate two-point polyline.
    for (int i = 0; i < count; ++i) Stroke({transform_.map(lines[i].p1()), transform_.map(lines[i].p2())});
  }

  void drawRects(const QRectF* rects, int count) override {
    // A rectangle is filled and outlined as a four-point polygon.
    for (int i = 0; i < count; ++i) Fill(transform_.map(QPolygonF(rects[i])), true);
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    QPolygonF polygon;
    for (int i = 0; i < count; ++i) polygon << transform_.map(points[i]);
    if (mode == PolylineMode) {
      Stroke(polygon);
    } else {
      // Only WindingMode selects winding fill; OddEvenMode and ConvexMode both use alternate fill.
      writer_->SetWindingFill(mode == WindingMode);
      Fill(polygon, true);
    }
  }

  void drawPath(const QPainterPath& path) override {
    writer_->SetWindingFill(path.fillRule() == Qt::WindingFill);
    // toSubpathPolygons flattens curves into polygons already in device coordinates. A closed
    // subpath is filled only when a brush is set; open subpaths, and every subpath when there is
    // no brush, are stroked.
    for (const QPolygonF& polygon : path.toSubpathPolygons(transform_)) {
      if (polygon.isClosed() && qbrush_.style() != Qt::NoBrush) Fill(polygon, true);
      else Stroke(polygon);
    }
  }

  void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override {
    drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
  }

  void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override {
    const QRectF target = transform_.mapRect(r);
    // Only the part of the image inside the clip is written, so pixels that could never show are
    // not stored in the file.
    const QRectF shown = target.intersected(ClipRect());
    if (shown.isEmpty() || target.isEmpty()) return;
    // The source pixels behind the part of the target that is shown.
    const double sx = sr.width() / target.width();
    const double sy = sr.height() / target.height();
    const QRect source = QRectF(sr.x() + (shown.left() - target.left()) * sx, sr.y() + (shown.top() - target.top()) * sy,
                                shown.width() * sx, shown.height() * sy)
                             .toAlignedRect()
                             .intersected(image.rect());
    if (source.isEmpty()) return;
    const QImage part = image.copy(source).convertToFormat(QImage::Format_RGB32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(part.width()) * part.height());
    for (int y = 0; y < part.height(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(part.constScanLine(y));
      std::copy(row, row + part.width(), pixels.begin() + static_cast<std::ptrdiff_t>(y) * part.width());
    }
    // Maps the whole-pixel source rectangle back to device units. Rounding the source outward to
    // whole pixels therefore widens the destination by the same amount instead of stretching the
    // picture.
    const QRectF dest((source.left() - sr.x()) / sx + target.left(), (source.top() - sr.y()) / sy + target.top(),
                      source.width() / sx, source.height() / sy);
    const TWmfPoint topLeft = WmfPointOf(dest.left(), dest.top());
    const TWmfPoint bottomRight = WmfPointOf(dest.right(), dest.bottom());
    writer_->StretchPicture(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, part.width(),
                            part.height(), pixels);
  }

  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    const QPointF at = transform_.map(p);
    // Text whose anchor point lies outside the clip is dropped as a whole rather than cut.
    if (!ClipRect().contains(at) || item.text().isEmpty()) return;
    // Scale and rotation come from the transform's first column. A 90° rotation has m11 = 0 and
    // m12 = 1, which gives scale 1 and angle 90.
    const double scale = std::hypot(transform_.m11(), transform_.m12());
    const double angle = std::atan2(transform_.m12(), transform_.m11()) * 180 / M_PI;
    const QFont& font = item.font();
    // Point sizes are converted with the device resolution: 12 pt at 96 dots per inch gives 16
    // pixels.
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dotsPerInch_ / 72.0;
    TWmfFont wmfFont;
    wmfFont.height = static_cast<std::int16_t>(std::max(1L, std::lround(pixels * scale)));
    // The angle is negated and given in tenths of a degree, so that 90° gives -900.
    wmfFont.escapement = static_cast<std::int16_t>(std::lround(-angle * 10));
    wmfFont.weight = static_cast<std::int16_t>(font.bold() ? 700 : 400);
    wmfFont.italic = font.italic();
    wmfFont.underline = font.underline();
    wmfFont.face = Utf8ToCp1251(font.family().toStdString());
    SelectFont(wmfFont);
    // The text takes the pen's colour. The colour record is written only when it differs from the
    // last one written in this file.
    const std::uint32_t color = ColorOf(qpen_.color());
    if (textColor_ != color) {
      writer_->SetTextColor(color);
      textColor_ = color;
    }
    const TWmfPoint origin = WmfPointOf(at.x(), at.y());
    writer_->TextOut(origin.x, origin.y, Utf8ToCp1251(item.text().toStdString()));
  }

 private:
  static std::uint32_t ColorOf(const QColor& c) {
    return WmfColor(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue()));
  }

  static TWmfPenStyle PenStyleOf(Qt::PenStyle style) {
    switch (style) {
      case Qt::NoPen: return TWmfPenStyle::Null;
      case Qt::DashLine: return TWmfPenStyle::Dash;
      case Qt::DotLine: return TWmfPenStyle::Dot;
      case Qt::DashDotLine: return TWmfPenStyle::DashDot;
      default: return TWmfPenStyle::Solid;
    }
  }

  void SetClip(Qt::ClipOperation operation, const QRectF& rect) {
    if (operation == Qt::NoClip) {
      clip_.reset();
      return;
    }
    clipEnabled_ = true;
    // IntersectClip narrows an existing clip; ReplaceClip, or any operation when there is no clip
    // yet, takes the new rectangle as it is.
    clip_ = operation == Qt::IntersectClip && clip_ ? clip_->intersected(rect) : rect;
  }

  QRectF ClipRect() const {
    const QRectF device(0, 0, size_.width(), size_.height());
    // While clipping is disabled, a stored clip is kept but ignored.
    return clipEnabled_ && clip_ ? clip_->intersected(device) : device;
  }

  void SelectPen(bool visible) {
    const bool wanted = visible && qpen_.style() != Qt::NoPen;
    // The existing pen is kept when the pen state has not changed since it was made and the pen
    // was made with the same visibility.
    if (!penDirty_ && pen_ >= 0 && penVisible_ == wanted) return;
    // The square root of the determinant is the transform's average linear scale: scale(2, 2)
    // gives determinant 4 and factor 2, so a pen 1.5 wide becomes 3.
    const double scale = std::sqrt(std::abs(transform_.determinant()));
    // A cosmetic pen ignores the transform. Either way the width is at least 1.
    const int width = qpen_.isCosmetic() ? std::max(1, qRound(qpen_.widthF()))
                                         : std::max(1, static_cast<int>(std::lround(qpen_.widthF() * scale)));
    // An invisible pen is still selected, as a null pen, so that a fill drawn without an outline
    // is not edged by the previous pen.
    const int pen = writer_->CreatePen(wanted ? PenStyleOf(qpen_.style()) : TWmfPenStyle::Null, width, ColorOf(qpen_.color()));
    Replace(pen_, pen);
    penDirty_ = false;
    penVisible_ = wanted;
  }

  void SelectBrush(bool visible) {
    const bool wanted = visible && qbrush_.style() != Qt::NoBrush;
    if (!brushDirty_ && brush_ >= 0 && brushVisible_ == wanted) return;
    const int brush = wanted ? writer_->CreateSolidBrush(ColorOf(qbrush_.color())) : writer_->CreateNullBrush();
    Replace(brush_, brush);
    brushDirty_ = false;
    brushVisible_ = wanted;
  }

  void SelectFont(const TWmfFont& font) {
    // The font is reused only when every field matches the last font created.
    if (font_ >= 0 && font.height == lastFont_.height && font.escapement == lastFont_.escapement &&
        font.weight == lastFont_.weight && font.italic == lastFont_.italic && font.underline == lastFont_.underline &&
        font.face == lastFont_.face)
      return;
    Replace(font_, writer_->CreateFont(font));
    lastFont_ = font;
  }

  // Selects the new object, then frees the one it replaces.
  void Replace(int& slot, int object) {
    writer_->Select(object);
    if (slot >= 0) writer_->Delete(slot);
    slot = object;
  }

  void Stroke(const QPolygonF& polygon) {
    // A stroke needs a visible pen and at least two points.
    if (qpen_.style() == Qt::NoPen || polygon.size() < 2) return;
    const QRectF clip = ClipRect();
    std::vector<TPointD> points;
    points.reserve(polygon.size());
    for (const QPointF& p : polygon) points.push_back({p.x(), p.y()});
    // Clipping can split one polyline into several pieces. When nothing is left, no pen is created
    // at all.
    const auto pieces = ClipPolyline(points, {clip.left(), clip.top(), clip.right(), clip.bottom()});
    if (pieces.empty()) return;
    SelectPen(true);
    for (const auto& piece : pieces) {
      std::vector<TWmfPoint> wmf;
      wmf.reserve(piece.size());
      for (const TPointD& p : piece) wmf.push_back(WmfPointOf(p.x, p.y));
      writer_->Polyline(wmf);
    }
  }

  void Fill(const QPolygonF& polygon, bool outline) {
    // Nothing would show when there is neither a brush nor a pen.
    if (qbrush_.style() == Qt::NoBrush && qpen_.style() == Qt::NoPen) return;
    // The polygon is cut to the clip rectangle. Fewer than three points left means nothing is
    // visible.
    const QPolygonF shown = polygon.intersected(QPolygonF(ClipRect()));
    if (shown.size() < 3) return;
    SelectBrush(true);
    // The outline flag decides whether the current pen or a null pen edges the polygon.
    SelectPen(outline);
    std::vector<TWmfPoint> wmf;
    wmf.reserve(shown.size());
    for (const QPointF& p : shown) wmf.push_back(WmfPointOf(p.x(), p.y()));
    writer_->Polygon(wmf);
  }

  QSize size_;
  int dotsPerInch_;
  // Present only between begin and end.
  std::optional<TWmfWriter> writer_;
  std::vector<std::uint8_t> bytes_;
  QTransform transform_;
  QPen qpen_;
  QBrush qbrush_;
  bool penDirty_ = true;
  bool brushDirty_ = true;
  bool penVisible_ = true;
  bool brushVisible_ = true;
  bool clipEnabled_ = false;
  std::optional<QRectF> clip_;
  int pen_ = -1;
  int brush_ = -1;
  int font_ = -1;
  // Together with the slots, these caches let unchanged fonts and text colours be reused.
  TWmfFont lastFont_;
  std::optional<std::uint32_t> textColor_;
};

// The device owns a single engine for its whole life, so each painter's begin starts a new file
// and replaces the bytes of the previous one.
TWmfPaintDevice::TWmfPaintDevice(QSize size, int dotsPerInch)
    : size_(size), dotsPerInch_(dotsPerInch), engine_(std::make_unique<TWmfPaintEngine>(size, dotsPerInch)) {}

TWmfPaintDevice::~TWmfPaintDevice() = default;

QPaintEngine* TWmfPaintDevice::paintEngine() const { return engine_.get(); }

const std::vector<std::uint8_t>& TWmfPaintDevice::Bytes() const { return engine_->Bytes(); }

int TWmfPaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Millimetres follow from the resolution: 960 units at 96 dots per inch give 254 mm.
    case PdmWidthMM: return qRound(size_.width() * 25.4 / dotsPerInch_);
    case PdmHeightMM: return qRound(size_.height() * 25.4 / dotsPerInch_);
    case PdmNumColors: return 1 << 24;
    case PdmDepth: return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return dotsPerInch_;
    case PdmDevicePixelRatio: return 1;
    // Because the pixel ratio is 1, the scaled ratio equals Qt's scale factor.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

}  // namespace dorvane
