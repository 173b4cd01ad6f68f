// zarn convert of a 100 MB DZT (16-bit, 512 samples, 102 400 scans) to a profile, as the command runs it:
// the converter library, reading, centring, the profile file and its copy to the output.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "cli/command_convert.h"
#include "plugins/formats/dzt_reader.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSamples = 512;
// 2 bytes × 512 samples × 102 400 scans = 104 857 600 bytes, which follow a 1024-byte header.
constexpr int kScans = 102400;  // 100 MB of samples

std::vector<std::uint8_t> DztBytes() {
  std::vector<std::uint8_t> bytes(1024);
  // Writes value lowest byte first into size bytes from offset at, so put(4, 512, 2) gives 0x00
  // then 0x02; the bytes must already exist, hence the resize before the sample loop.
  const auto put = [&](std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  put(2, 1024, 2);
  put(4, kSamples, 2);
  put(6, 16, 2);
  put(26, 0x42400000, 4);  // range 48.0 ns
  put(52, 1, 2);
  bytes.resize(1024 + std::size_t{2} * kSamples * kScans);
  for (std::size_t i = 0; i < std::size_t{kSamples} * kScans; ++i) {
    const std::size_t scan = i / kSamples, sample = i % kSamples;
    const double wave = 8000 * std::sin(0.07 * double(sample) + double(scan) * 0.01);
    // Sample 0 carries the scan number, sample 1 is 0xE800 on scans 0, 1000, 2000 and so on and 0
    // elsewhere, and the rest add 32768 so the wave of ±8000 stays within 24 768 to 40 768.
    const std::uint32_t value = sample == 0 ? scan : sample == 1 ? (scan % 1000 == 0 ? 0xE800 : 0) : 32768 + wave;
    // The mask wraps scan numbers past 65 535: scan 70 000 is stored as 4 464.
    put(1024 + 2 * i, value & 0xFFFF, 2);  // scan number, mark word every 1000 scans, signal
  }
  return bytes;
}

const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path dir = fs::temp_directory_path() / "dorvane_convert_bench";
    fs::create_directories(dir);
    const auto bytes = DztBytes();
    // The temporary stream closes at the end of this statement, so the file is complete before any
    // run reads it.
    std::ofstream(dir / "big.dzt", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return dir;
  }();
  return folder;
}

void BM_ZarnConvertDzt100MB(benchmark::State& state) {
  const std::string input = (Folder() / "big.dzt").string(), output = (Folder() / "big.zarn").string();
  for (auto _ : state) {
    std::ostringstream out, err;
    // out and err take the command's messages; a nonzero result stops the benchmark with an error.
    if (dorvane::RunConvert({input, "-o", output, "--plugins", DORVANE_BIN_DIR "/plugins"}, out, err) != 0)
      state.SkipWithError("conversion failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(input)));
}
// Real time, so the file reads and writes count as well as the CPU work.
BENCHMARK(BM_ZarnConvertDzt100MB)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDzt100MB(benchmark::State& state) {
  const auto bytes = DztBytes();
  // The same bytes read from memory with no file, so this time can be set against the whole
  // conversion above.
  for (auto _ : state) benchmark::DoNotOptimize(dorvane::formats::ReadDzt(bytes, "big.dzt"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadDzt100MB)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
