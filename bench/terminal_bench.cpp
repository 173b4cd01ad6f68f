// Service terminal: how fast the VT100 parser plays what a unit sends — text pages drawn with cursor
// positioning, and binary trace packets shown as they arrive.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "acquisition/terminal/vt_parser.h"

namespace {

// Each page clears the screen and rewrites 16 field rows (4 to 19) carrying the page number, so no
// two pages are alike.
std::string StatusPages(int count) {
  std::string text;
  for (int page = 0; page < count; ++page) {
    text += "\x1b[0m\x1b[2J\x1b[1;1H\x1b[7m Service console\x1b[0m\x1b(0\x1b[3;3Hlqqqqqqqqqqqqqqqqqqqqk\x1b(B";
    for (int row = 4; row < 20; ++row)
      text += "\x1b[" + std::to_string(row) + ";5HField " + std::to_string(row) + "\x1b[" + std::to_string(row) +
              ";22H\x1b[1mvalue " + std::to_string(page) + "\x1b[0m";
    text += "\x1b[22;1H> echo line\r\nline\r\n";
  }
  return text;
}

std::string TracePackets(int count) {
  std::string text;
  // A linear congruential generator with a fixed seed gives the same bytes on every run. Its top
  // byte is taken because the low bits of such a generator repeat with short periods.
  std::uint32_t state = 1;
  for (int trace = 0; trace < count; ++trace) {
    text += "ready";
    for (int i = 0; i < 1024; ++i) {
      state = state * 1664525u + 1013904223u;
      text += static_cast<char>(state >> 24);
    }
    // Each packet is 5 + 1024 + 13 = 1042 bytes, so 100 packets make 104 200.
    text += "finishrequest";
  }
  return text;
}

void Play(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    // A fresh screen and parser on each iteration, so every run starts from the same empty state.
    dorvane::TVtScreen screen;
    dorvane::TVtParser parser(screen);
    parser.Feed(bytes);
    benchmark::DoNotOptimize(screen.Revision());
  }
  // Iterations times input size, so the report shows throughput in bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_StatusPages(benchmark::State& state) { Play(state, StatusPages(100)); }
void BM_BinaryTraces(benchmark::State& state) { Play(state, TracePackets(100)); }

}  // namespace

BENCHMARK(BM_StatusPages);
BENCHMARK(BM_BinaryTraces);
BENCHMARK_MAIN();
