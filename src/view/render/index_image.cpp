/*
 * Turns working values or raw samples into palette indices and lays them out trace by trace in a
 * TIndexImage. BuildImage fills a whole image at once, optionally mirrored, reporting progress as
 * it goes. PutIndexColumn draws one acquired trace, first re-laying the image when the trace
 * length changed and widening it for a new column. Both paths go through IndexWithDivisor, and the
 * lookup table is filled from that same function, so a pixel gets the same index however it was
 * drawn.
 */
#include "view/render/index_image.h"

#include <algorithm>


namespace dorvane {
namespace {

constexpr int kProgressColumns = 64;
constexpr int kTableFirst = -32768;
constexpr int kTableSize = 65536;
// The table is built only for images of more than 262,144 pixels (four times its size), where
// filling its 65,536 entries is repaid.
constexpr std::size_t kTableThreshold = 4 * kTableSize;

std::int32_t Divisor(const TIndexMapping& mapping) {
  // Computed in 64 bits so sum × 4 × contrast cannot overflow; clamped to 1..INT32_MAX. E.g. sum 2
  // and contrast 100 give 800.
  const std::int64_t divisor = std::int64_t{mapping.sum} * 4 * mapping.contrast;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(divisor, 1, INT32_MAX));
}

// Within 0 < x < 255 truncation is the floor, so halves go to even without a library call per sample.
std::uint8_t IndexWithDivisor(TSample value, std::int32_t divisor, std::int32_t brightness) {
  // E.g. value 400, divisor 400 (sum 1, contrast 100), brightness 0: 100 + 127 = 227.
  const TSample x = value * 100 / divisor + 127 + brightness;
  // A NaN fails both x < 255 and x >= 255 and becomes 0; anything 255 or above becomes 255.
  if (!(x < 255)) return x >= 255 ? 255 : 0;
  if (x <= 0) return 0;
  int index = static_cast<int>(x);
  const TSample fraction = x - index;
  // Half to even: 127.5 becomes 128, 126.5 stays 126.
  if (fraction > 0.5 || (fraction == 0.5 && (index & 1) != 0)) ++index;
  return static_cast<std::uint8_t>(std::min(index, 255));
}

// Keeps every column drawn so far when the trace length changes: rows cut, or padded with index 0.
void Relayout(TIndexImage& image, int height) {
  // The new buffer starts zero-filled, so rows beyond the old height read as index 0; each column
  // copies only the smaller of the two heights.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(image.width) * height, 0);
  const int rows = std::min(height, image.height);
  for (int x = 0; x < image.width; ++x)
    std::copy_n(image.pixels.data() + static_cast<std::size_t>(x) * image.height, rows,
                pixels.data() + static_cast<std::size_t>(x) * height);
  image.pixels = std::move(pixels);
  image.height = height;
}

template <typename TValue>
TIndexImage BuildImage(std::span<const TValue> working, int longTrace, int columns, const TIndexMapping& mapping,
                       bool mirrored, const TRenderProgress& progress) {
  TIndexImage image;
  image.width = std::max(columns, 0);
  image.height = std::max(longTrace, 0);
  image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  const std::int32_t divisor = Divisor(mapping);
  // Working values that are still raw samples (whole numbers of 16 bits) are looked up, once a profile is
  // large enough to pay for the table; the table holds the same indices the division gives.
  std::vector<std::uint8_t> table;
  if (image.pixels.size() > kTableThreshold) {
    table.resize(kTableSize);
    for (int n = 0; n < kTableSize; ++n) table[n] = IndexWithDivisor(n + kTableFirst, divisor, mapping.brightness);
  }
  for (int column = 0; column < image.width; ++column) {
    // With mirroring, display column 0 reads the last trace in `working`.
    const int trace = mirrored ? image.width - 1 - column : column;
    const TValue* values = working.data() + static_cast<std::size_t>(trace) * image.height;
    std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(column) * image.height;
    for (int row = 0; row < image.height; ++row) {
      const TSample value = values[row];
      if (!table.empty() && value >= kTableFirst && value < kTableFirst + kTableSize) {
        // The round trip through double drops any fraction, so only whole values use the table;
        // fractional ones fall back to the division.
        const auto whole = static_cast<std::int32_t>(static_cast<double>(value));
        if (whole == value) {
          out[row] = table[whole - kTableFirst];
          continue;
        }
      }
      out[row] = IndexWithDivisor(value, divisor, mapping.brightness);
    }
    // Progress every 64 columns, then once more after the loop, so the last call has done == total
    // even when the width is not a multiple of 64 (or is 0).
    if (progress && (column + 1) % kProgressColumns == 0) progress(column + 1, image.width);
  }
  if (progress) progress(image.width, image.width);
  return image;
}

}  // namespace

std::uint8_t ValueToIndex(TSample value, const TIndexMapping& mapping) {
  return IndexWithDivisor(value, Divisor(mapping), mapping.brightness);
}

TIndexImage BuildIndexImage(std::span<const TSample> working, int longTrace, int columns,
                            const TIndexMapping& mapping, bool mirrored, const TRenderProgress& progress) {
  return BuildImage(working, longTrace, columns, mapping, mirrored, progress);
}

TIndexImage BuildIndexImage(std::span<const std::int16_t> raw, int longTrace, int columns,
                            const TIndexMapping& mapping, bool mirrored, const TRenderProgress& progress) {
  return BuildImage(raw, longTrace, columns, mapping, mirrored, progress);
}

void PutIndexColumn(TIndexImage& image, int column, std::span<const std::int16_t> samples,
                    const TIndexMapping& mapping) {
  const int height = static_cast<int>(samples.size());
  // A changed trace length re-lays every existing column before this one is written at the new
  // height.
  if (height != image.height) Relayout(image, height);
  if (column >= image.width) {
    image.width = column + 1;
    // The image only grows: a column beyond the width leaves any skipped columns at index 0.
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height, 0);
  }
  const std::int32_t divisor = Divisor(mapping);
  std::uint8_t* out = image.pixels.data() + static_cast<std::size_t>(column) * image.height;
  for (int row = 0; row < height; ++row) out[row] = IndexWithDivisor(samples[row], divisor, mapping.brightness);
}

}  // namespace dorvane
