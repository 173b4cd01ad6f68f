// The read-outs on a radargram: the waveform of a clicked trace (trace tool), the area a tool picks with the
// trace through its centre (area tool), the mouse position in traces, metres and nanoseconds, and the view
// state of the info window. Each works on one trace or one position, whatever the profile's length.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sample.h"

namespace dorvane {

class TSettingData;

struct TPlotPoint {
  double x = 0;  // top-axis value
  double y = 0;  // sample
};

// The working samples a curve is drawn from and how the top axis is stretched.
struct TTraceSource {
  std::span<const TSample> samples;  // trace after trace
  std::int32_t longTrace = 0;
  std::int32_t sum = 1;
  std::int32_t contrast = 100;
  bool proportional = false;
  double factor = 1.0;
  // Read instead of `samples` while the profile holds no working copy: the same values, no copy made.
  std::span<const std::int16_t> raw;
};

// Working value per top-axis unit of the overlaid curves: Sum × 4 × Contrast / 10.
double CurveScale(std::int32_t sum, std::int32_t contrast);
// The largest top-axis value on a trace: traces − 1, stretched in proportional mode.
double LastTraceValue(const TTraceSource& source);

// The trace tool's pick at top-axis value `x`: the rounded value, or nothing outside the profile's traces.
std::optional<std::int32_t> PickedSliceTrace(const TTraceSource& source, double x);
// The curve of the trace shown at top-axis value `sliceTrace`: one point per sample, hanging one unit left
// of the trace with 10 palette indices of deviation per unit.
std::vector<TPlotPoint> SliceCurve(const TTraceSource& source, std::int32_t sliceTrace);

// The rectangle a tool asks for: width in traces, height in samples.
struct TAreaSize {
  double halfWidth = 0;
  double halfHeight = 0;
};
struct TPixelFrame {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
// Where the chart's plotting area starts and what it shows there.
struct TPlotOrigin {
  double traceMinimum = 0;   // top axis at the left edge
  double sampleMinimum = 0;  // left axis at the top edge
  int left = 0;              // pixels
  int top = 0;
  std::int32_t zoomScale = 1000;
};
struct TAreaPick {
  std::int32_t trace = 0;        // told to the tool
  std::int32_t firstSample = 0;  // told to the tool
  std::int32_t count = 0;        // samples plotted
  std::vector<TPlotPoint> curve;
  TPixelFrame frame;
};
// The area centred on the mouse at chart values (x, y), kept on the profile, with the trace through its
// centre; an area taller than the trace plots and counts only the samples the trace has.
TAreaPick TrackArea(const TTraceSource& source, TAreaSize area, double x, double y, const TPlotOrigin& origin);

// The info window's position texts; all empty outside the plotting area.
struct TPointerReadOut {
  std::string xMetres, xTraces, yMetres, yNanoseconds;
};
TPointerReadOut PointerReadOut(const TSettingData& settings, double x, double y, std::int32_t zoomScale,
                               bool proportional, double factor, char decimalSeparator);

// The contrast as the adjustment dialog's slider shows it: 100 is 0, a stronger picture a larger number.
int ContrastSliderValue(std::int32_t contrast);

}  // namespace dorvane
