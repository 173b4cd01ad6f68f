// Automatic brightness and contrast: the range of raw samples over the whole profile or a chosen area, turned
// into the brightness and contrast that spread that range over the palette; and the scales of the dialog's
// two sliders.
#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace dorvane {

struct TRawRange {
  std::int16_t hi = 0;
  std::int16_t lo = 0;
};

// Every second raw sample of the whole block, from the first: what "Entire" looks at. Nothing for an
// empty block.
std::optional<TRawRange> EntireRange(std::span<const std::int16_t> raw);

// A rectangle of traces and samples of the profile.
struct TSampleArea {
  int firstTrace = 0;
  int traces = 0;
  int firstSample = 0;
  int samples = 0;
};

// The range over an area, always including 0; the area is cut to the whole traces and samples the profile
// holds.
TRawRange AreaRange(std::span<const std::int16_t> raw, int longTrace, const TSampleArea& area);

struct TBrightContrast {
  std::int32_t brightness = 0;
  std::int32_t contrast = 100;
};

// Brightness and contrast that map `range` onto the palette's indices 0..255. Nothing when the range is a
// single value or the stacking count is not positive: there is nothing to spread. The contrast is at least 1.
std::optional<TBrightContrast> Normalize(const TRawRange& range, std::int32_t sum);

// The contrast slider: position p is contrast round(100 × 2^(p / 20)); contrast c sits at round(20 × log2(c /
// 100)), a contrast of 0 or below at the slider's top.
inline constexpr int kContrastSliderMin = -140;
inline constexpr int kContrastSliderMax = 140;
inline constexpr int kBrightnessSliderMin = -255;
inline constexpr int kBrightnessSliderMax = 255;
std::int32_t ContrastOfPosition(int position);
int PositionOfContrast(std::int32_t contrast);

}  // namespace dorvane
