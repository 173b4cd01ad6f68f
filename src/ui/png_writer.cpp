/*
 * Encodes Indexed8 or Grayscale8 images as 8-bit PNG through libpng with one fixed row filter,
 * streaming bytes into a QIODevice. WritePng8 chooses grey or palette output and fills the
 * palette, then Encode sets up libpng and writes the rows. A libpng error longjmps back to the
 * setjmp in Encode, which then returns false. TPngWrite frees the libpng structures whichever way
 * the writing ends.
 */
#include "ui/png_writer.h"

#include <QIODevice>
#include <QImage>
#include <array>
#include <csetjmp>
#include <png.h>

namespace dorvane {
namespace {

// Frees libpng's structures however the writing ends.
struct TPngWrite {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  // The info struct is made only when the write struct exists; a null info tells WritePng8 that
  // setup failed.
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~TPngWrite() { png_destroy_write_struct(&png, &info); }
};

void WriteToDevice(png_structp png, png_bytep data, png_size_t length) {
  auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
  // A short write raises a libpng error, which jumps back to Encode's setjmp and makes it return
  // false.
  if (device->write(reinterpret_cast<const char*>(data), static_cast<qint64>(length)) != static_cast<qint64>(length))
    png_error(png, "write failed");
}

// Writes go straight to the device, so flushing has nothing to do.
void FlushDevice(png_structp) {}

// Grey levels 0..255 in order: written as a grey PNG, as Qt writes such images.
bool IsGreyRamp(const QImage& image) {
  // Grayscale8 has no colour table, so it counts as grey directly.
  if (image.format() == QImage::Format_Grayscale8) return true;
  const QList<QRgb> table = image.colorTable();
  // An Indexed8 table that runs exactly from black to white in order can be written as grey,
  // because each index equals its level.
  if (table.size() != 256) return false;
  for (int i = 0; i < 256; ++i)
    if (table[i] != qRgb(i, i, i)) return false;
  return true;
}

struct TPngLayout {
  bool grey = false;
  std::array<png_color, 256> palette{};
  int colours = 0;
  int compression = 1;
};

// Nothing here may need destroying: libpng's errors jump back to the setjmp.
bool Encode(TPngWrite& write, const QImage& image, const TPngLayout& layout, QIODevice& device) {
  // setjmp returns nonzero when libpng jumps back after an error; this call then reports false.
  if (setjmp(png_jmpbuf(write.png))) return false;
  png_set_write_fn(write.png, &device, WriteToDevice, FlushDevice);
  png_set_IHDR(write.png, write.info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
               8, layout.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!layout.grey) png_set_PLTE(write.png, write.info, layout.palette.data(), layout.colours);
  png_set_compression_level(write.png, layout.compression);
  // Grey levels of neighbouring traces differ little: the difference to the left pixel packs well. Palette
  // indices stay unfiltered, as libpng leaves them.
  png_set_filter(write.png, PNG_FILTER_TYPE_BASE, layout.grey ? PNG_FILTER_SUB : PNG_FILTER_NONE);
  png_write_info(write.png, write.info);
  // Each scanline is passed as is, one byte per pixel, either a grey level or a palette index,
  // matching the bit depth of 8 in the header.
  for (int y = 0; y < image.height(); ++y) png_write_row(write.png, image.constScanLine(y));
  png_write_end(write.png, write.info);
  return true;
}

}  // namespace

bool IsPng8Image(const QImage& image) {
  return image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Grayscale8;
}

bool WritePng8(const QImage& image, QIODevice& device, int compression) {
  TPngWrite write;
  if (!write.info) return false;
  TPngLayout layout;
  layout.grey = IsGreyRamp(image);
  // Grey output needs no palette. Otherwise at most 256 entries are copied, and an indexed image
  // without a table is refused.
  const QList<QRgb> table = layout.grey ? QList<QRgb>() : image.colorTable();
  layout.colours = std::min<int>(static_cast<int>(table.size()), 256);
  if (!layout.grey && layout.colours == 0) return false;
  // Alpha is dropped: each palette entry keeps only red, green and blue.
  for (int i = 0; i < layout.colours; ++i)
    layout.palette[static_cast<std::size_t>(i)] = {static_cast<png_byte>(qRed(table[i])),
                                                   static_cast<png_byte>(qGreen(table[i])),
                                                   static_cast<png_byte>(qBlue(table[i]))};
  layout.compression = compression;
  return Encode(write, image, layout, device);
}

}  // namespace dorvane
