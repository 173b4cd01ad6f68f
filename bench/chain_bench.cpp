// A chain of five rectifiers over 10 000 traces of 512 samples, run from its first and from its last tool.
#include <benchmark/benchmark.h>

#include <cmath>

#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace {

using namespace dorvane;

constexpr int kTraces = 10000;
constexpr int kSamples = 512;
constexpr int kTools = 5;

struct TChainSetup {
  TChainSetup() {
    std::vector<std::int16_t> trace(kSamples);
    for (int t = 0; t < kTraces; ++t) {
      for (int s = 0; s < kSamples; ++s) trace[s] = static_cast<std::int16_t>(3000 * std::sin(0.05 * s + t));
      profile.AppendTrace(trace);
    }
    registry.ScanPlugins(DORVANE_BIN_DIR, true);
    for (int i = 0; i < kTools; ++i) chain.Append(registry.CreateTool("Abs", &host));
    chain.RunChain(0);
  }
  T2Dview profile;
  TProfileHost host{profile};
  TListOfTools registry;
  TChainRunState state;
  TToolChain chain{profile, host, registry, state};
};

TChainSetup& Setup() {
  static TChainSetup setup;
  return setup;
}

void BM_ChainFromFirstTool(benchmark::State& state) {
  TChainSetup& setup = Setup();
  if (setup.chain.Tool(0) == nullptr) state.SkipWithError("Abs plug-in not found");
  setup.chain.SetCurrentIndex(0);
  for (auto _ : state) setup.chain.RunChain(0);
  state.SetItemsProcessed(state.iterations() * kTraces * kSamples * kTools);
}

void BM_ChainFromLastTool(benchmark::State& state) {
  TChainSetup& setup = Setup();
  if (setup.chain.Tool(0) == nullptr) state.SkipWithError("Abs plug-in not found");
  // The last tool is the current one (its dialog changes it), so it holds the copy it restarts from.
  setup.chain.SetCurrentIndex(kTools - 1);
  setup.chain.RunChain(0);
  for (auto _ : state) setup.chain.RunChain(kTools - 1);
  state.SetItemsProcessed(state.iterations() * kTraces * kSamples);
}

BENCHMARK(BM_ChainFromFirstTool)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainFromLastTool)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
