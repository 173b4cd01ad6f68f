// Speed of the four filter tools over a profile of 10 000 traces of 512 samples, through the tool's own
// Execute (input copy, processing, copy back) and, for the wavelet, the bare correlation.
#include <benchmark/benchmark.h>

#include <vector>

#include "support/fake_profile_host.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/comparator/histogram.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/depthgain/list_of_dots.h"
#include "plugins/likener/likener_tool.h"
#include "plugins/quibo/correlation.h"
#include "plugins/quibo/wavelet_tool.h"

namespace {

constexpr std::int32_t kTraces = 10000;
constexpr std::int32_t kLongTrace = 512;

// Every sample is (i × 7919) mod 4001 − 2000, so values lie in −2000..2000; sample 1 is 3918 −
// 2000 = 1918.
std::vector<TSample> Profile() {
  std::vector<TSample> samples(static_cast<std::size_t>(kTraces) * kLongTrace);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<TSample>((i * 7919) % 4001) - 2000;
  return samples;
}

// Each call gets a fresh host on a fresh copy of the profile; only the Execute(true) calls in the
// loop are timed, after one untimed Execute(false).
template <typename Tool>
void RunExecute(benchmark::State& state, Tool& tool) {
  dorvane::test::TFakeProfileHost host(Profile(), kLongTrace);
  tool.SetProfile(&host);
  tool.Execute(false);
  for (auto _ : state) {
    tool.Execute(true);
    benchmark::DoNotOptimize(host.samples.data());
  }
  // One item per sample and pass: 10 000 × 512 = 5 120 000.
  state.SetItemsProcessed(state.iterations() * kTraces * kLongTrace);
}

void BM_ComparatorExecute(benchmark::State& state) {
  dorvane::comparator::TComparatorTool tool;
  tool.SetThreshold(500);
  RunExecute(state, tool);
}

void BM_ComparatorHistogram(benchmark::State& state) {
  const std::vector<TSample> samples = Profile();
  // Only the histogram of the samples, with no host, no copies and no tool around it.
  for (auto _ : state) benchmark::DoNotOptimize(dorvane::comparator::BuildHistogram(samples.data(), samples.size()));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(samples.size()));
}

void BM_LikenerExecute(benchmark::State& state) {
  dorvane::likener::TLikener tool;
  RunExecute(state, tool);
}

void BM_DepthgainExecute(benchmark::State& state) {
  dorvane::depthgain::TDepthgain tool;
  RunExecute(state, tool);
}

void BM_DepthgainCompute(benchmark::State& state) {
  dorvane::depthgain::TListOfDots curve(10, 10, 280, 1022);
  // Points 2 to 33 get x = (i × 97) mod 280 and y = 30 i, so x jumps about: i = 1 gives (97, 30),
  // i = 3 gives (11, 90).
  for (int i = 1; i < 33; ++i) curve.SetPoint(i + 1, {(i * 97) % 280, i * 30});
  for (auto _ : state) {
    // Recomputed from the same points each pass; reading RowGain keeps the result in use.
    curve.Compute();
    benchmark::DoNotOptimize(curve.RowGain().data());
  }
}

void BM_WaveletExecute(benchmark::State& state) {
  dorvane::quibo::TWavelet tool;
  tool.BuildWavelet(190);  // 27 coefficients
  RunExecute(state, tool);
}

void BM_WaveletCorrelation(benchmark::State& state) {
  const std::vector<TSample> input = Profile();
  std::vector<TSample> output(input.size());
  const auto coefficients = dorvane::quibo::BuildWavelet({}, 190, 100, 300).coefficients;
  // Built once for traces of 512 samples, outside the loop, so only the filtering of each trace is
  // timed.
  dorvane::quibo::TTraceCorrelator correlator(coefficients, kLongTrace);
  for (auto _ : state) {
    for (std::int32_t t = 0; t < kTraces; ++t)
      correlator.FilterTrace(input.data() + t * kLongTrace, output.data() + t * kLongTrace);
    benchmark::DoNotOptimize(output.data());
  }
  state.SetItemsProcessed(state.iterations() * kTraces * kLongTrace);
  // Counts one multiply-add per coefficient per sample, so a pass with n coefficients counts 5 120
  // 000 × n, to set against the peak measured below.
  state.counters["mul_add_per_s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kTraces * kLongTrace * coefficients.count, benchmark::Counter::kIsRate);
}

// The machine's pace for long double multiply-adds: independent sums over data in cache.
void BM_LongDoubleMultiplyAddPeak(benchmark::State& state) {
  // Factors near 1 make every product about 1, so each sum of 1024 products stays near 1024.
  std::vector<long double> a(4096, 1.000001L), b(4096, 0.999999L);
  for (auto _ : state) {
    // Four separate sums let the additions overlap instead of each waiting on the last; the step
    // of 4 needs a length divisible by 4, as 4096 is.
    long double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
      s0 += a[i] * b[i];
      s1 += a[i + 1] * b[i + 1];
      s2 += a[i + 2] * b[i + 2];
      s3 += a[i + 3] * b[i + 3];
    }
    benchmark::DoNotOptimize(s0 + s1 + s2 + s3);
  }
  // 4096 multiply-adds per pass, the same unit as the correlation's counter.
  state.counters["mul_add_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * a.size(), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ComparatorExecute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComparatorHistogram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LikenerExecute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DepthgainExecute)->Unit(benchmark::kMillisecond);
// Microseconds for the short runs: the gain curve here and the peak loop below.
BENCHMARK(BM_DepthgainCompute)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WaveletExecute)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveletCorrelation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongDoubleMultiplyAddPeak)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
