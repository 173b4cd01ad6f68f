/*
 * Sends a paint callback to one of five writers by format. PNG and BMP paint into a white RGB32
 * QImage and go through SaveRaster. SVG and PDF paint through a generator onto a QSaveFile that is
 * committed only after painting ends. WMF paints into an in-memory device whose bytes then replace
 * the file. Each failure throws std::runtime_error naming the path.
 */
#include "ui/picture_export.h"

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <qcustomplot.h>
#include <stdexcept>

#include "base/file_stream.h"
#include "ui/png_writer.h"
#include "ui/wmf_paint_device.h"

namespace dorvane {
namespace {

// Used as the SVG and PDF resolution and as the WMF device's.
constexpr int kDotsPerInch = 96;
// Light compression: large radargrams are written in a fraction of the time, a little larger.
constexpr int kPngQuality = 80;
constexpr int kPngCompression = 1;  // the zlib level Qt derives from kPngQuality

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
  throw std::runtime_error(("Cannot write file \"" + path + "\". " + reason).toStdString());
}

// Paints onto a device that writes into `file`, then moves the file over its target.
template <typename Device>
void PaintIntoSaveFile(QSaveFile& file, Device& device, QSize size, const std::function<void(QCPPainter&)>& paint) {
  {
    // The painter lives in its own block so it ends, finishing the device's output, before the
    // commit. An exception thrown from paint skips the commit, and the uncommitted QSaveFile
    // leaves the target untouched.
    QCPPainter painter(&device);
    if (!painter.isActive()) CannotWrite(file.fileName(), QStringLiteral("The picture cannot be drawn."));
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(painter);
  }
  if (!file.commit()) CannotWrite(file.fileName(), file.errorString());
}

void OpenSaveFile(QSaveFile& file) {
  if (!file.open(QIODevice::WriteOnly)) CannotWrite(file.fileName(), file.errorString());
}

void WriteRaster(const QString& path, TPictureFormat format, QSize size,
                 const std::function<void(QCPPainter&)>& paint) {
  // An image too large to allocate comes out null.
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull())
    CannotWrite(path, QStringLiteral("A picture of %1 x %2 pixels cannot be made.").arg(size.width()).arg(size.height()));
  image.fill(Qt::white);
  {
    QCPPainter painter(&image);
    paint(painter);
  }
  // This image is RGB32, so SaveRaster uses Qt's own writer rather than the 8-bit path.
  SaveRaster(image, path, format);
}

void WriteSvg(const QString& path, QSize size, const std::function<void(QCPPainter&)>& paint) {
  QSaveFile file(path);
  OpenSaveFile(file);
  QSvgGenerator svg;
  svg.setOutputDevice(&file);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setResolution(kDotsPerInch);
  svg.setTitle(QFileInfo(path).completeBaseName());
  PaintIntoSaveFile(file, svg, size, paint);
}

void WritePdf(const QString& path, QSize size, const std::function<void(QCPPainter&)>& paint) {
  QSaveFile file(path);
  OpenSaveFile(file);
  QPdfWriter pdf(&file);
  pdf.setResolution(kDotsPerInch);
  // The page is sized in points: 960 x 480 pixels at 96 dpi give 720 x 360 points, so the picture
  // fills the page exactly with no margin.
  pdf.setPageSize(QPageSize(QSizeF(size) * 72.0 / kDotsPerInch, QPageSize::Point, QString(), QPageSize::ExactMatch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  pdf.setTitle(QFileInfo(path).completeBaseName());
  PaintIntoSaveFile(file, pdf, size, paint);
}

void WriteWmf(const QString& path, QSize size, const std::function<void(QCPPainter&)>& paint) {
  constexpr int kLargest = 32767;  // the format's coordinates are 16-bit
  if (size.width() > kLargest || size.height() > kLargest)
    CannotWrite(path, QStringLiteral("A metafile holds at most %1 x %1 units; the picture is %2 x %3.")
                          .arg(kLargest).arg(size.width()).arg(size.height()));
  TWmfPaintDevice wmf(size, kDotsPerInch);
  {
    QCPPainter painter(&wmf);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(painter);
  }
  const std::vector<std::uint8_t>& bytes = wmf.Bytes();
  // The bytes are gathered in memory first, so the file is written only once painting has
  // finished.
  ReplaceFileContent(path.toStdString(), std::string(bytes.begin(), bytes.end()));
}

}  // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& path) {
  // suffix() takes the text after the last dot, so 'a.tar.PNG' is PNG.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == "png") return TPictureFormat::Png;
  if (suffix == "bmp") return TPictureFormat::Bmp;
  if (suffix == "wmf") return TPictureFormat::Wmf;
  if (suffix == "svg") return TPictureFormat::Svg;
  if (suffix == "pdf") return TPictureFormat::Pdf;
  return std::nullopt;
}

void SaveRaster(const QImage& image, const QString& path, TPictureFormat format) {
  const bool png = format == TPictureFormat::Png;
  QSaveFile file(path);
  OpenSaveFile(file);
  // Only a PNG of an 8-bit image takes the libpng path. Qt writes every other case, and quality -1
  // for BMP means Qt's default.
  const bool written = png && IsPng8Image(image) ? WritePng8(image, file, kPngCompression)
                                                 : image.save(&file, png ? "PNG" : "BMP", png ? kPngQuality : -1);
  // Either failure reports the file's error string. An uncommitted QSaveFile leaves the target as
  // it was.
  if (!written) CannotWrite(path, file.errorString());
  if (!file.commit()) CannotWrite(path, file.errorString());
}

void WritePicture(const QString& path, TPictureFormat format, QSize size,
                  const std::function<void(QCPPainter&)>& paint) {
  // The switch names every enumerator, so a value outside them writes nothing.
  switch (format) {
    case TPictureFormat::Png:
    case TPictureFormat::Bmp: return WriteRaster(path, format, size, paint);
    case TPictureFormat::Wmf: return WriteWmf(path, size, paint);
    case TPictureFormat::Svg: return WriteSvg(path, size, paint);
    case TPictureFormat::Pdf: return WritePdf(path, size, paint);
  }
}

}  // namespace dorvane
