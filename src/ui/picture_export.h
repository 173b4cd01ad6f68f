// Writing a picture in the format its file name asks for (.png, .bmp, .wmf, .svg, .pdf), painted by a
// function onto a surface of the given size. Every file is replaced through a temporary one, so a failure
// leaves the previous file (or none) and never a half-written one.
#pragma once
#include <QSize>
#include <QString>
#include <functional>
#include <optional>

class QCPPainter;
class QImage;

namespace dorvane {

enum class TPictureFormat { Png, Bmp, Wmf, Svg, Pdf };

// From the file name's extension, case aside; none for other names.
std::optional<TPictureFormat> PictureFormatOf(const QString& path);

// Writes a raster picture (.png or .bmp) as it stands; throws std::runtime_error when it cannot.
void SaveRaster(const QImage& image, const QString& path, TPictureFormat format);

// Throws std::runtime_error with the system's reason when the file cannot be written. `paint` draws the
// picture into (0, 0, size); raster and page formats start white.
void WritePicture(const QString& path, TPictureFormat format, QSize size,
                  const std::function<void(QCPPainter&)>& paint);

}  // namespace dorvane
