// The open dialog's preview of a long profile (100 000 traces of 512 samples, 102 MB): the header and the
// samples the thumbnail draws, against loading the whole profile as opening it does.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "base/file_stream.h"
#include "profile/profile_container.h"
#include "shell/zarn_preview.h"

namespace dorvane {
namespace {

constexpr int kTraces = 100000;
constexpr int kSamples = 512;

TProfileEnvironment& Environment() {
  static TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  return environment;
}

// Written once per machine and kept in the temporary folder, so a run measures the preview alone.
std::string LongProfilePath() {
  const auto path = std::filesystem::temp_directory_path() / "dorvane_preview_bench_100000.zarn";
  const std::int64_t expected = 117 + std::int64_t{2} * kTraces * kSamples;
  std::error_code error;
  if (std::filesystem::file_size(path, error) == static_cast<std::uintmax_t>(expected) && !error) return path.string();
  TSettingData settings(&Environment());
  settings.SetCaption("bench line");
  settings.SetLongTrace(kSamples);
  settings.SaveToFile(path.string());
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(0, std::ios::end);
  std::vector<std::int16_t> trace(kSamples);
  for (int t = 0; t < kTraces; ++t) {
    for (int s = 0; s < kSamples; ++s) trace[s] = static_cast<std::int16_t>((s * 37 + t * 11) % 4000 - 2000);
    file.write(reinterpret_cast<const char*>(trace.data()), static_cast<std::streamsize>(trace.size() * 2));
  }
  const auto length = static_cast<std::int32_t>(file.tellp());
  file.seekp(4);
  file.write(reinterpret_cast<const char*>(&length), 4);
  return path.string();
}

void BM_PreviewOfALongProfile(benchmark::State& state) {
  const std::string path = LongProfilePath();
  for (auto _ : state) {
    const auto preview = MakeZarnPreview(path, Environment());
    if (!preview.valid) state.SkipWithError("preview not valid");
    benchmark::DoNotOptimize(preview.thumbnail.pixels.data());
  }
}
BENCHMARK(BM_PreviewOfALongProfile)->Unit(benchmark::kMillisecond);

// What opening the same file costs: every sample and its working copy in memory.
void BM_LoadWholeLongProfile(benchmark::State& state) {
  const std::string path = LongProfilePath();
  for (auto _ : state) {
    T2Dview profile(&Environment());
    profile.LoadFromFile(path);
    benchmark::DoNotOptimize(profile.RawData().data());
  }
}
BENCHMARK(BM_LoadWholeLongProfile)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
