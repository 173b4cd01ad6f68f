/*
 * Turns one trace's samples, and chart positions, into the curves and texts drawn over a
 * radargram. Samples are read from the raw span when it is non-empty, else from the working copy.
 * Top-axis values are trace numbers, multiplied by the proportional factor when that mode is on.
 * TraceCurve, shared by the trace and area tools, limits the requested sample range to the trace
 * and to the end of the data.
 */
#include "view/render/read_outs.h"

#include <algorithm>
#include <cmath>

#include "base/number_format.h"
#include "base/rounding.h"
#include "profile/settings_data.h"
#include "view/render/axis_labels.h"

namespace dorvane {
namespace {

std::int64_t SampleCount(const TTraceSource& source) {
  return static_cast<std::int64_t>(source.raw.empty() ? source.samples.size() : source.raw.size());
}

double SampleAt(const TTraceSource& source, std::int64_t index) {
  const auto at = static_cast<std::size_t>(index);
  return source.raw.empty() ? static_cast<double>(source.samples[at]) : source.raw[at];
}

double TraceCount(const TTraceSource& source) {
  // This is fractional when a partial trace trails the data, and 0 when longTrace is below 1.
  return source.longTrace > 0 ? static_cast<double>(SampleCount(source)) / source.longTrace : 0.0;
}

double Stretch(const TTraceSource& source) { return source.proportional ? source.factor : 1.0; }

// Top-axis units per working value; a scale of 0 draws the trace's zero line.
double UnitsPerValue(const TTraceSource& source) {
  const double scale = CurveScale(source.sum, source.contrast);
  // Sum or contrast 0 gives scale 0, and every point then sits at `at` − 1.
  return scale != 0 ? 1.0 / scale : 0.0;
}

// The samples [first, last) of `trace` as a curve hanging at top-axis value `at`; samples beyond the
// profile are left out.
std::vector<TPlotPoint> TraceCurve(const TTraceSource& source, std::int64_t trace, std::int64_t first,
                                    std::int64_t last, double at) {
  std::vector<TPlotPoint> curve;
  const std::int64_t longTrace = source.longTrace;
  first = std::max<std::int64_t>(first, 0);
  last = std::min<std::int64_t>(last, longTrace);
  if (trace < 0 || first >= last) return curve;
  const std::int64_t base = trace * longTrace;
  // This stops at the end of the data. For example, 1792 samples of longTrace 512, trace 3: base
  // 1536, so last = min(512, 256) = 256.
  last = std::min(last, SampleCount(source) - base);
  const double perValue = UnitsPerValue(source);
  // last can fall below first for a trace past the end, so the count is clamped at 0.
  curve.reserve(static_cast<std::size_t>(std::max<std::int64_t>(last - first, 0)));
  for (std::int64_t i = first; i < last; ++i)
    curve.push_back({at + SampleAt(source, base + i) * perValue - 1, static_cast<double>(i)});
  return curve;
}

int Rounded(long double value) { return static_cast<int>(RoundHalfEven(value)); }

}  // namespace

// For example, sum 2 and contrast 100 give 80 working values per top-axis unit.
double CurveScale(std::int32_t sum, std::int32_t contrast) { return sum * 4.0 * contrast / 10.0; }

// For example, 10 traces with factor 1.5 give 13.5; without proportional mode, 9.
double LastTraceValue(const TTraceSource& source) { return (TraceCount(source) - 1) * Stretch(source); }

std::optional<std::int32_t> PickedSliceTrace(const TTraceSource& source, double x) {
  if (SampleCount(source) == 0 || source.longTrace < 1) return std::nullopt;
  // Rounds half to even, so 2.5 picks trace 2 and 3.5 picks trace 4.
  const auto trace = static_cast<std::int32_t>(RoundHalfEven(x));
  if (trace < 0 || trace > LastTraceValue(source)) return std::nullopt;
  return trace;
}

std::vector<TPlotPoint> SliceCurve(const TTraceSource& source, std::int32_t sliceTrace) {
  const std::int64_t trace = TraceOfValue(sliceTrace, source.proportional, source.factor);
  return TraceCurve(source, trace, 0, source.longTrace, sliceTrace);
}

TAreaPick TrackArea(const TTraceSource& source, TAreaSize area, double x, double y, const TPlotOrigin& origin) {
  const double maxX = LastTraceValue(source);
  const double maxY = source.longTrace - 1.0;
  if (x < 0) x = 0;
  if (x >= maxX) x = maxX;
  if (y < area.halfHeight) y = area.halfHeight;
  // This clamp comes after the lower one. For an area taller than the trace it wins and can push y
  // below halfHeight, even negative; TraceCurve then starts at sample 0.
  if (y > maxY - area.halfHeight) y = maxY - area.halfHeight;
  // Undoes the proportional stretch to get a trace index; a factor of 0 is treated as no stretch.
  const double t = source.proportional && source.factor != 0 ? x / source.factor : x;

  TAreaPick pick;
  pick.trace = static_cast<std::int32_t>(RoundHalfEven(t));
  const std::int64_t first = RoundHalfEven(y - area.halfHeight);
  pick.curve = TraceCurve(source, pick.trace, first, RoundHalfEven(y + area.halfHeight), x);
  pick.count = static_cast<std::int32_t>(pick.curve.size());
  // With no samples plotted, the first sample is the requested start clamped at 0, not a curve
  // point.
  pick.firstSample = pick.curve.empty() ? static_cast<std::int32_t>(std::max<std::int64_t>(first, 0))
                                        : static_cast<std::int32_t>(pick.curve.front().y);

  // Display pixels per chart unit: zoom scale 500 gives 2.
  const long double perUnit = 1000.0L / origin.zoomScale;
  // The frame's corner is the area's corner relative to the visible minimum, in pixels, offset by
  // the plotting area's origin.
  pick.frame.x0 = Rounded((x - origin.traceMinimum - area.halfWidth) * perUnit) + origin.left;
  pick.frame.y0 = Rounded((y - origin.sampleMinimum - area.halfHeight) * perUnit) + origin.top;
  pick.frame.x1 = pick.frame.x0 + Rounded(area.halfWidth * 2 * perUnit);
  pick.frame.y1 = pick.frame.y0 + Rounded(area.halfHeight * 2 * perUnit);
  return pick;
}

TPointerReadOut PointerReadOut(const TSettingData& settings, double x, double y, std::int32_t zoomScale,
                               bool proportional, double factor, char decimalSeparator) {
  TPointerReadOut out;
  if (const std::optional<int> time = TimeOfSample(settings, y - settings.NullShift())) {
    // Time × speed of light is multiplied in 64 bits and truncated to 32 bits before dividing by
    // 2000.
    const auto product = static_cast<std::int32_t>(static_cast<std::int64_t>(*time) * settings.SpeedLight());
    out.yMetres = FormatFixed2(product / 2000.0L, decimalSeparator);
  }
  if (zoomScale > 0) {
    // The nanosecond text looks up the time of row y × 1000 / zoomScale and scales that time by
    // zoomScale / 1000.
    const auto row = static_cast<double>(RoundHalfEven(y * 1000.0L / zoomScale));
    if (const std::optional<int> time = TimeOfSample(settings, row))
      out.yNanoseconds = std::to_string(RoundHalfEven(static_cast<long double>(*time) * zoomScale / 1000));
  }
  long double metres = static_cast<long double>(settings.StepofWheell()) * x / 1000;
  // Only settings of version 7 or later divide the distance by the proportional factor.
  if (settings.Version() >= 7 && proportional && factor != 0) metres /= factor;
  out.xMetres = FormatFixed2(metres, decimalSeparator);
  out.xTraces = std::to_string(TraceOfValue(x, proportional, factor));
  return out;
}

int ContrastSliderValue(std::int32_t contrast) {
  // Contrast below 1 counts as 1. For example, 200 gives −20, 50 gives 20 and 100 gives 0.
  return -static_cast<int>(RoundHalfEven(20 * std::log2(std::max(contrast, 1) / 100.0L)));
}

}  // namespace dorvane
