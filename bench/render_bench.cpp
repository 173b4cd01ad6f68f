// Rendering costs of a long profile: the value mapping, the resample at three zooms, and one acquired trace
// on a short and a long profile (which must cost the same).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "profile/profile_container.h"
#include "synthetic_profile.h"
#include "view/render/radargram.h"

namespace dorvane {
namespace {

using bench::MakeProfile;
using bench::Trace;

const T2Dview& LongProfile() {
  static const std::unique_ptr<T2Dview> profile = MakeProfile(10000);
  return *profile;
}

// Index image of the whole profile, then the display image at the zoom (scale per 1000: 1000 = 100 %).
void BM_RenderProfile(benchmark::State& state) {
  const T2Dview& profile = LongProfile();
  TRadargram radargram;
  radargram.SetZoomScale(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    radargram.Render(profile, false);
    radargram.Rescale();
    benchmark::DoNotOptimize(radargram.DisplayImage().pixels.data());
  }
}
BENCHMARK(BM_RenderProfile)->Arg(1000)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// A zoom step or a palette change: the display image again from the index image.
void BM_RescaleImage(benchmark::State& state) {
  TRadargram radargram;
  radargram.SetZoomScale(static_cast<std::int32_t>(state.range(0)));
  radargram.Render(LongProfile(), false);
  TPalette palettes[2] = {MakeDefaultPalette(), MakeDefaultPalette()};
  palettes[1].entries[0].red = 1;
  int turn = 0;
  for (auto _ : state) {
    radargram.SetPalette(palettes[turn ^= 1]);
    radargram.Rescale();
    benchmark::DoNotOptimize(radargram.DisplayImage().pixels.data());
  }
}
BENCHMARK(BM_RescaleImage)->Arg(1000)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

// One acquired trace: its column mapped and the display columns it reaches resampled, at 100 % and 200 %.
void BM_AppendColumn(benchmark::State& state) {
  const int traces = static_cast<int>(state.range(0));
  std::unique_ptr<T2Dview> profile = MakeProfile(traces);
  TRadargram radargram;
  radargram.SetZoomScale(static_cast<std::int32_t>(state.range(1)));
  radargram.Render(*profile, true);
  radargram.Rescale();
  profile->OnTraceAppended = [&] {
    radargram.AppendColumn(*profile);
    radargram.Rescale();
  };
  const std::vector<std::int16_t> trace = Trace(1);
  // The first append after a whole render grows the images' buffers (doubling, amortised over later traces).
  profile->AppendTrace(trace);
  for (auto _ : state) profile->AppendTrace(trace);
}
// Enough appends that the occasional growth of the profile's own buffers is spread over many traces.
BENCHMARK(BM_AppendColumn)->Args({1000, 1000})->Args({100000, 1000})->Args({1000, 500})->Args({100000, 500})
    ->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
