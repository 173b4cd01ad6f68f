// The arithmetic of a radargram view: zoom steps, display size, proportional factor, scroll ranges and the
// ranges of the sample, depth and trace axes. Integer results round half to even.
#pragma once
#include <cstdint>

namespace dorvane {

class TSettingData;

constexpr int kInitialZoomScale = 1000;  // source pixels per 1000 display pixels: 100 %
constexpr int kZoomInLimit = 300;        // zooming in stops at or below this scale (largest zoom)
constexpr int kZoomOutLimit = 10000;     // zooming out stops at or above this scale (smallest zoom)

// The next scale of one zoom step (× 0.8 in, × 1.25 out), or the same scale at the limits.
std::int32_t NextZoomScale(std::int32_t zoomScale, bool zoomIn);
// The percentage shown to the user: round(100000 / scale).
std::int32_t ZoomPercent(std::int32_t zoomScale);
// The scale of a percentage: round(100000 / percent); 0 for a percentage below 1.
std::int32_t ZoomScaleOfPercent(std::int32_t percent);

// Horizontal stretch that makes a display pixel span the same distance across as down: the distance between
// traces divided by the two-way depth of one sample; 1 when traces are not tied to distance.
double ComputeProportionalFactor(const TSettingData& settings);

struct TDisplaySize {
  int width = 0;
  int height = 0;
};
// The display image of an index image of width × height at `zoomScale`, stretched by `factor` across.
TDisplaySize DisplaySizeOf(int width, int height, double factor, std::int32_t zoomScale);

// A scroll bar over `extent` display pixels shown in `visible` pixels: its maximum, 0 when no bar is needed.
int ScrollMaximum(int extent, int visible);

struct TAxisRange {
  double minimum = 0;
  double maximum = 0;
};
struct TAxisRanges {
  TAxisRange samples;  // left axis, inverted
  TAxisRange depth;    // right axis, metres, inverted
  TAxisRange traces;   // top axis (times the proportional factor in proportional mode)
};
// What the visible part covers: scroll positions (hp, vp) and plotting area (width × height) in display pixels.
TAxisRanges AxisRangesOf(const TSettingData& settings, std::int32_t zoomScale, int hp, int vp, int width, int height);

}  // namespace dorvane
