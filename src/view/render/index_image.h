// The 8-bit index image of a radargram: one palette index per sample, stored column after column (trace after
// trace, like the profile), so that an acquired trace is appended without moving what is already drawn.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "base/sample.h"

namespace dorvane {

// How working values become palette indices: brightness, contrast and the stacking count of the profile.
struct TIndexMapping {
  std::int32_t brightness = 0;
  std::int32_t contrast = 100;
  std::int32_t sum = 1;
};

// Palette index of a working value: w × 100 / (Sum × 4 × Contrast) + 127 + Brightness, rounded half to even and
// clamped to 0..255. A divisor below 1 (never set by the program) counts as 1 rather than dividing by zero.
std::uint8_t ValueToIndex(TSample value, const TIndexMapping& mapping);

struct TIndexImage {
  int width = 2;   // columns (traces shown)
  int height = 2;  // rows (samples per trace)
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(4, 0);  // pixel (x, y) at x × height + y

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(x) * height + y]; }
  std::span<const std::uint8_t> Column(int x) const {
    return {pixels.data() + static_cast<std::size_t>(x) * height, static_cast<std::size_t>(height)};
  }
};

// Called now and then while the whole image is built: columns done, columns in all.
using TRenderProgress = std::function<void(int done, int total)>;

// Builds the image of `columns` whole traces of `longTrace` samples from the working values; `mirrored` shows
// the last trace at the left.
TIndexImage BuildIndexImage(std::span<const TSample> working, int longTrace, int columns,
                            const TIndexMapping& mapping, bool mirrored, const TRenderProgress& progress = {});
// The same from raw samples, for a profile whose working samples are still the raw ones.
TIndexImage BuildIndexImage(std::span<const std::int16_t> raw, int longTrace, int columns,
                            const TIndexMapping& mapping, bool mirrored, const TRenderProgress& progress = {});

// Draws the trace just acquired as column `column` (a new rightmost column when it equals the width).
void PutIndexColumn(TIndexImage& image, int column, std::span<const std::int16_t> samples,
                    const TIndexMapping& mapping);

}  // namespace dorvane
