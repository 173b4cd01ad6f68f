// A site of 46 profiles × 451 traces × 512 samples: reading the files alone, reading with each profile's
// tool list run and the volume built, the volume alone, and one depth slice. The peak memory of the
// process is reported beside the first two.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include "profile/profile_container.h"
#include "slicer3d/3d_view.h"
#include "slicer3d/depth_slice.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

constexpr int kProfiles = 46;
constexpr int kTraces = 451;
constexpr int kSamples = 512;

// One environment serves every profile the benchmarks make or load; as a function-local static it
// is built on the first call and kept for the process.
TProfileEnvironment& Environment() {
  static TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  return environment;
}

// The plugins folder is scanned only on the first call. Every later call returns the same
// registry, which the chains and projects below keep referring to.
const TListOfTools& Plugins() {
  static TListOfTools registry;
  static bool scanned = false;
  if (!scanned) registry.ScanFolder(std::string(DORVANE_BIN_DIR) + "/plugins", false);
  scanned = true;
  return registry;
}

// The folder of the site's files, removed when the benchmark ends.
struct TSiteFolder {
  // The process id in the name keeps two runs at once from sharing, and then removing, each
  // other's folder.
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("dorvane_slicer_bench_" + std::to_string(getpid()));
  TSiteFolder() { std::filesystem::create_directories(path); }
  ~TSiteFolder() {
    // The error_code overload of remove_all reports a failure instead of throwing, so the
    // destructor cannot throw.
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
};

// The site's files, written once; every profile carries a tool list with the rectifier.
const std::vector<std::string>& SiteFiles() {
  static std::vector<std::string> files;
  // The files are written once and cached. Each benchmark calls this before its timed loop, so the
  // writing is never timed.
  if (!files.empty()) return files;
  // Static, so the folder lives until the process exits and its destructor deletes the files then.
  static const TSiteFolder folder;
  const std::filesystem::path& dir = folder.path;
  std::vector<std::int16_t> trace(kSamples);
  for (int k = 0; k < kProfiles; ++k) {
    T2Dview profile(&Environment());
    profile.Settings().SetStart(0);
    profile.Settings().SetStop(2 * kSamples);
    profile.Settings().SetLongTrace(kSamples);
    profile.Settings().SetStepofWheell(50);
    for (int t = 0; t < kTraces; ++t) {
      // A wave of amplitude 800 that decays by e^-1 every 400 samples (about 294 at s = 400). Its
      // phase shifts with the trace and with the profile, so the 46 profiles differ.
      for (int s = 0; s < kSamples; ++s)
        trace[s] = static_cast<std::int16_t>(800 * std::sin(s * 0.09 + t * 0.02 + k * 0.3) * std::exp(-s / 400.0));
      profile.AppendTrace(trace);
    }
    const std::string path = (dir / ("line" + std::to_string(k) + ".zarn")).string();
    profile.SaveToFile(path);
    // The chain exists only to write the list. It is saved at ToolListPath(path), the place that
    // path gives for this profile's list.
    TProfileHost host(profile);
    TChainRunState state;
    TToolChain chain(profile, host, Plugins(), state);
    chain.Append(Plugins().CreateTool("Abs", &host));
    chain.SaveToolList(ToolListPath(path));
    files.push_back(path);
  }
  return files;
}

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // On Linux ru_maxrss is in kilobytes. It is the process's high-water mark, so it also holds the
  // peaks of benchmarks run earlier.
  return usage.ru_maxrss / 1024.0;
}

void BM_ReadFilesOnly(benchmark::State& state) {
  const auto& files = SiteFiles();
  for (auto _ : state) {
    // Declared inside the loop, so each iteration frees the profiles loaded by the one before.
    std::vector<std::unique_ptr<T2Dview>> profiles;
    for (const std::string& file : files) {
      profiles.push_back(std::make_unique<T2Dview>(&Environment()));
      profiles.back()->LoadFromFile(file);
    }
    benchmark::DoNotOptimize(profiles);
  }
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReadFilesOnly)->Unit(benchmark::kMillisecond);

void BM_LoadProcessBuild(benchmark::State& state) {
  const auto& files = SiteFiles();
  for (auto _ : state) {
    T3Dview project(Plugins(), nullptr);
    project.AddProfiles(files);
    project.BuildVolume();
    benchmark::DoNotOptimize(project.VolumeImage().pixels.data());
  }
  state.counters["peak_MB"] = PeakMegabytes();
  // One byte per cell: 46 × 451 × 512 = 10 621 952 cells, about 10.1 MB.
  state.counters["volume_MB"] = kProfiles * kTraces * kSamples / 1048576.0;
}
BENCHMARK(BM_LoadProcessBuild)->Unit(benchmark::kMillisecond);

T3Dview& BuiltProject() {
  static T3Dview project(Plugins(), nullptr);
  // Only the first caller loads and builds; BM_BuildVolume and BM_Slice then share the same
  // project.
  if (project.ProfileCount() == 0) {
    project.AddProfiles(SiteFiles());
    project.BuildVolume();
  }
  return project;
}

void BM_BuildVolume(benchmark::State& state) {
  T3Dview& project = BuiltProject();
  for (auto _ : state) {
    project.BuildVolume();
    benchmark::DoNotOptimize(project.VolumeImage().pixels.data());
  }
}
BENCHMARK(BM_BuildVolume)->Unit(benchmark::kMillisecond);

void BM_Slice(benchmark::State& state) {
  T3Dview& project = BuiltProject();
  const TPalette palette = MakeDefaultPalette();
  int depth = 0;
  for (auto _ : state) {
    const TDisplayImage slice = MakeSlice(project, depth, palette);
    benchmark::DoNotOptimize(slice.pixels.data());
    // 37 and 512 share no factor, so 512 iterations visit every depth once: 0, 37, 74, …
    depth = (depth + 37) % kSamples;
  }
  state.counters["rows"] = SliceRows(project);
}
BENCHMARK(BM_Slice)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
