#include "view/render/index_image.h"

#include <algorithm>


namespace dorvane {
namespace {

constexpr int kProgressColumns = 64;

std::int32_t Divisor(const TIndexMapping& mapping) {
  const std::int64_t divisor = std::int64_t{mapping.sum} * 4 * mapping.contrast;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(divisor, 1, INT32_MAX));
}

// Within 0 < x < 255 truncation is the floor, so halves go to even without a library call per sample.
std::uint8_t IndexWithDivisor(long double value, std::int32_t divisor, std::int32_t brightness) {
  const long double x = value * 100 / divisor + 127 + brightness;
  if (!(x < 255)) return x >= 255 ? 255 : 0;
  if (x <= 0) return 0;
  int index = static_cast<int>(x);
  const long double fraction = x - index;
  if (fraction > 0.5L || (fraction == 0.5L && (index & 1) != 0)) ++index;
  return static_cast<std::uint8_t>(std::min(index, 255));
}

// Keeps every column drawn so far when the trace length changes: rows cut, or padded with index 0.
void Relayout(TIndexImage& image, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image.width) * height, 0);
  const int rows = std::min(height, image.height);
  for (int x = 0; x < image.width; ++x)
    std::copy_n(image.pixels.data() + static_cast<std::size_t>(x) * image.height, rows,
                pixels.data() + static_cast<std::size_t>(x) * height);
  image.pixels = std::move(pixels);
  image.height = height;
}

}  // namespace

std::uint8_t ValueToIndex(long double value, const TIndexMapping& mapping) {
  return IndexWithDivisor(value, Divisor(mapping), mapping.brightness);
}

TIndexImage BuildIndexImage(std::span<const long double> working, int longTrace, int columns,
                            const TIndexMapping& mapping, bool mirrored, const TRenderProgress& progress) {
  TIndexImage image;
  image.width = std::max(columns, 0);
  image.height = std::max(longTrace, 0);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  const std::int32_t divisor = Divisor(mapping);
  for (int column = 0; column < image.width; ++column) {
    const int trace = mirrored ? image.width - 1 - column : column;
    const long double* values = working.data() + static_cast<std::size_t>(trace) * image.height;
    std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(column) * image.height;
    for (int row = 0; row < image.height; ++row) out[row] = IndexWithDivisor(values[row], divisor, mapping.brightness);
    if (progress && (column + 1) % kProgressColumns == 0) progress(column + 1, image.width);
  }
  if (progress) progress(image.width, image.width);
  return image;
}

void PutIndexColumn(TIndexImage& image, int column, std::span<const std::int16_t> samples,
                    const TIndexMapping& mapping) {
  const int height = static_cast<int>(samples.size());
  if (height != image.height) Relayout(image, height);
  if (column >= image.width) {
    image.width = column + 1;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height, 0);
  }
  const std::int32_t divisor = Divisor(mapping);
  std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(column) * image.height;
  for (int row = 0; row < height; ++row) out[row] = IndexWithDivisor(samples[row], divisor, mapping.brightness);
}

}  // namespace dorvane
