// Throughput of acquisition: the received stream through matcher, decoder and profile, and whole traces
// through the in-process simulated unit with a column drawn for each.
#include <benchmark/benchmark.h>

#include <numeric>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/headless_acquisition.h"
#include "acquisition/link/packet_matcher.h"
#include "acquisition/link/trace_decoder.h"
#include "simulator/simulator_port.h"

namespace dorvane {
namespace {

// One trace packet of 509 samples as the unit sends it at 115200 baud, about 1 kB.
std::vector<std::uint8_t> TracePacket() {
  std::vector<std::int16_t> samples(509);
  std::iota(samples.begin(), samples.end(), -254);
  std::vector<std::uint8_t> packet = {'r', 'e', 'a', 'd', 'y'};
  const auto payload = EncodeTracePayload(samples, 1);
  packet.insert(packet.end(), payload.begin(), payload.end());
  for (char c : std::string("finish")) packet.push_back(static_cast<std::uint8_t>(c));
  return packet;
}

void BM_MatchDecodeAppend(benchmark::State& state) {
  const std::vector<std::uint8_t> packet = TracePacket();
  TPacketMatcher matcher;
  T2Dview profile;
  for (auto _ : state) {
    for (const TPacket& p : matcher.Feed(packet, 0)) profile.AppendTrace(*DecodeTrace(p.payload, 1));
    if (profile.NumTraces() >= 2000) profile.LoadFromFile("");  // keep memory bounded
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * packet.size()));
  state.counters["traces/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchDecodeAppend);

// Traces from the simulated unit without a baud limit into one profile, each drawn as a column of bytes.
void BM_SimulatedRun(benchmark::State& state) {
  std::int64_t traces = 0;
  for (auto _ : state) {
    std::int64_t now = 0;
    THeadlessAcquisition window;
    CommitGainCurve(window.Profile().Settings(), false);
    std::vector<std::uint8_t> column;
    window.OnNewTrace = [&](const T2Dview& profile) {
      const int n = profile.Settings().LongTrace();
      column.resize(static_cast<std::size_t>(n));
      const std::int16_t* last = profile.RawData().data() + profile.RawData().size() - n;
      for (int i = 0; i < n; ++i) column[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((last[i] >> 8) + 128);
      benchmark::DoNotOptimize(column.data());
    };
    TSimulatorPort port(ParseUnitOptions("request-interval=0"), [&] { return now; });
    TControlLink link(port, [&] { return now; });
    TAcquisitionModes modes(link, window);
    port.SetLinkOpen(true);
    modes.Toggle(TAcquisitionMode::Run);
    while (window.Profile().NumTraces() < 2000) {
      if (!port.Pump()) ++now;
      link.Poll();
    }
    traces += window.Profile().NumTraces();
  }
  state.counters["traces/s"] = benchmark::Counter(static_cast<double>(traces), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatedRun)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorvane

BENCHMARK_MAIN();
