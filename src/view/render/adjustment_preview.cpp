/*
 * Picks decimation steps for the brightness/contrast preview and samples the raw profile with
 * them. The raw block holds traces of longTrace 16-bit samples one after another, so sample y of
 * trace x is at x × longTrace + y. PreviewLayoutFor derives the steps from the byte count and the
 * box size. BuildAdjustmentPreview then reads one sample per pixel and maps it through
 * ValueToIndex.
 */
#include "view/render/adjustment_preview.h"

#include <algorithm>

#include "base/rounding.h"

namespace dorvane {
namespace {

// Ceiling division for positive values; for example, 1000 over 300 gives 4.
int CeilDiv(long long a, long long b) { return static_cast<int>((a + b - 1) / b); }

}  // namespace

// For example, 2,000,000 bytes, longTrace 500 and a 200 × 100 box give sampleStep ceil(500/100) =
// 5 and 2000 traces. 2000/5 = 400 exceeds 200, so traceStep is max(5, ceil(2000/200)) = 10, giving
// height 100 and width 200. Any size below 1 returns the empty default layout.
TPreviewLayout PreviewLayoutFor(std::int32_t rawSize, int longTrace, int boxWidth, int boxHeight) {
  TPreviewLayout layout;
  if (longTrace < 1 || rawSize < 1 || boxWidth < 1 || boxHeight < 1) return layout;
  layout.sampleStep = boxHeight < longTrace ? CeilDiv(longTrace, boxHeight) : 1;
  // Bytes to traces (2 bytes per sample), rounded half to even.
  const auto traces = RoundHalfEven(static_cast<long double>(rawSize) / (2.0L * longTrace));
  // Never more traces than samples per pixel: a short profile keeps its proportions.
  layout.traceStep = std::max<int>(layout.sampleStep, boxWidth < traces / static_cast<long double>(layout.sampleStep)
                                                          ? CeilDiv(traces, boxWidth)
                                                          : 1);
  layout.height = longTrace / layout.sampleStep;
  const long long width = rawSize / (2LL * longTrace * layout.traceStep);
  // An odd column count drops its last column.
  layout.width = static_cast<int>(width - width % 2);
  return layout;
}

TPreviewImage BuildAdjustmentPreview(std::span<const std::int16_t> raw, int longTrace, const TPreviewLayout& layout,
                                     const TIndexMapping& mapping) {
  TPreviewImage image;
  image.layout = layout;
  // Only pixels whose sample lies inside the raw block: a short last trace leaves its rows at index 0.
  image.pixels.assign(static_cast<std::size_t>(std::max(layout.width, 0)) * std::max(layout.height, 0), 0);
  for (int y = 0; y < layout.height; ++y) {
    std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y) * layout.width;
    for (int x = 0; x < layout.width; ++x) {
      // Index in 16-bit samples, not bytes.
      const std::size_t element = static_cast<std::size_t>(x) * layout.traceStep * longTrace +
                                  static_cast<std::size_t>(y) * layout.sampleStep;
      // Indices past the block's end leave the pixel at 0.
      if (element < raw.size()) row[x] = ValueToIndex(raw[element], mapping);
    }
  }
  return image;
}

}  // namespace dorvane
