/*
 * Unit tests of TAcquisitionModes driving a TControlLink over a fake port with a manual clock.
 * They cover Step, Run and Run by Wheel, the rules for toggling them, markers from CTS pulses and
 * Esc, refused trace lengths, and traces with no mode. They also cover wheel pulse groups, the
 * repeated late trace, journaling, a lost port and a silent unit. The fixture plays the unit's
 * side with Receive and SetCts, and reads what the program sent with TakeWritten. Its members are
 * declared in dependency order: port, link and modes each use members declared before them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "acquisition/link/acquisition_modes.h"
#include "acquisition/link/gain_curve.h"
#include "acquisition/link/trace_decoder.h"
#include "fake_link_port.h"

namespace dorvane {
namespace {

using test::TFakeLinkPort;
using test::TManualClock;

// A target that counts ShowNewTrace calls and records each Rerender as grey or nothing, followed
// by +chain or -chain.
class TFakeTarget final : public IAcquisitionTarget {
 public:
  explicit TFakeTarget(bool isNew = true) {
    // A gain curve is committed first. isNew defaults to true, the case in which the first test
    // expects Step to load the tables.
    CommitGainCurve(profile.Settings(), false);
    profile.Settings().SetIsNew(isNew);
  }
  T2Dview& Profile() override { return profile; }
  TWindowAcquisitionState& AcquisitionState() override { return state; }
  void ShowNewTrace() override { ++shown; }
  void Rerender(bool grey, bool chain) override {
    renders.push_back(std::string(grey ? "grey" : "") + (chain ? "+chain" : "-chain"));
  }
  T2Dview profile;
  TWindowAcquisitionState state;
  int shown = 0;
  std::vector<std::string> renders;
};

// A window that records preview calls, mode changes, windowing switches and English warnings.
// PreviewSwitchedOn is always false.
class TFakeWindow final : public IAcquisitionWindow {
 public:
  IAcquisitionTarget* ActiveTarget() override { return active; }
  bool PreviewShown() const override { return previewShown; }
  bool PreviewSwitchedOn() const override { return false; }
  void PreviewTrace(std::span<const std::int16_t> samples) override { ++previewed; }
  void ModesChanged() override { ++changes; }
  void EnableWindowing(bool enabled) override { windowing.push_back(enabled); }
  void Warn(const TUserText& text) override { warnings.push_back(text.English()); }
  IAcquisitionTarget* active = nullptr;
  bool previewShown = false;
  int previewed = 0;
  int changes = 0;
  std::vector<bool> windowing;
  std::vector<std::string> warnings;
};

class ModesTest : public ::testing::Test {
 protected:
  ModesTest() {
    window.active = &target;
    // The link is opened and its opening output thrown away, so each test reads only what its own
    // steps send.
    port.SetLinkOpen(true);
    port.TakeWritten();
  }
  void SendTrace(const std::vector<std::int16_t>& samples) {
    // One trace as the unit frames it, delivered in one Receive: ready, the encoded payload, then
    // finish.
    std::vector<std::uint8_t> stream = {'r', 'e', 'a', 'd', 'y'};
    const auto payload = EncodeTracePayload(samples, 1);
    stream.insert(stream.end(), payload.begin(), payload.end());
    for (char c : std::string("finish")) stream.push_back(static_cast<std::uint8_t>(c));
    port.Receive(stream);
  }
  void LoadTables() {
    // Asks for the tables and acknowledges both, OKMIAN then OKSHOOT, discarding the data and
    // table sent, so the next write seen is a start.
    link.RequestTables();
    port.Receive("OKMIAN");
    port.Receive("OKSHOOT");
    port.TakeWritten();
  }
  // 509 samples, the length the profile takes from its first trace. Equal values make each trace
  // easy to tell apart in RawData.
  std::vector<std::int16_t> Trace(std::int16_t value) { return std::vector<std::int16_t>(509, value); }
  // Run by Wheel gets trace 4; the next trace asked for does not come, and the next pulse repeats trace 4.
  void RepeatALateWheelTrace() {
    // Step 100 with one pulse per trace, so every pulse asks for a trace.
    modes.SetOdometer(100, 1);
    modes.Toggle(TAcquisitionMode::Wheel);
    LoadTables();
    port.SetCts(true);
    SendTrace(Trace(4));
    port.SetCts(true);  // asks for the second trace, which does not come
    port.TakeWritten();
    port.SetCts(true);
  }

  TManualClock clock;
  TFakeLinkPort port{clock};
  TControlLink link{port, clock.Function()};
  TFakeWindow window;
  TFakeTarget target;
  TAcquisitionModes modes{link, window};
};

TEST_F(ModesTest, StepOnANewProfileLoadsTheTablesAndEndsWithItsTrace) {
  modes.Toggle(TAcquisitionMode::Step);
  EXPECT_TRUE(modes.Engaged(TAcquisitionMode::Step));
  EXPECT_FALSE(modes.ModeEnabled(TAcquisitionMode::Run));
  EXPECT_FALSE(modes.ModeEnabled(TAcquisitionMode::Wheel));
  // The request is answered with the gain data, OKMIAN with the table, and OKSHOOT with start. The
  // one trace then ends Step, and the profile takes its length, 509.
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
  port.Receive("OKMIAN");
  EXPECT_EQ(port.TakeWritten().substr(0, 5), "table");
  port.Receive("OKSHOOT");
  EXPECT_EQ(port.TakeWritten(), "start");
  SendTrace(Trace(7));
  EXPECT_EQ(target.profile.NumTraces(), 1);
  EXPECT_EQ(target.profile.Settings().LongTrace(), 509);
  EXPECT_EQ(modes.Mode(), TAcquisitionMode::None);
  EXPECT_TRUE(modes.ModeEnabled(TAcquisitionMode::Run));
  EXPECT_EQ(target.renders, (std::vector<std::string>{"grey+chain", "+chain"}));
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "");  // idle: the unit is not answered
}

TEST_F(ModesTest, ToggleRules) {
  // For each engaged mode: which modes may still be toggled, and whether closing is refused. Only
  // Run and Wheel refuse it.
  struct {
    TAcquisitionMode engaged;
    bool step, run, wheel, refusesClose;
  } cases[] = {
      {TAcquisitionMode::None, true, true, true, false},
      {TAcquisitionMode::Step, true, false, false, false},
      {TAcquisitionMode::Run, false, true, false, true},
      {TAcquisitionMode::Wheel, false, false, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.engaged));
    modes.Toggle(c.engaged);
    EXPECT_EQ(modes.ModeEnabled(TAcquisitionMode::Step), c.step);
    EXPECT_EQ(modes.ModeEnabled(TAcquisitionMode::Run), c.run);
    EXPECT_EQ(modes.ModeEnabled(TAcquisitionMode::Wheel), c.wheel);
    EXPECT_EQ(modes.RefusesClose(), c.refusesClose);
    modes.Toggle(c.engaged);  // the same command again ends the mode
    EXPECT_EQ(modes.Mode(), TAcquisitionMode::None);
  }
}

TEST_F(ModesTest, NoModeWithoutAnActiveProfileWindow) {
  // Without an active target, Toggle leaves the mode at None.
  window.active = nullptr;
  modes.Toggle(TAcquisitionMode::Run);
  EXPECT_EQ(modes.Mode(), TAcquisitionMode::None);
}

TEST_F(ModesTest, RunAcquiresEveryTraceAndRerendersWithChainAtTheEnd) {
  modes.Toggle(TAcquisitionMode::Run);
  LoadTables();
  for (int i = 0; i < 5; ++i) {
    // Under Run, each request from the unit is answered at once with start.
    port.Receive("request");
    EXPECT_EQ(port.TakeWritten(), "start");
    SendTrace(Trace(static_cast<std::int16_t>(i)));
  }
  EXPECT_EQ(target.profile.NumTraces(), 5);
  EXPECT_EQ(target.shown, 5);
  EXPECT_TRUE(target.profile.DataChanged());
  modes.Toggle(TAcquisitionMode::Run);
  // Run's first rerender is grey and leaves out the chain; the one after the toggle is full and
  // applies the chain. Windowing is off while Run lasts.
  EXPECT_EQ(target.renders, (std::vector<std::string>{"grey-chain", "+chain"}));
  EXPECT_EQ(window.windowing, (std::vector<bool>{false, true}));
}

TEST_F(ModesTest, PulseDuringRunMarksTheNextTrace) {
  // Markers at 100 and 200 exist. The pulse after trace 1 marks the next trace appended, index 1,
  // at 200 + 100 = 300, and the request is cleared.
  modes.SetOdometer(100, 1);
  target.profile.Settings().Markers().AddMarker(0, 100, "", 0);
  target.profile.Settings().Markers().AddMarker(0, 200, "", 0);
  modes.Toggle(TAcquisitionMode::Run);
  SendTrace(Trace(1));
  port.SetCts(true);
  SendTrace(Trace(2));
  SendTrace(Trace(3));
  const TTopoData& markers = target.profile.Settings().Markers();
  ASSERT_EQ(markers.Count(), 3);
  EXPECT_EQ(markers.GetTrace(2), 1);
  EXPECT_EQ(markers.GetShiftHor(2), 300);
  EXPECT_FALSE(target.state.markerRequested);
}

TEST_F(ModesTest, TraceOfAnotherLengthIsNotMixedIntoTheProfile) {
  modes.Toggle(TAcquisitionMode::Run);
  SendTrace(Trace(1));
  // A 300-sample trace after 509-sample ones is counted as refused and is not appended.
  SendTrace(std::vector<std::int16_t>(300, 2));
  SendTrace(Trace(3));
  EXPECT_EQ(target.profile.NumTraces(), 2);
  EXPECT_EQ(target.profile.Settings().LongTrace(), 509);
  EXPECT_EQ(modes.TracesRefused(), 1);
}

TEST_F(ModesTest, EscMarksTheNextTraceToo) {
  modes.Toggle(TAcquisitionMode::Step);
  modes.RequestMarker();
  SendTrace(Trace(1));
  EXPECT_EQ(target.profile.Settings().Markers().Count(), 1);
}

TEST_F(ModesTest, TraceWithoutModeGoesToThePreviewOrIsDropped) {
  // With no mode a trace goes nowhere unless the preview is shown, and it never reaches the
  // profile.
  SendTrace(Trace(1));
  EXPECT_EQ(window.previewed, 0);
  window.previewShown = true;
  SendTrace(Trace(1));
  EXPECT_EQ(window.previewed, 1);
  EXPECT_EQ(target.profile.NumTraces(), 0);
}

TEST_F(ModesTest, WheelAsksForOneTracePerGroupOfPulses) {
  // 250 per group of 3 pulses. The first pulse of each group sends start, so 7 pulses give S..S..S
  // and three traces, with a wheel step of 250 × 3 = 750.
  modes.SetOdometer(250, 3);
  modes.Toggle(TAcquisitionMode::Wheel);
  LoadTables();
  std::string sent;
  for (int pulse = 1; pulse <= 7; ++pulse) {
    port.SetCts(true);
    port.SetCts(false);
    sent += port.TakeWritten() == "start" ? "S" : ".";
    // A trace is sent only while one is pending, as the unit would after start.
    if (modes.WheelTracePending()) SendTrace(Trace(static_cast<std::int16_t>(pulse)));
  }
  EXPECT_EQ(sent, "S..S..S");
  EXPECT_EQ(target.profile.NumTraces(), 3);
  EXPECT_EQ(target.profile.Settings().StepofWheell(), 750);
}

TEST_F(ModesTest, WheelRequestIsAnsweredOnlyWhileATraceIsPending) {
  modes.SetOdometer(100, 1);
  modes.Toggle(TAcquisitionMode::Wheel);
  LoadTables();
  // Under Wheel, a request with no pending trace goes unanswered; after a pulse it is answered
  // with start.
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "");
  port.SetCts(true);
  EXPECT_EQ(port.TakeWritten(), "start");
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "start");
}

TEST_F(ModesTest, LateWheelTraceIsReplacedByACopyWithTheSound) {
  int sounds = 0;
  TProfileEnvironment::Current().playTraceSound = [&] { ++sounds; };
  RepeatALateWheelTrace();
  EXPECT_EQ(port.TakeWritten(), "");  // no shot for the pulse that repeats the trace
  EXPECT_EQ(target.profile.NumTraces(), 2);
  // Index 509 is the first sample of the second trace, a copy of trace 4; the sound played once.
  EXPECT_EQ(target.profile.RawData()[509], 4);
  EXPECT_EQ(sounds, 1);
  // The callback lives in the shared environment and captures a local, so it is reset before the
  // test ends.
  TProfileEnvironment::Current().playTraceSound = nullptr;
  SendTrace(Trace(5));  // the late trace is appended as the next one
  EXPECT_EQ(target.profile.NumTraces(), 3);
}

// The journal holds what the profile holds: every trace (a wheel trace repeated for a late one too) and
// the markers; a mode engaged again goes on in the same journal.
TEST_F(ModesTest, EveryAppendedTraceAndMarkerGoesToTheJournal) {
  // A folder unique to this process, cleared first.
  const auto folder = std::filesystem::temp_directory_path() / ("dorvane_modes_journal_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  modes.SetJournalFolder(folder.string());
  // After the repeat leaves two traces, Wheel ends, Run starts and Esc marks trace 5. That makes
  // three traces, one marker and one journal for the whole profile.
  RepeatALateWheelTrace();
  modes.Toggle(TAcquisitionMode::Wheel);
  modes.Toggle(TAcquisitionMode::Run);
  modes.RequestMarker();
  SendTrace(Trace(5));
  modes.Toggle(TAcquisitionMode::Run);
  ASSERT_EQ(target.profile.NumTraces(), 3);
  const auto journals = FindJournals(folder.string());
  ASSERT_EQ(journals.size(), 1u);
  const TJournalContent content = ReadAcquisitionJournal(journals[0]);
  EXPECT_EQ(content.samples, target.profile.RawData());
  TSettingData record;
  TMemoryStream image(content.settingsImage);
  ASSERT_TRUE(record.ReadHeader("", image).Loaded());
  EXPECT_EQ(record.Markers().TopoDataArray(), target.profile.Settings().Markers().TopoDataArray());
  EXPECT_EQ(record.Markers().Count(), 1);
  // RemoveJournal on the target's state deletes the file.
  RemoveJournal(target.state);
  EXPECT_TRUE(FindJournals(folder.string()).empty());
  std::filesystem::remove_all(folder);
}

// A journal that cannot be written is told once; acquisition goes on without it.
TEST_F(ModesTest, AJournalThatCannotBeWrittenIsToldOnceAndTracesStillCome) {
  const auto blocker = std::filesystem::temp_directory_path() / ("dorvane_modes_blocker_" + std::to_string(::getpid()));
  // A plain file where the journal folder's parent should be makes the folder impossible to
  // create.
  std::ofstream(blocker) << "a file where the folder should be";
  modes.SetJournalFolder((blocker / "journals").string());
  modes.Toggle(TAcquisitionMode::Run);
  for (int i = 0; i < 3; ++i) SendTrace(Trace(static_cast<std::int16_t>(i)));
  // All three traces still arrive, and there is a single warning mentioning the journal.
  EXPECT_EQ(target.profile.NumTraces(), 3);
  ASSERT_EQ(window.warnings.size(), 1u);
  EXPECT_NE(window.warnings[0].find("journal"), std::string::npos);
  std::filesystem::remove(blocker);
}

TEST_F(ModesTest, LeavingWheelDropsThePendingTrace) {
  // Two pulses per trace: one pulse leaves a trace pending. Leaving Wheel drops it, so a later
  // request gets no start.
  modes.SetOdometer(100, 2);
  modes.Toggle(TAcquisitionMode::Wheel);
  LoadTables();
  port.SetCts(true);
  EXPECT_TRUE(modes.WheelTracePending());
  modes.Toggle(TAcquisitionMode::Wheel);
  EXPECT_FALSE(modes.WheelTracePending());
  port.TakeWritten();
  port.Receive("request");
  EXPECT_EQ(port.TakeWritten(), "");
}

TEST_F(ModesTest, OdometerChangeRestartsThePulseCount) {
  // A partly used countdown is reset to the new pulses per trace, 4, both in the active window's
  // state and in the state given to new windows.
  target.state.wheelCountdown = 2;
  modes.SetOdometer(100, 4);
  EXPECT_EQ(target.state.wheelCountdown, 4);
  EXPECT_EQ(modes.NewWindowState().wheelCountdown, 4);
}

TEST_F(ModesTest, WheelPulsesWithoutTablesSendTheGainTableOnce) {
  modes.Toggle(TAcquisitionMode::Wheel);
  // The first pulse without tables sends the gain data, and a second one before OKMIAN sends
  // nothing. After both acknowledgements, start goes out.
  port.SetCts(true);
  EXPECT_EQ(port.TakeWritten().substr(0, 4), "data");
  port.SetCts(true);
  EXPECT_EQ(port.TakeWritten(), "");  // the acknowledgement is still awaited
  port.Receive("OKMIAN");
  port.TakeWritten();
  port.Receive("OKSHOOT");
  EXPECT_EQ(port.TakeWritten(), "start");
}

TEST_F(ModesTest, LostPortEndsRunAndKeepsTheTraces) {
  modes.Toggle(TAcquisitionMode::Run);
  SendTrace(Trace(1));
  SendTrace(Trace(2));
  // OnLost is wired to modes.LinkLost. Vanish then ends Run, and the two traces stay.
  port.OnLost = [&](const TUserText&) { modes.LinkLost(); };
  port.Vanish();
  EXPECT_EQ(modes.Mode(), TAcquisitionMode::None);
  EXPECT_EQ(target.profile.NumTraces(), 2);
}

TEST_F(ModesTest, SilentUnitDuringRunWarnsOncePerTableAndKeepsTheMode) {
  modes.Toggle(TAcquisitionMode::Run);
  int tables = 0;
  // 20 s pass in 100 ms steps, with a request every 300 ms and no acknowledgement. Four gain
  // tables go out and three warnings are given, while Run stays engaged.
  for (clock.nowMs = 0; clock.nowMs < 20'000; clock.nowMs += 100) {
    if (clock.nowMs % 300 == 0) port.Receive("request");
    link.Poll();
    if (port.TakeWritten().starts_with("data")) ++tables;
  }
  EXPECT_EQ(tables, 4);
  EXPECT_EQ(window.warnings.size(), 3u);
  EXPECT_TRUE(modes.Engaged(TAcquisitionMode::Run));
}

// After a time-out under Run by Wheel the next pulse starts the hand-shake again (here the second pulse of
// a group of two; the first pulse of the next group would repeat the missing trace instead).
TEST_F(ModesTest, PulseAfterATimeOutSendsTheGainTableAgain) {
  // Two pulses per trace: the first pulse sends gain data that is never acknowledged. By 6.2 s one
  // warning has been given, and the second pulse starts the hand-shake again with data.
  modes.SetOdometer(100, 2);
  modes.Toggle(TAcquisitionMode::Wheel);
  port.SetCts(true);
  EXPECT_TRUE(port.TakeWritten().starts_with("data"));
  for (clock.nowMs = 0; clock.nowMs <= 6200; clock.nowMs += 200) link.Poll();
  EXPECT_EQ(window.warnings.size(), 1u);
  port.SetCts(true);
  EXPECT_TRUE(port.TakeWritten().starts_with("data"));
}

}  // namespace
}  // namespace dorvane
