/*
 * Checks the simulated control unit on its own and then together with the PC side's link and
 * acquisition modes. UnitTest drives one unit by hand: Send hands it bytes at the current clock,
 * and Step moves the clock, advances the unit and returns everything it printed. InProcess wires a
 * TSimulatorPort, a TControlLink and TAcquisitionModes around a headless window, all reading the
 * fixture's `now`. RunUntil alternates pumping the port and polling the link, jumping the clock
 * toward the unit's next event, so minutes of acquisition run without real waiting. The traces the
 * window receives are compared with the ones the unit records as sent.
 */
#include <gtest/gtest.h>

#include "acquisition/link/gain_curve.h"
#include "acquisition/link/headless_acquisition.h"
#include "acquisition/link/link_commands.h"
#include "acquisition/link/packet_matcher.h"
#include "acquisition/link/trace_decoder.h"
#include "simulator/simulator_port.h"

namespace dorvane {
namespace {

std::string Text(const std::vector<std::vector<std::uint8_t>>& reads) {
  std::string text;
  for (const auto& read : reads) text.append(read.begin(), read.end());
  return text;
}

struct UnitTest : ::testing::Test {
  // The gain curve is committed once here, before any test encodes tables from `settings`.
  UnitTest() { CommitGainCurve(settings, false); }
  void Send(const TBytes& bytes) { unit.Receive(bytes, now); }
  std::string Step(std::int64_t ms) {
    now += ms;
    unit.Advance(now);
    return Text(unit.TakeOutput());
  }
  std::int64_t now = 0;
  TSettingData settings;
  TSimulatedUnit unit{TUnitOptions{}};
};

TEST_F(UnitTest, GreetsOnWaitThenRequests) {
  EXPECT_EQ(Step(1000), "");  // silent until the link opens
  Send(BytesOf("wait"));
  EXPECT_EQ(Step(0), "Kestrelbridge V1.0");
  // The first request follows the greeting after 90 ms. With no answer, the next one comes 500 ms
  // later: 499 ms of silence, then one more millisecond.
  EXPECT_EQ(Step(90), "request");
  EXPECT_EQ(Step(499), "");
  EXPECT_EQ(Step(1), "request");  // nobody answered
}

TEST_F(UnitTest, AcknowledgesWellFormedTablesAndShootsByThem) {
  settings.SetSum(3);
  Send(BytesOf("wait"));
  Step(0);
  Send(EncodeDataCommand(settings));
  EXPECT_EQ(Step(0), "OKM-IAN");
  EXPECT_EQ(unit.Sum(), 3);
  EXPECT_EQ(unit.Span(), 5);
  Send(EncodeTableCommand(settings));
  EXPECT_EQ(Step(0), "OKSH-OOT");
  Send(BytesOf("start"));
  const std::string out = Step(0);
  TPacketMatcher matcher;
  const auto packets = matcher.Feed(std::vector<std::uint8_t>(out.begin(), out.end()), now);
  ASSERT_EQ(packets.size(), 1u);
  // The trace is decoded with the same sum of 3 the data table set.
  const auto trace = DecodeTrace(packets[0].payload, 3);
  ASSERT_TRUE(trace);
  // Each trace carries 509 samples.
  EXPECT_EQ(trace->size(), 509u);
  ASSERT_EQ(unit.SentTraces().size(), 1u);
  EXPECT_EQ(*trace, unit.SentTraces()[0]);
}

// The largest amplitude of the first trace shot with the gain code `gain` everywhere.
int PeakWithGain(int gain) {
  TSettingData settings;
  // Two points at positions 0 and 1020 with the same code make the gain flat along the whole
  // trace.
  settings.GainPoints().Put(0, TDot{0, gain});
  settings.GainPoints().Put(1, TDot{1020, gain});
  CommitGainCurve(settings, false);
  TSimulatedUnit unit;
  for (const TBytes& command : {BytesOf("wait"), EncodeDataCommand(settings), EncodeTableCommand(settings), BytesOf("start")})
    unit.Receive(command, 0);
  unit.Advance(0);
  int peak = 0;
  for (std::int16_t s : unit.SentTraces().at(0)) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

TEST(SimulatedUnit, GainCodesAmplify) {
  const int low = PeakWithGain(100), high = PeakWithGain(300);
  EXPECT_GT(high, 2 * low);  // 10.4 dB more
  EXPECT_LE(high, 511);      // one sweep stays within the converter's range
}

TEST_F(UnitTest, MalformedTablesAreNotAcknowledged) {
  Send(BytesOf("wait"));
  Step(0);
  TBytes data = BytesOf("data");
  data.insert(data.end(), {2, 0});
  AppendGainEntry(data, 100, 5, 10);
  AppendGainEntry(data, 100, 6, 12);  // another survey window inside one table
  Send(data);
  EXPECT_EQ(Step(0), "");
  TBytes table = EncodeTableCommand(settings);
  Send(table);  // no gain table held yet
  EXPECT_EQ(Step(0), "");
  Send(EncodeDataCommand(settings));
  Step(0);
  // A table that was acknowledged before is refused once its byte at index 5 is changed, even
  // though a gain table is now held.
  table[5] = 127;
  Send(table);
  EXPECT_EQ(Step(0), "");
}

TEST_F(UnitTest, StartWithoutTablesShootsNothing) {
  Send(BytesOf("wait"));
  Step(0);
  Send(BytesOf("start"));
  EXPECT_EQ(Step(0), "");
}

TEST(UnitOptions, Parse) {
  // Options are comma-separated key=value pairs. An unknown key or a value that is not a number
  // throws std::invalid_argument.
  const TUnitOptions options = ParseUnitOptions("speed=2.5,wheel=0.05,drop-ack=3,split=7");
  EXPECT_DOUBLE_EQ(options.speedMetresPerSecond, 2.5);
  EXPECT_DOUBLE_EQ(options.pulseSpacingMetres, 0.05);
  EXPECT_EQ(options.dropAckEvery, 3);
  EXPECT_EQ(options.splitBytes, 7);
  EXPECT_THROW(ParseUnitOptions("colour=red"), std::invalid_argument);
  EXPECT_THROW(ParseUnitOptions("speed=fast"), std::invalid_argument);
  EXPECT_TRUE(IsSimulatorPortName("sim"));
  EXPECT_TRUE(IsSimulatorPortName("sim:speed=1"));
  // Only "sim" itself, or "sim" followed by a colon and options, names the simulator; a device
  // path that contains "sim" does not.
  EXPECT_FALSE(IsSimulatorPortName("/dev/simx"));
}

// The PC's link and modes against the in-process unit, on a clock that jumps to the next event.
class InProcess : public ::testing::Test {
 protected:
  void Start(const std::string& portName, TAcquisitionMode mode) {
    // Port and link read the same fixture clock, so time moves only when RunUntil changes `now`.
    port = std::make_unique<TSimulatorPort>(SimulatorOptionsOf(portName), [this] { return now; });
    link = std::make_unique<TControlLink>(*port, [this] { return now; });
    // `modes` is declared after `link` and `port`, so it is destroyed first, before the objects it
    // holds references to.
    modes = std::make_unique<TAcquisitionModes>(*link, window);
    CommitGainCurve(window.Profile().Settings(), false);
    modes->SetOdometer(100, 2);
    port->SetLinkOpen(true);
    modes->Toggle(mode);
    // As zarn acquire does: the mode ends with the trace that completes the count.
    window.OnNewTrace = [this](const T2Dview& profile) {
      ++drawn;
      // Disengaging on the trace that reaches the count is what leaves Mode() at None afterwards.
      if (profile.NumTraces() >= wanted) modes->Disengage();
    };
  }
  void RunUntil(int traces, std::int64_t limitMs) {
    wanted = traces;
    while (window.Profile().NumTraces() < traces && now < limitMs) {
      // When the pump moves nothing, the clock jumps to the unit's next event but at most 50 ms
      // ahead. With no event, or one not later than now, it moves 50 ms. For example, now=1000
      // with the next event at 1020 gives 1020; with the next event at 3000 it gives 1050.
      if (!port->Pump()) {
        const auto next = port->Unit().NextEventMs();
        now = next && *next > now ? std::min(*next, now + 50) : now + 50;
      }
      link->Poll();
    }
  }
  std::vector<std::vector<std::int16_t>> ProfileTraces() {
    std::vector<std::vector<std::int16_t>> traces;
    const T2Dview& p = window.Profile();
    const int n = p.Settings().LongTrace();
    for (int t = 0; t < p.NumTraces(); ++t)
      traces.emplace_back(p.RawData().begin() + t * n, p.RawData().begin() + (t + 1) * n);
    return traces;
  }

  std::int64_t now = 0;
  int wanted = 0;
  int drawn = 0;
  THeadlessAcquisition window;
  std::unique_ptr<TSimulatorPort> port;
  std::unique_ptr<TControlLink> link;
  std::unique_ptr<TAcquisitionModes> modes;
};

TEST_F(InProcess, RunReceivesEveryTraceTheUnitSent) {
  Start("sim", TAcquisitionMode::Run);
  RunUntil(300, 600'000);
  EXPECT_EQ(modes->Mode(), TAcquisitionMode::None);
  ASSERT_EQ(window.Profile().NumTraces(), 300);
  const auto& sent = port->Unit().SentTraces();
  const auto received = ProfileTraces();
  // The unit may have shot more than the window kept when the mode stopped; the kept traces must
  // equal the first ones sent, in order.
  ASSERT_GE(sent.size(), received.size());
  EXPECT_TRUE(std::equal(received.begin(), received.end(), sent.begin()));
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(InProcess, GarbageSplitReadsAndBadCountsLoseOnlyTheBadTraces) {
  Start("sim:garbage=3,split=5,corrupt-count=4,request-interval=0", TAcquisitionMode::Run);
  RunUntil(100, 600'000);
  ASSERT_EQ(window.Profile().NumTraces(), 100);
  // Traces the unit shot but left out of SentTraces are the damaged ones, and the link must drop
  // exactly that many.
  EXPECT_EQ(link->DroppedTraces(), port->Unit().TracesShot() - static_cast<int>(port->Unit().SentTraces().size()));
  const auto received = ProfileTraces();
  EXPECT_TRUE(std::equal(received.begin(), received.end(), port->Unit().SentTraces().begin()));
}

// Each table gets one box; the unit's next request after it starts the hand-shake again.
TEST_F(InProcess, DroppedAcknowledgementsGiveOneWarningPerTable) {
  Start("sim:drop-ack=1", TAcquisitionMode::Run);
  RunUntil(1, 60'000);
  // Nine unanswered tables in 60 s of simulated time, one warning each, and no trace at all.
  EXPECT_EQ(window.warnings, std::vector<std::string>(9, "I am tired to wait"));
  EXPECT_EQ(window.Profile().NumTraces(), 0);
}

TEST_F(InProcess, DelayedAcknowledgementStillCompletesTheHandShake) {
  Start("sim:delay-ack=3000", TAcquisitionMode::Step);
  RunUntil(1, 60'000);
  EXPECT_EQ(window.Profile().NumTraces(), 1);
  EXPECT_EQ(modes->Mode(), TAcquisitionMode::None);
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(InProcess, WheelTakesOneTracePerGroupOfPulses) {
  Start("sim:wheel=0.05,speed=1", TAcquisitionMode::Wheel);
  RunUntil(20, 60'000);
  ASSERT_EQ(window.Profile().NumTraces(), 20);
  EXPECT_EQ(window.Profile().Settings().StepofWheell(), 200);
  // 2 pulses of 5 cm per trace at 1 m/s: about one trace every 100 ms
  EXPECT_NEAR(static_cast<double>(now), 20 * 100, 250);
}

TEST_F(InProcess, MarkerPressesDuringRunMarkTraces) {
  Start("sim:marker-every=1000", TAcquisitionMode::Run);
  RunUntil(60, 600'000);
  EXPECT_GE(window.Profile().Settings().Markers().Count(), 4);
}

TEST_F(InProcess, ThousandsOfTracesWithoutLoss) {
  Start("sim:request-interval=0", TAcquisitionMode::Run);
  // The limit is six million ms of simulated time, not wall time.
  RunUntil(5000, 6'000'000);
  EXPECT_EQ(window.Profile().NumTraces(), 5000);
  // OnNewTrace runs once for each trace, with none skipped or repeated.
  EXPECT_EQ(drawn, 5000);
  EXPECT_EQ(link->DroppedTraces(), 0);
}

}  // namespace
}  // namespace dorvane
