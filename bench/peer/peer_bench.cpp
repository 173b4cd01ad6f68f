// The tools side by side with numpy counterparts written by us (numpy_peers.py beside this file), on the same
// profile of 10 000 traces × 512 samples in one run, and with a plain memory pass over the same data.
// After the benchmarks a table gives each tool's CPU time against its counterpart and against the pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "peer/peer_set_up.h"
#include "support/fake_profile_host.h"

namespace {

using dorvane::peer::kLongTrace;
using dorvane::peer::kThreshold;
using dorvane::peer::kVerticalBase;
using dorvane::peer::TSetUp;

constexpr std::int32_t kTraces = 10000;
std::vector<std::int16_t> RawProfile() {
  std::vector<std::int16_t> raw(static_cast<std::size_t>(kTraces) * kLongTrace);
  for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::int16_t>((i * 7919) % 4001 - 2000);
  return raw;
}

std::vector<TSample> Working(const std::vector<std::int16_t>& raw) { return {raw.begin(), raw.end()}; }

// CPU seconds per iteration of each benchmark, for the table.
std::map<std::string, double>& Measured() {
  static std::map<std::string, double> measured;
  return measured;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

template <typename Body>
void Timed(benchmark::State& state, const std::string& name, Body body) {
  const double start = CpuSeconds();
  for (auto _ : state) body();
  Measured()[name] = (CpuSeconds() - start) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kTraces * kLongTrace);
}

// One tool restarted from its input copy: the input read, the step, the working samples written.
void RunTool(benchmark::State& state, int index, const std::string& name) {
  dorvane::test::TFakeProfileHost host(Working(RawProfile()), kLongTrace);
  TSetUp setUp(&host);
  dorvane::TCommonTool& tool = *setUp.Chain()[static_cast<std::size_t>(index)];
  tool.Execute(false);
  Timed(state, name, [&] {
    tool.Execute(true);
    benchmark::DoNotOptimize(host.samples.data());
  });
}

void BM_Abs(benchmark::State& state) { RunTool(state, 0, "Abs"); }
void BM_Comparator(benchmark::State& state) { RunTool(state, 1, "Comparator"); }
void BM_Likener(benchmark::State& state) { RunTool(state, 2, "Likener"); }
void BM_Depthgain(benchmark::State& state) { RunTool(state, 3, "Depthgain"); }
void BM_Wavelet(benchmark::State& state) { RunTool(state, 4, "Wavelet Filter"); }

// The five tools from the first one, as the host runs the chain: the working samples refilled from the raw
// samples, then each tool processes; only the current one (the first, in a profile just opened) keeps its input.
void BM_FiveToolChain(benchmark::State& state) {
  const std::vector<std::int16_t> raw = RawProfile();
  dorvane::test::TFakeProfileHost host(Working(raw), kLongTrace);
  TSetUp setUp(&host);
  for (dorvane::TCommonTool* tool : setUp.Chain()) tool->KeepRestartCopy(tool == setUp.Chain().front());
  Timed(state, "chain", [&] {
    std::copy(raw.begin(), raw.end(), host.samples.begin());
    for (dorvane::TCommonTool* tool : setUp.Chain()) tool->Execute(false);
    benchmark::DoNotOptimize(host.samples.data());
  });
}

// The floor of a per-sample tool: every working sample read once and written once.
void BM_MemoryPass(benchmark::State& state) {
  const std::vector<TSample> input = Working(RawProfile());
  std::vector<TSample> output(input.size());
  Timed(state, "memory pass", [&] {
    std::copy(input.begin(), input.end(), output.begin());
    benchmark::DoNotOptimize(output.data());
  });
}

void WriteDoubles(const std::filesystem::path& path, const std::vector<TSample>& values) {
  const std::vector<double> doubles(values.begin(), values.end());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(doubles.data()), static_cast<std::streamsize>(doubles.size() * sizeof(double)));
}

// Runs the numpy counterparts on the same profile, gains and coefficients; name -> CPU seconds.
std::map<std::string, double> NumpyTimes() {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_peer_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  dorvane::test::TFakeProfileHost host(Working(RawProfile()), kLongTrace);
  TSetUp setUp(&host);
  WriteDoubles(dir / "samples.f64", host.samples);
  WriteDoubles(dir / "gains.f64", setUp.RowGains());
  WriteDoubles(dir / "coefficients.f64", setUp.Coefficients());
  std::ostringstream command;
  command << "/usr/bin/python3 " << DORVANE_PEER_SCRIPT << ' ' << dir / "samples.f64" << ' ' << kTraces << ' '
          << kLongTrace << ' ' << dir / "gains.f64" << ' ' << dir / "coefficients.f64" << ' ' << kThreshold << ' '
          << kVerticalBase;
  std::map<std::string, double> times;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.str().c_str(), "r"), pclose);
  char name[64];
  double seconds = 0;
  while (pipe && std::fscanf(pipe.get(), "%63s %lf", name, &seconds) == 2) times[name] = seconds;
  std::filesystem::remove_all(dir);
  return times;
}

void PrintTable(const std::map<std::string, double>& numpy) {
  const std::map<std::string, double>& ours = Measured();
  const double pass = ours.at("memory pass");
  std::printf("\n%-16s %10s  %-20s %10s %12s %14s\n", "tool", "CPU ms", "numpy counterpart", "numpy ms",
              "numpy/tool", "tool/memory");
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"Abs", "abs"},
      {"Comparator", "threshold"},
      {"Likener", "neighbour_filter"},
      {"Depthgain", "time_power_gain"},
      {"Wavelet Filter", "correlation"},
      {"Wavelet Filter", "running_mean_dewow"},
      {"Wavelet Filter", "smoothing"},
      {"memory pass", "copy"},
  };
  for (const auto& [tool, peer] : pairs) {
    const double ms = ours.at(tool) * 1000;
    const auto found = numpy.find(peer);
    if (found == numpy.end()) {
      std::printf("%-16s %10.1f  %-20s %10s %12s %14.2f\n", tool.c_str(), ms, peer.c_str(), "-", "-", ms / 1000 / pass);
      continue;
    }
    std::printf("%-16s %10.1f  %-20s %10.1f %12.1f %14.2f\n", tool.c_str(), ms, peer.c_str(), found->second * 1000,
                found->second / ours.at(tool), ms / 1000 / pass);
  }
  std::printf("%-16s %10.1f  (the five tools from the first, raw samples refilled)\n", "chain",
              ours.at("chain") * 1000);
  if (numpy.empty()) std::printf("numpy did not run: install python3-numpy for the comparison\n");
}

}  // namespace

BENCHMARK(BM_MemoryPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Comparator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Likener)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Depthgain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Wavelet)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FiveToolChain)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (Measured().size() < 7) return 0;  // a filter ran only some benchmarks: no table
  PrintTable(NumpyTimes());
  return 0;
}
