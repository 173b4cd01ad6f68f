// What a mouse move over a radargram computes: the position read-out, the trace tool's curve, the area tool's
// pick, the top axis's labels and the marker under the mouse; on profiles of 1 000 and 100 000 traces at
// 200 %, which must cost the same.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "profile/settings_data.h"
#include "view/render/axis_labels.h"
#include "view/render/read_outs.h"

namespace dorvane {
namespace {

constexpr std::int32_t kLongTrace = 512;
constexpr std::int32_t kZoom200 = 500;

const std::vector<TSample>& Samples(int traces) {
  static std::map<int, std::vector<TSample>> profiles;
  std::vector<TSample>& samples = profiles[traces];
  if (samples.empty()) {
    samples.resize(static_cast<std::size_t>(traces) * kLongTrace);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>(static_cast<int>(i * 37 % 801) - 400);
  }
  return samples;
}

TSettingData& Settings() {
  static TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  static TSettingData settings(&environment);
  static const bool ready = [] {
    settings.Init();
    settings.SetSpanEntry(settings.Span(), "500");
    settings.SetStepofWheell(50);
    settings.SetNullShift(20);
    for (int m = 0; m < 200; ++m) settings.Markers().AddMarker(static_cast<std::int16_t>(m * 150), 0, "", 0);
    return true;
  }();
  (void)ready;
  return settings;
}

TTraceSource Source(int traces) { return {Samples(traces), kLongTrace, 1, 100, false, 1.0}; }

// The position under the mouse walking across the last screenful of the profile.
double MouseTrace(int traces, int step) { return traces - 1 - step % 1000 * 0.5; }

void BM_PointerReadOut(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  int step = 0;
  for (auto _ : state) {
    ++step;
    benchmark::DoNotOptimize(PointerReadOut(Settings(), MouseTrace(traces, step), step % 512, kZoom200, false, 1.0, '.'));
  }
}
BENCHMARK(BM_PointerReadOut)->Arg(1000)->Arg(100000);

// The trace tool dragged: a pick and a curve of one trace per move.
void BM_TraceToolDrag(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  const TTraceSource source = Source(traces);
  int step = 0;
  for (auto _ : state) {
    ++step;
    const std::optional<std::int32_t> trace = PickedSliceTrace(source, MouseTrace(traces, step));
    benchmark::DoNotOptimize(SliceCurve(source, trace.value_or(0)));
  }
}
BENCHMARK(BM_TraceToolDrag)->Arg(1000)->Arg(100000);

void BM_AreaToolDrag(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  const TTraceSource source = Source(traces);
  const TPlotOrigin origin{traces - 1000.0, 0, 67, 33, kZoom200};
  int step = 0;
  for (auto _ : state) {
    ++step;
    benchmark::DoNotOptimize(TrackArea(source, {50, 50}, MouseTrace(traces, step), step % 512, origin));
  }
}
BENCHMARK(BM_AreaToolDrag)->Arg(1000)->Arg(100000);

// The labels of one drawing of the axes: ten distance labels on the top axis, eight time labels on the left.
void BM_AxisLabels(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  const TTopAxisSetup setup = TopAxisSetupOf(Settings(), true, TMarkerText::Number, false, 1.0);
  for (auto _ : state) {
    for (int i = 0; i < 10; ++i) benchmark::DoNotOptimize(DistanceLabel(traces - 1000 + i * 100, setup, '.'));
    for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(TimeOfSample(Settings(), i * 64));
  }
}
BENCHMARK(BM_AxisLabels)->Arg(1000)->Arg(100000);

// Delete mode: the marker under the mouse among the profile's 200 markers, and which labels fit.
void BM_MarkersUnderTheMouse(benchmark::State& state) {
  std::vector<double> lines;
  std::vector<TMarkerPlace> places;
  for (const TMarkTopo& marker : Settings().Markers().TopoDataArray()) {
    lines.push_back(67 + marker.Trace * 2.0);
    places.push_back({lines.back(), 12});
  }
  int step = 0;
  for (auto _ : state) {
    ++step;
    benchmark::DoNotOptimize(HotMarkerAt(lines, 67 + step % 2000));
    benchmark::DoNotOptimize(MarkerLabelsDrawn(places, 67, 1267));
  }
}
BENCHMARK(BM_MarkersUnderTheMouse);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
