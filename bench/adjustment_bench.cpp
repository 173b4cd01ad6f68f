// The adjustment dialogs on a long profile (100 000 traces of 512 samples): the preview drawn at each slider
// move, the range scan of "Entire" and the mean-trace search of depth zero.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "view/render/adjustment_preview.h"
#include "view/render/normalization.h"
#include "view/render/null_search.h"

namespace dorvane {
namespace {

constexpr int kTraces = 100000;
constexpr int kSamples = 512;

const std::vector<std::int16_t>& LongRaw() {
  static const std::vector<std::int16_t> raw = [] {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(kTraces) * kSamples);
    for (int t = 0; t < kTraces; ++t)
      for (int s = 0; s < kSamples; ++s)
        samples[static_cast<std::size_t>(t) * kSamples + s] =
            static_cast<std::int16_t>(600 * std::sin(s * 0.07 + t * 0.01) * std::exp(-s / 300.0) + (t * 7 + s * 13) % 41);
    return samples;
  }();
  return raw;
}

// Layout and picture, as the dialog draws them at every slider move.
void BM_Preview(benchmark::State& state) {
  const auto& raw = LongRaw();
  for (auto _ : state) {
    const TPreviewLayout layout = PreviewLayoutFor(static_cast<std::int32_t>(raw.size() * 2), kSamples, 208, 153);
    benchmark::DoNotOptimize(BuildAdjustmentPreview(raw, kSamples, layout, {10, 150, 1}));
  }
}
BENCHMARK(BM_Preview)->Unit(benchmark::kMillisecond);

void BM_EntireRange(benchmark::State& state) {
  const auto& raw = LongRaw();
  for (auto _ : state) benchmark::DoNotOptimize(Normalize(*EntireRange(raw), 1));
}
BENCHMARK(BM_EntireRange)->Unit(benchmark::kMillisecond);

void BM_AreaRange(benchmark::State& state) {
  const auto& raw = LongRaw();
  for (auto _ : state) benchmark::DoNotOptimize(AreaRange(raw, kSamples, {0, kTraces, 0, kSamples}));
}
BENCHMARK(BM_AreaRange)->Unit(benchmark::kMillisecond);

void BM_NullSearch(benchmark::State& state) {
  const auto& raw = LongRaw();
  for (auto _ : state) benchmark::DoNotOptimize(FindNullShift(raw, kSamples));
}
BENCHMARK(BM_NullSearch)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
