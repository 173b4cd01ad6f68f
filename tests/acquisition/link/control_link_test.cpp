/*
 * Exercises the control link against a fake port and a fake host. Bytes delivered through the port
 * become packets that the link answers, and the host decides whether requests are answered and
 * collects decoded traces and warnings. A hand-shake sends a data command, then a table command
 * after the gain acknowledgement, then "start" after the mask acknowledgement. A manual clock
 * drives the acknowledgement timeout that Poll checks. Later tests cover the port's open and close
 * order, its transmit-buffer limit, CTS pulses, device loss, the traffic log and the log's path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "acquisition/link/control_link.h"
#include "acquisition/link/gain_curve.h"
#include "acquisition/link/link_commands.h"
#include "acquisition/link/trace_decoder.h"
#include "fake_link_port.h"

namespace dorvane {
namespace {

using test::TFakeLinkPort;
using test::TManualClock;

class TFakeHost final : public ILinkHost {
 public:
  // Commits the gain curve of the default settings, so the commands encoded from ActiveSettings
  // come from a committed curve.
  TFakeHost() { CommitGainCurve(settings, false); }
  bool AnswersRequests() const override { return answers; }
  bool PreviewSwitchedOn() const override { return preview; }
  const TSettingData* ActiveSettings() const override { return &settings; }
  void TraceReceived(std::vector<std::int16_t> samples) override { traces.push_back(std::move(samples)); }
  // Records the English text first and then runs onWarn, so code in onWarn stands for events that
  // arrive while the warning box is shown.
  void Warn(const TUserText& text) override {
    warnings.push_back(text.English());
    if (onWarn) onWarn();
  }

  bool answers = false;
  bool preview = false;
  TSettingData settings;
  std::vector<std::vector<std::int16_t>> traces;
  std::vector<std::string> warnings;
  std::function<void()> onWarn;  // the box is open until this returns
};

class ControlLinkTest : public ::testing::Test {
 protected:
  ControlLinkTest() {
    link.SetHost(&host);
    port.SetLinkOpen(true);
    // Opening the port writes "wait" (see the traffic-log test), so it is discarded before any
    // test looks at what the link wrote.
    port.TakeWritten();
  }
  // Runs the whole hand-shake after a request and returns what was sent, as command words.
  std::string HandShake() {
    std::string words;
    port.Receive("request");
    // Only the command words are kept: the first 4 bytes of the data command are "data" and the
    // first 5 of the table command are "table". The dots in the gain acknowledgement show that its
    // body is not checked.
    words += port.TakeWritten().substr(0, 4);
    port.Receive("OKM..IAN");
    words += "," + port.TakeWritten().substr(0, 5);
    port.Receive("OKSHOOT");
    words += "," + port.TakeWritten();
    return words;
  }

  TManualClock clock;
  TFakeLinkPort port{clock};
  TControlLink link{port, clock.Function()};
  TFakeHost host;
};

TEST_F(ControlLinkTest, RequestIsNotAnsweredWhileNobodyWantsTraces) {
  // Neither answers nor preview is set, so a request starts nothing.
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "");
}

TEST_F(ControlLinkTest, HandShakeEndsInAShot) {
  host.answers = true;
  EXPECT_EQ(HandShake(), "data,table,start");
  EXPECT_TRUE(link.DataAccepted());
  EXPECT_TRUE(link.TableAccepted());
  // Both acknowledgements are now held, so a request is answered with "start" alone, without
  // resending the tables.
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "start");
}

TEST_F(ControlLinkTest, TablesSentAreThoseOfTheActiveProfile) {
  host.answers = true;
  port.Receive("request");
  const std::string data = port.TakeWritten();
  const TBytes expected = EncodeDataCommand(host.settings);
  EXPECT_EQ(data, std::string(expected.begin(), expected.end()));
  // A gain acknowledgement in small letters is accepted too.
  port.Receive("okmian");
  const std::string table = port.TakeWritten();
  const TBytes expectedTable = EncodeTableCommand(host.settings);
  EXPECT_EQ(table, std::string(expectedTable.begin(), expectedTable.end()));
}

TEST_F(ControlLinkTest, GreetingClearsTheFlags) {
  host.answers = true;
  HandShake();
  // The greeting clears both flags, so the next request starts again from the data command.
  port.Receive("KESTRELBRIDGE V1.0");
  EXPECT_FALSE(link.DataAccepted());
  EXPECT_FALSE(link.TableAccepted());
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
}

TEST_F(ControlLinkTest, PreviewNeedsOnlyTheMask) {
  // With preview on and answers off, a request still starts the hand-shake, and the mask
  // acknowledgement leads to "start".
  host.preview = true;
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
  port.Receive("OKMIAN");
  port.TakeWritten();
  port.Receive("OKSHOOT");
  EXPECT_EQ(port.TakeWritten(), "start");
}

// A unit that never acknowledges: each table gets one box about 6.2 s later, nothing is resent while the
// acknowledgement is awaited, and the first request after the box starts the hand-shake again.
TEST_F(ControlLinkTest, SilentUnitGetsOneBoxPerTableAndTheNextRequestTriesAgain) {
  host.answers = true;
  std::vector<std::int64_t> tablesAt;
  std::vector<std::int64_t> boxesAt;
  host.onWarn = [&] { boxesAt.push_back(clock.nowMs); };
  for (clock.nowMs = 0; clock.nowMs <= 20'000; clock.nowMs += 100) {
    // Requests come every 500 ms and Poll runs every 100 ms. Data sent at 0 gets its box at 6200,
    // the next request at 6500 sends data again, and the box for that comes at 12700, and so on.
    // The box for the data sent at 19500 would come at 25700, after the loop ends.
    if (clock.nowMs % 500 == 0) port.Receive("request");
    link.Poll();
    if (port.TakeWritten().substr(0, 4) == "data") tablesAt.push_back(clock.nowMs);
  }
  EXPECT_EQ(tablesAt, (std::vector<std::int64_t>{0, 6500, 13000, 19500}));
  EXPECT_EQ(boxesAt, (std::vector<std::int64_t>{6200, 12700, 19200}));
  EXPECT_EQ(host.warnings, std::vector<std::string>(3, "I am tired to wait"));
}

// While the box waits for the operator the event loop keeps running: requests then start nothing, so
// boxes never pile up; the next request after OK does.
TEST_F(ControlLinkTest, RequestsWhileTheBoxIsOpenStartNoHandShake) {
  host.answers = true;
  std::string sentWhileOpen;
  // Models 100 requests over 20 s while the box is open: nothing may be written, and no second box
  // may appear.
  host.onWarn = [&] {
    for (int i = 0; i < 100; ++i) {
      clock.nowMs += 200;
      port.Receive("request");
      link.Poll();
    }
    sentWhileOpen = port.TakeWritten();
  };
  port.Receive("request");
  port.TakeWritten();
  // Polling up to 6200 ms reaches the acknowledgement timeout and opens the one box.
  for (clock.nowMs = 0; clock.nowMs <= 6200; clock.nowMs += 200) link.Poll();
  EXPECT_EQ(host.warnings.size(), 1u);
  EXPECT_EQ(sentWhileOpen, "");
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
}

TEST_F(ControlLinkTest, TableTooLargeForTheTransmitBufferFailsOnce) {
  host.answers = true;
  std::vector<std::string> errors;
  port.OnError = [&](const TUserText& text) { errors.push_back(text.English()); };
  // With 31,000 bytes pending, only 1000 more fit (see TransmitBufferLimit), so the 1533-byte data
  // command is refused. The second request must not report a second error.
  port.pending = 31'000;
  port.Receive("request");
  port.Receive("request");
  EXPECT_EQ(errors, std::vector<std::string>{"The transmit buffer of port fake is full: 1533 bytes for the control unit were not sent"});
  EXPECT_EQ(port.TakeWritten(), "");
}

TEST_F(ControlLinkTest, MissingMaskAcknowledgementAlsoTimesOut) {
  host.answers = true;
  port.Receive("request");
  // The gain acknowledgement arrives, but the mask acknowledgement never does; this wait times out
  // after the same 6.2 s.
  port.Receive("OKMIAN");
  for (clock.nowMs = 0; clock.nowMs <= 6200; clock.nowMs += 200) link.Poll();
  EXPECT_EQ(host.warnings.size(), 1u);
  port.TakeWritten();
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
}

TEST_F(ControlLinkTest, TracesAreDecodedWithTheProfileStacking) {
  // The profile stacks 2 traces, and the payload is encoded with the same 2, so decoding with the
  // profile's value must give back the samples.
  host.settings.SetSum(2);
  const std::vector<std::int16_t> samples = {5, -7, 300};
  const auto payload = EncodeTracePayload(samples, 2);
  // The leading 'x' is garbage before the start word and must be skipped.
  std::vector<std::uint8_t> stream = {'x', 'r', 'e', 'a', 'd', 'y'};
  stream.insert(stream.end(), payload.begin(), payload.end());
  for (char c : std::string("finish")) stream.push_back(static_cast<std::uint8_t>(c));
  // A packet split over many reads still arrives whole.
  for (std::size_t i = 0; i < stream.size(); i += 3)
    port.Receive(std::vector<std::uint8_t>(stream.begin() + i, stream.begin() + std::min(stream.size(), i + 3)));
  ASSERT_EQ(host.traces.size(), 1u);
  EXPECT_EQ(host.traces[0], samples);
}

TEST_F(ControlLinkTest, WrongCountIsDroppedSilently) {
  std::vector<std::uint8_t> payload = EncodeTracePayload(std::vector<std::int16_t>(10, 1), 1);
  // Flipping the low bit of the first payload byte makes the count disagree with the data, so the
  // trace is counted as dropped and no warning is shown.
  payload[0] ^= 1;
  std::vector<std::uint8_t> stream = {'r', 'e', 'a', 'd', 'y'};
  stream.insert(stream.end(), payload.begin(), payload.end());
  for (char c : std::string("finish")) stream.push_back(static_cast<std::uint8_t>(c));
  port.Receive(stream);
  EXPECT_TRUE(host.traces.empty());
  EXPECT_EQ(link.DroppedTraces(), 1);
  EXPECT_TRUE(host.warnings.empty());
}

TEST(LinkPort, OpeningAndClosingSequence) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  port.SetLinkOpen(true);
  // Opening goes through the device open, the "wait" write, RTS, DTR and the pulse watch. Closing
  // goes through them in the reverse order, with a drain before the lines are lowered. Writing
  // after the close throws.
  EXPECT_EQ(port.calls, (std::vector<std::string>{"open", "write wait", "rts+", "dtr+", "watch"}));
  port.calls.clear();
  port.SetLinkOpen(false);
  EXPECT_EQ(port.calls, (std::vector<std::string>{"unwatch", "drain", "rts-", "dtr-", "close"}));
  EXPECT_THROW(port.Write(BytesOf("start")), TLinkError);
}

TEST(LinkPort, FailedOpenLeavesTheLinkClosed) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  port.failOpen = true;
  // A throwing OpenDevice propagates as TLinkError, and the port stays closed.
  EXPECT_THROW(port.SetLinkOpen(true), TLinkError);
  EXPECT_FALSE(port.IsOpen());
}

TEST(LinkPort, TransmitBufferLimit) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  port.SetLinkOpen(true);
  // 31,000 pending plus 1000 is accepted, and plus 1001 is refused, so 32,000 pending bytes is the
  // limit.
  port.pending = 31'000;
  EXPECT_NO_THROW(port.Write(TBytes(1000, 0)));
  EXPECT_THROW(port.Write(TBytes(1001, 0)), TLinkError);
}

TEST(LinkPort, OnlyAssertedCtsIsAPulse) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  int pulses = 0;
  port.OnPulse = [&] { ++pulses; };
  // A CTS change while closed is ignored. After opening, true, false, true counts only the two
  // asserted edges, giving 2.
  port.SetCts(true);  // closed: nothing
  port.SetLinkOpen(true);
  port.SetCts(true);
  port.SetCts(false);
  port.SetCts(true);
  EXPECT_EQ(pulses, 2);
}

TEST(LinkPort, VanishedDeviceClosesTheLinkAndTellsWhy) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  std::string lost;
  port.OnLost = [&](const TUserText& reason) { lost = reason.English(); };
  port.SetLinkOpen(true);
  port.Vanish();
  EXPECT_FALSE(port.IsOpen());
  EXPECT_EQ(lost, "Port fake went away (unplugged or switched off)");
}

TEST(LinkPort, TrafficLogIsAppendedOnClose) {
  // The process id keeps the file name apart from other test runs, and the file is removed first
  // so the text holds only these two rounds.
  const auto path = std::filesystem::temp_directory_path() / ("dorvane_link_log_" + std::to_string(::getpid()) + ".log");
  std::filesystem::remove(path);
  TManualClock clock;
  TFakeLinkPort port(clock);
  port.SetLogFileName(path.string());
  for (int round = 0; round < 2; ++round) {
    // Logging is switched on again in each round because closing the link switches it off (checked
    // below).
    port.Log().SetLogging(true);
    port.SetLinkOpen(true);
    clock.nowMs = 1234;
    port.Receive("request");
    port.SetLinkOpen(false);
    EXPECT_FALSE(port.Log().Logging());
  }
  std::ifstream in(path);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(path);
  // Each line has seconds with milliseconds, the direction, the bytes in hex and the text between
  // bars. The clock stays at 1234 ms from round one, so the second "wait" is stamped 1.234, and
  // both rounds are appended to the one file.
  const std::string wait = " Tx 77 61 69 74 |wait|\n";
  const std::string request = "1.234 Rx 72 65 71 75 65 73 74 |request|\n";
  EXPECT_EQ(text, "0.000" + wait + request + "1.234" + wait + request);
}

TEST(LinkPort, LogThatCannotBeWrittenIsToldOnceNamingTheFile) {
  TManualClock clock;
  TFakeLinkPort port(clock);
  const std::string path = "/nonexistent-dorvane-folder/dorvane2.log";
  port.SetLogFileName(path);
  std::vector<std::string> errors;
  port.OnError = [&](const TUserText& text) { errors.push_back(text.English()); };
  port.Log().SetLogging(true);
  for (int round = 0; round < 2; ++round) {
    // Two open and close rounds with an unwritable log must report the failure only once, naming
    // the path, and still close the port.
    port.SetLinkOpen(true);
    port.Receive("request");
    port.SetLinkOpen(false);
  }
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_TRUE(errors[0].starts_with("The traffic log " + path + " could not be written (")) << errors[0];
  EXPECT_FALSE(port.IsOpen());
}

TEST(TrafficLog, PathIsTheProgramsWithOnlyTheFileNameInLowerCase) {
  // The log goes next to the program: the file name is lower-cased and its extension is replaced
  // by ".log".
  EXPECT_EQ(TrafficLogPath("/opt/Dorvane/Dorvane2"), "/opt/Dorvane/dorvane2.log");
  EXPECT_EQ(TrafficLogPath("/x/Field Kit/Zarn.EXE"), "/x/Field Kit/zarn.log");
}

}  // namespace
}  // namespace dorvane
