// PNG of an 8-bit picture (palette indices or grey levels) written through libpng with one cheap row filter,
// where Qt's writer would try every filter on every row: the same pixels in a fraction of the time.
#pragma once

class QIODevice;
class QImage;

namespace dorvane {

// Whether WritePng8 takes this image: Indexed8 or Grayscale8.
bool IsPng8Image(const QImage& image);
// Writes `image` (IsPng8Image) as PNG at zlib level `compression` (0-9); false when libpng or the device failed.
bool WritePng8(const QImage& image, QIODevice& device, int compression);

}  // namespace dorvane
