/*
 * Computes zoom steps, display sizes, the proportional factor and the visible axis ranges of a
 * radargram view. A zoom scale counts source pixels per 1000 display pixels, so 500 is 200 %.
 * Display extents are source extents × 1000 / scale. Source positions are display positions ×
 * scale / 1000.
 */
#include "view/render/view_geometry.h"

#include <algorithm>
#include <stdexcept>

#include "base/rounding.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

long double ScaledBack(long double pixels, std::int32_t zoomScale) { return pixels * zoomScale / 1000; }

// A non-empty extent keeps at least one pixel: one trace at 50 % is a column, not nothing.
int ScaledExtent(long double extent) {
  const auto pixels = static_cast<int>(RoundHalfEven(extent));
  // For example, an extent of 0.4 rounds to 0 but is kept at 1; an extent of 0 or less stays as
  // rounded.
  return extent > 0 ? std::max(pixels, 1) : pixels;
}

// Metres of depth for the two-way time of a sample; 0 when the survey-window table holds no number.
long double DepthOfSample(const TSettingData& settings, long double sample) {
  // Any std::exception from the time lookup yields a depth of 0 rather than propagating.
  try {
    return settings.SampleToTime(sample - settings.NullShift()) * settings.SpeedLight() / 2000;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

std::int32_t NextZoomScale(std::int32_t zoomScale, bool zoomIn) {
  // One step in from 1000 gives 800, and from 375 gives 300, where zooming in stops. Out from 1000
  // gives 1250, stopping once 10000 is reached.
  if (zoomIn) return zoomScale > kZoomInLimit ? static_cast<std::int32_t>(RoundHalfEven(zoomScale * 0.8L)) : zoomScale;
  return zoomScale < kZoomOutLimit ? static_cast<std::int32_t>(RoundHalfEven(zoomScale * 1.25L)) : zoomScale;
}

std::int32_t ZoomPercent(std::int32_t zoomScale) {
  // For example, scale 1000 shows 100 % and 800 shows 125 %; a scale of 0 or less shows 0.
  return zoomScale > 0 ? static_cast<std::int32_t>(RoundHalfEven(100000.0L / zoomScale)) : 0;
}

std::int32_t ZoomScaleOfPercent(std::int32_t percent) {
  return percent >= 1 ? static_cast<std::int32_t>(RoundHalfEven(100000.0L / percent)) : 0;
}

double ComputeProportionalFactor(const TSettingData& settings) {
  // A wheel step of 0, or a failing span lookup, gives a factor of 1.
  if (settings.StepofWheell() == 0) return 1.0;
  int span = 0;
  try {
    span = settings.SpanTableValue(settings.Span());
  } catch (const std::exception&) {
    return 1.0;
  }
  // The 64-bit product is truncated to 32 bits before it is converted to double.
  const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(span) * settings.SpeedLight() *
                                                 settings.OverStep());
  const double sampleDepth = static_cast<double>(product) / 2046000.0 * 1000.0;
  // A zero or negative depth gives 1 rather than dividing by it.
  return sampleDepth > 0 ? settings.StepofWheell() / sampleDepth : 1.0;
}

TDisplaySize DisplaySizeOf(int width, int height, double factor, std::int32_t zoomScale) {
  if (zoomScale <= 0) return {};
  return {ScaledExtent(static_cast<long double>(width) * factor * 1000 / zoomScale),
          ScaledExtent(static_cast<long double>(height) * 1000 / zoomScale)};
}

int ScrollMaximum(int extent, int visible) { return extent > visible ? extent - visible : 0; }

TAxisRanges AxisRangesOf(const TSettingData& settings, std::int32_t zoomScale, int hp, int vp, int width, int height) {
  TAxisRanges ranges;
  // For example, zoom scale 500, vp 100 and height 400 show samples 50 to 250.
  ranges.samples.minimum = static_cast<double>(RoundHalfEven(ScaledBack(vp, zoomScale)));
  ranges.samples.maximum = static_cast<double>(RoundHalfEven(ScaledBack(vp + height, zoomScale)));
  ranges.depth.minimum = static_cast<double>(DepthOfSample(settings, ranges.samples.minimum));
  ranges.depth.maximum = static_cast<double>(DepthOfSample(settings, ranges.samples.maximum));
  // The trace range is converted the same way from the horizontal scroll position and width,
  // without undoing the proportional factor.
  ranges.traces.minimum = static_cast<double>(RoundHalfEven(ScaledBack(hp, zoomScale)));
  ranges.traces.maximum = static_cast<double>(RoundHalfEven(ScaledBack(hp + width, zoomScale)));
  return ranges;
}

}  // namespace dorvane
