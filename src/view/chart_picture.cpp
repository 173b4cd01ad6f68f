/*
 * Produces pictures of a radargram away from the screen. ImageOfDisplay copies the display pixels
 * into an RGB32 image. IndexedImageOf gives an 8-bit indexed copy, but only when every display
 * pixel is exactly its palette colour. TChartPicture builds an unparented chart sized to the
 * display plus the chart frame, which can then be painted scaled into any rectangle. The chart's
 * source callbacks capture the settings and the radargram by reference, so both must outlive the
 * TChartPicture.
 */
#include "view/chart_picture.h"

#include <qcustomplot.h>

#include "profile/profile_container.h"
#include "view/radargram_chart.h"
#include "view/render/radargram.h"
#include "view/render/view_geometry.h"

namespace dorvane {
QImage ImageOfDisplay(const TDisplayImage& display) {
  // At least 1 × 1, so an empty display still gives a white image. isNull catches an allocation
  // that fails.
  QImage image(std::max(1, display.width), std::max(1, display.height), QImage::Format_RGB32);
  if (image.isNull())
    throw std::runtime_error("the image of " + std::to_string(display.width) + " x " + std::to_string(display.height) +
                             " pixels cannot be made");
  image.fill(Qt::white);
  // The stride is given in 32-bit pixels, not bytes.
  CopyDisplayRect(display, 0, 0, display.width, display.height, reinterpret_cast<std::uint32_t*>(image.bits()),
                  static_cast<int>(image.bytesPerLine() / 4));
  return image;
}

std::optional<QImage> IndexedImageOf(const TRadargram& radargram) {
  const TDisplayImage& display = radargram.DisplayImage();
  const TIndexImage& index = radargram.IndexImage();
  if (display.width != index.width || display.height != index.height || display.pixels.size() != index.pixels.size())
    return std::nullopt;
  const TColorTable table = ColorTable(radargram.Palette());
  for (std::size_t i = 0; i < index.pixels.size(); ++i)
    if (display.pixels[i] != table[index.pixels[i]]) return std::nullopt;
  QImage image(index.width, index.height, QImage::Format_Indexed8);
  if (image.isNull()) return std::nullopt;
  image.setColorTable(QList<QRgb>(table.begin(), table.end()));
  // Columns turn into rows a band at a time, so the columns read stay in the cache.
  constexpr int kBand = 64;
  for (int left = 0; left < index.width; left += kBand) {
    const int right = std::min(left + kBand, index.width);
    for (int y = 0; y < index.height; ++y) {
      uchar* row = image.scanLine(y);
      for (int x = left; x < right; ++x) row[x] = index.At(x, y);
    }
  }
  return image;
}

namespace {

// The chart is laid out in screen pixels; fonts in pixels keep their size on printers and pages of other
// resolutions, where the picture is scaled as a whole.
void FontsInPixels(QCustomPlot& chart) {
  // At 96 dots per inch there are about 1.33 pixels per point, so a 9 pt font becomes 12 pixels.
  const double pixelsPerPoint = chart.logicalDpiY() / 72.0;
  auto inPixels = [pixelsPerPoint](QFont font) {
    // A font already given in pixels has no point size and is left as it is.
    if (font.pointSizeF() > 0) font.setPixelSize(std::max(1, qRound(font.pointSizeF() * pixelsPerPoint)));
    return font;
  };
  for (QCPAxis* axis : chart.axisRect()->axes()) {
    axis->setLabelFont(inPixels(axis->labelFont()));
    axis->setTickLabelFont(inPixels(axis->tickLabelFont()));
  }
}

}  // namespace

TChartPicture::TChartPicture(const T2Dview& profile, const TRadargram& radargram, const TChartLook& look) {
  const TSettingData& settings = profile.Settings();
  TRadargramChart::TSource source;
  source.settings = [&settings]() -> const TSettingData& { return settings; };
  // look is copied into the callbacks, so only the settings and the radargram need to outlive the
  // chart.
  source.timeLabels = [look] { return look.timeLabels; };
  source.topAxis = [&settings, &radargram, look] {
    return TopAxisSetupOf(settings, look.showMarkers, look.markerText, radargram.Proportional(),
                          radargram.ProportionalFactor());
  };
  // The ranges are set once below, so refreshing does nothing.
  source.refreshRanges = [] {};
  chart_ = std::make_unique<TRadargramChart>(nullptr, QColor(Qt::white), std::move(source));
  const TDisplayImage& display = radargram.DisplayImage();
  const int width = std::max(1, display.width);
  const int height = std::max(1, display.height);
  // The display area plus the frame's margins.
  chart_->resize(width + TChartFrame::kLeft + TChartFrame::kRight, height + TChartFrame::kTop);
  FontsInPixels(*chart_);
  chart_->RetitleLeftAxis();
  chart_->SetDepthGridVisible(look.depthGrid);
  chart_->ShowPicture(ImageOfDisplay(display));
  chart_->ShowRanges(AxisRangesOf(settings, radargram.ZoomScale(), 0, 0, width, height), settings.NullShift(),
                     {width, height});
  // The immediate replot finishes the layout before Size or Paint is used.
  chart_->replot(QCustomPlot::rpImmediateRefresh);
}

TChartPicture::~TChartPicture() = default;

QSize TChartPicture::Size() const { return chart_->size(); }

void TChartPicture::Paint(QCPPainter& painter, const QRectF& target) const {
  const QSize size = Size();
  painter.save();
  painter.translate(target.topLeft());
  // Scales the chart to the target: an 800 × 600 chart drawn into a 400 × 300 rectangle is scaled
  // by 0.5 both ways.
  painter.scale(target.width() / size.width(), target.height() / size.height());
  chart_->toPainter(&painter, size.width(), size.height());
  painter.restore();
}

}  // namespace dorvane
