// Running a chain: where it restarts, what it skips, and how requests during a run become one more run.
#include "chain_fixture.h"

namespace dorvane::test {
namespace {

// One restart scenario: current is set before a full run, from is passed to the second RunChain,
// and calls is the log that the second run must leave.
struct TRestartCase {
  int current;  // the entry whose tool keeps its input
  int from;
  std::vector<TCall> calls;
};

class ChainRestart : public ChainTest, public ::testing::WithParamInterface<TRestartCase> {};

TEST_P(ChainRestart, RunsFromTheNearestCopyAtOrBeforeTheRequestedEntry) {
  AddRecording("A");
  AddRecording("B");
  AddRecording("C");
  chain.SetCurrentIndex(GetParam().current);
  chain.RunChain(0);
  log.clear();
  // The flag in each TCall is true where the tool runs from its kept input, as the expected logs
  // show for the holder entry.
  chain.RunChain(GetParam().from);
  EXPECT_EQ(log, GetParam().calls);
  for (std::size_t i = 0; i < profile.ExDat().size(); ++i)
    EXPECT_EQ(profile.ExDat()[i], profile.RawData()[i] + 3.0L) << i;  // the same output whatever the start
}

// Traced: with current 0, from -1 and from 0 both give a plain full run. {1,1} restarts B from its
// copy, then runs C. {2,2} runs C alone. {1,2} asks for C, but only B holds a copy, so B restarts.
// In {2,1} the copy lies after the requested entry, so nothing is at or before 1 and all three
// run.
INSTANTIATE_TEST_SUITE_P(
    Starts, ChainRestart,
    ::testing::Values(TRestartCase{0, -1, {{"A", false}, {"B", false}, {"C", false}}},
                      TRestartCase{0, 0, {{"A", false}, {"B", false}, {"C", false}}},
                      TRestartCase{1, 1, {{"B", true}, {"C", false}}}, TRestartCase{2, 2, {{"C", true}}},
                      TRestartCase{1, 2, {{"B", true}, {"C", false}}},
                      TRestartCase{2, 1, {{"A", false}, {"B", false}, {"C", false}}}));

TEST_F(ChainTest, OnlyTheCurrentToolKeepsItsInputAndPropertiesGiveTheChosenToolItsOwn) {
  TRecordingTool* a = AddRecording("A");
  TRecordingTool* b = AddRecording("B");
  TRecordingTool* c = AddRecording("C");
  chain.RunChain(0);
  // SetCurrentIndex was never called, so entry 0 is the one that keeps its input.
  EXPECT_TRUE(a->HoldsCopy());
  EXPECT_FALSE(b->HoldsCopy());
  EXPECT_FALSE(c->HoldsCopy());

  chain.SetCurrentIndex(2);
  log.clear();
  std::vector<bool> holdingInDialog;
  c->onDialog = [&] {
    // Records which tools hold a copy while the dialog is open, then returns 1 to accept the
    // dialog.
    holdingInDialog = {a->HoldsCopy(), b->HoldsCopy(), c->HoldsCopy()};
    return 1;
  };
  EXPECT_EQ(chain.ShowProperties(), 1);
  // C held no copy when it became current, so ShowProperties first runs the whole chain. During
  // that run only C, now current, keeps its input.
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}, {"C", false}}));
  EXPECT_EQ(holdingInDialog, (std::vector<bool>{false, false, true}));

  log.clear();
  chain.ToolChanged();  // a parameter changed in the dialog
  EXPECT_EQ(log, (std::vector<TCall>{{"C", true}}));
  log.clear();
  EXPECT_EQ(chain.ShowProperties(), 1);  // the copy is there: nothing runs
  EXPECT_TRUE(log.empty());
  // 23 is three additions of 1 on a raw sample of 20; the 22 that two tools give in the next test
  // fits the same raw value.
  EXPECT_EQ(profile.ExDat()[1], 23.0L);
}

// zarn and slicer3d run a chain once, with no current tool: nothing is kept for a restart.
TEST_F(ChainTest, WithoutACurrentToolNoToolKeepsItsInput) {
  TRecordingTool* a = AddRecording("A");
  TRecordingTool* b = AddRecording("B");
  chain.SetCurrentIndex(-1);
  chain.RunChain(0);
  EXPECT_FALSE(a->HoldsCopy());
  EXPECT_FALSE(b->HoldsCopy());
  // Both tools still ran, as 22 shows; only no copy was kept.
  EXPECT_EQ(profile.ExDat()[1], 22.0L);
}

TEST_F(ChainTest, FullRunStartsFromTheRawSamples) {
  AddRecording("A", 5);
  // Overwriting the first sample shows that a full run starts from RawData and not from what ExDat
  // held: the 1000 is gone and the result is raw + 5.
  profile.ExDat()[0] = 1000;
  chain.RunChain(0);
  EXPECT_EQ(profile.ExDat()[0], profile.RawData()[0] + 5.0L);
  // runs counts the finished runs of the fixture's chain. Afterwards the chain is idle and the
  // shared state is no longer busy.
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(chain.ChainIdle());
  EXPECT_FALSE(state.Busy());
}

TEST_F(ChainTest, MissingToolsAreSkipped) {
  AddRecording("A");
  // A null tool makes an entry that keeps the given text, shows kIconMissing and is passed over by
  // runs.
  chain.Append(nullptr, "Gone");
  AddRecording("C");
  EXPECT_EQ(chain.Entry(1).icon, kIconMissing);
  EXPECT_EQ(chain.Entry(1).text, "Gone");
  chain.SetCurrentIndex(2);
  chain.RunChain(0);
  log.clear();
  chain.RunChain(1);  // restarts at the next entry that has a tool
  EXPECT_EQ(log, (std::vector<TCall>{{"C", true}}));
  // Only A and C add 1, so the sample is 22.
  EXPECT_EQ(profile.ExDat()[1], 22.0L);
}

TEST_F(ChainTest, AToolThatNeverRanCannotRestartSoTheWholeChainRuns) {
  AddRecording("A");
  AddRecording("B");
  // Nothing has run yet, so no tool holds a copy, and a request for entry 1 falls back to a run
  // from A.
  chain.RunChain(1);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}}));
  log.clear();
  profile.AppendTrace(std::vector<std::int16_t>{1, 2, 3, 4});  // a copy of the old size is no input
  chain.RunChain(1);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}}));
}

TEST_F(ChainTest, ProfileWithoutSamplesOnlyResetsTheFlags) {
  T2Dview empty;
  TProfileHost emptyHost(empty);
  TToolChain emptyChain(empty, emptyHost, registry, state);
  auto tool = std::make_unique<TRecordingTool>("A", log);
  tool->SetProfile(&emptyHost);
  // The chain is put in the shared waiting list beforehand, to show that even a run with no
  // samples removes it from there.
  emptyChain.Append(TToolPtr(tool.release(), TToolDeleter{}));
  state.waiting.push_back(&emptyChain);
  emptyChain.RunChain(0);
  // There is no sample to work on, so no tool executes, yet the busy, waiting and idle states are
  // all reset.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(state.Busy());
  EXPECT_TRUE(state.waiting.empty());
  EXPECT_TRUE(emptyChain.ChainIdle());
}

TEST_F(ChainTest, ContinuousAcquisitionOnlyRefillsTheSamples) {
  AddRecording("A");
  // With continuous acquisition a run only copies RawData into ExDat: the 1000 is overwritten, no
  // tool executes, and the run still counts.
  chain.continuousAcquisition = [] { return true; };
  profile.ExDat()[0] = 1000;
  chain.RunChain(0);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(profile.ExDat()[0], profile.RawData()[0]);
  EXPECT_EQ(runs, 1);
}

TEST_F(ChainTest, RunningEntryShowsTheRunningIcon) {
  TRecordingTool* tool = AddRecording("A");
  std::vector<int> iconsSeen;
  tool->onExecute = [&] { iconsSeen.push_back(chain.Entry(0).icon); };
  bool idleDuringRun = true;
  // processEvents is called during the run; idleDuringRun ends false if the chain was not idle on
  // any of those calls.
  chain.processEvents = [&] { idleDuringRun = idleDuringRun && chain.ChainIdle(); };
  chain.RunChain(0);
  EXPECT_EQ(iconsSeen, std::vector<int>{kIconRunning});
  // While A executes, its entry shows kIconRunning, and afterwards it goes back to kIconExecuting.
  EXPECT_EQ(chain.Entry(0).icon, kIconExecuting);
  EXPECT_FALSE(idleDuringRun);
}

TEST_F(ChainTest, NotificationDuringARunGivesExactlyOneMoreRun) {
  AddRecording("A");
  AddRecording("B");
  chain.SetCurrentIndex(1);
  int notifications = 0;
  chain.processEvents = [&] {
    // Three change notifications arrive while the first run is still going (runs is 0). They merge
    // into one extra run, which restarts from B because B is current and holds the copy.
    if (runs == 0 && notifications < 3) {
      ++notifications;
      chain.ToolChanged();
    }
  };
  chain.RunChain(0);
  EXPECT_EQ(notifications, 3);
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}, {"B", true}}));
  EXPECT_TRUE(state.waiting.empty());
  EXPECT_FALSE(state.Busy());
}

TEST_F(ChainTest, NotificationWhenIdleRunsFromTheCurrentEntry) {
  AddRecording("A");
  AddRecording("B");
  chain.SetCurrentIndex(1);
  chain.RunChain(0);
  log.clear();
  // When the chain is idle, a notification runs at once, from the current entry's copy.
  chain.ToolChanged();
  EXPECT_EQ(log, (std::vector<TCall>{{"B", true}}));
  log.clear();
  chain.ToolChanged(true);  // another sent message is waiting: deferred
  EXPECT_TRUE(log.empty());
  // The deferred notification only queues the chain in the shared state, and nothing runs yet.
  EXPECT_TRUE(state.Waiting(chain));
}

TEST_F(ChainTest, TheWindowIsToldWhenItsRunStartsAndEnds) {
  AddRecording("A");
  std::vector<bool> busy;
  chain.busyChanged = [&](bool value) { busy.push_back(value); };
  chain.RunChain(0);
  // Exactly one true when the run begins and one false when it ends.
  EXPECT_EQ(busy, (std::vector<bool>{true, false}));
}

TEST_F(ChainTest, RemoveReorderAndToggleRunAndMarkTheChain) {
  AddRecording("A");
  AddRecording("B");
  AddRecording("C");
  chain.RunChain(0);
  int selectionsCleared = 0;
  // Counts how often an edit clears the stencil selection. The five expected below are the two
  // toggles, the two reorders and the one removal.
  chain.stencilSelectionCleared = [&] { ++selectionsCleared; };

  log.clear();
  chain.SetCurrentIndex(1);
  chain.ToggleExecuting();
  EXPECT_EQ(chain.Entry(1).icon, kIconStopped);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}, {"C", false}}));  // from the entry before
  EXPECT_TRUE(chain.ToolsModified());
  // B now adds nothing, so only A and C give 22.
  EXPECT_EQ(profile.ExDat()[1], 22.0L);
  log.clear();
  chain.SetCurrentIndex(2);
  chain.ToggleExecuting();
  // B kept its input while it was current in the last run, so switching C off restarts from B.
  // With B and C both off, the sample drops to 21.
  EXPECT_EQ(log, (std::vector<TCall>{{"B", true}, {"C", false}}));
  EXPECT_EQ(profile.ExDat()[1], 21.0L);

  chain.SetToolsModified(false);
  log.clear();
  // Moving C to the top reruns the whole chain in the new order. The current index follows the
  // moved entry from 2 to 0.
  chain.Reorder(2, 0);
  EXPECT_EQ(chain.Entry(0).text, "C");
  EXPECT_EQ(chain.Entry(1).text, "A");
  EXPECT_EQ(chain.CurrentIndex(), 0);
  EXPECT_EQ(log, (std::vector<TCall>{{"C", false}, {"A", false}, {"B", false}}));
  EXPECT_TRUE(chain.ToolsModified());

  // Index 3 is past the last entry, so C lands at the end and the current index follows it to 2.
  chain.Reorder(0, 3);  // dropped below the entries
  EXPECT_EQ(chain.Entry(2).text, "C");
  EXPECT_EQ(chain.CurrentIndex(), 2);

  log.clear();
  chain.Remove(0);
  EXPECT_EQ(chain.Count(), 2);
  EXPECT_EQ(chain.CurrentIndex(), 0);
  EXPECT_EQ(log, (std::vector<TCall>{{"B", false}, {"C", false}}));
  EXPECT_EQ(selectionsCleared, 5);
}

TEST_F(ChainTest, PropertiesKnowTheOpenDialogAndMarkAcceptedChanges) {
  TRecordingTool* tool = AddRecording("A");
  chain.Append(nullptr, "Gone");
  plugin::IPlugin* seen = nullptr;
  tool->onDialog = [&] {
    // DialogTool gives the tool whose dialog is open; once ShowProperties has returned, it is null
    // again.
    seen = chain.DialogTool();
    return 2;
  };
  chain.SetCurrentIndex(0);
  EXPECT_EQ(chain.ShowProperties(), 2);
  EXPECT_EQ(seen, tool);
  EXPECT_EQ(chain.DialogTool(), nullptr);
  // A dialog result of 2 leaves the modified flag as it was; result 1, at the next call, sets it.
  EXPECT_FALSE(chain.ToolsModified());
  tool->onDialog = [] { return 1; };
  EXPECT_EQ(chain.ShowProperties(), 1);
  EXPECT_TRUE(chain.ToolsModified());
  chain.SetCurrentIndex(1);
  EXPECT_EQ(chain.ShowProperties(), 0);  // a missing tool has no dialog
}

TEST_F(ChainTest, AddingRunsFromTheEntryBeforeAndKeepsTheToolWhenAccepted) {
  TListOfTools fakes;
  fakes.ScanPlugins(FAKE_PROGRAM_DIR, true);
  TToolChain withFakes(profile, host, fakes, state);
  // With FAKE_DIALOG_RESULT set to 1, AddTool succeeds. It is unset at the end so that later tests
  // do not see it.
  setenv("FAKE_DIALOG_RESULT", "1", 1);
  ASSERT_TRUE(withFakes.AddTool("Fake"));
  EXPECT_EQ(withFakes.Count(), 1);
  EXPECT_EQ(withFakes.CurrentIndex(), 0);
  EXPECT_TRUE(withFakes.ToolsModified());
  // AddTool runs the chain up to the new entry, keeps the tool and makes it current. Each Fake
  // adds 1, so the sample goes to 21 and then to 22.
  EXPECT_EQ(profile.ExDat()[1], 21.0L);
  ASSERT_TRUE(withFakes.AddTool("Fake"));
  EXPECT_EQ(withFakes.CurrentIndex(), 1);
  EXPECT_EQ(profile.ExDat()[1], 22.0L);
  unsetenv("FAKE_DIALOG_RESULT");
}

TEST_F(ChainTest, CancellingAnAddedToolRestoresThePreviousOutput) {
  TListOfTools fakes;
  fakes.ScanPlugins(FAKE_PROGRAM_DIR, true);
  TToolChain withFakes(profile, host, fakes, state);
  // Notifications from the tool are passed to the chain, so a change made inside the dialog starts
  // a run before the cancel.
  host.notifyToolChanged = [&] { withFakes.ToolChanged(); };
  setenv("FAKE_DIALOG_RESULT", "2", 1);
  setenv("FAKE_DIALOG_OFFSET", "7", 1);  // the dialog changes its tool and notifies before it is cancelled
  EXPECT_FALSE(withFakes.AddTool("Fake"));
  unsetenv("FAKE_DIALOG_RESULT");
  unsetenv("FAKE_DIALOG_OFFSET");
  EXPECT_EQ(withFakes.Count(), 0);
  EXPECT_EQ(withFakes.CurrentIndex(), 0);
  EXPECT_FALSE(withFakes.ToolsModified());
  // After the cancel no entry is left, the modified flag is unchanged and the sample is back at
  // the raw 20, so the changed tool's output is undone.
  EXPECT_EQ(profile.ExDat()[1], 20.0L);
  // A name the registry does not know also gives false.
  EXPECT_FALSE(withFakes.AddTool("Unknown"));
}

// The tools window stays live while tools let events run: every edit it can make must wait for the end of
// the run, whatever entry it aims at.
TEST_F(ChainTest, EditsDuringARunAreRefusedAndWorkAfterIt) {
  TRecordingTool* first = AddRecording("A");
  AddRecording("B");
  chain.SaveToolList(Path("list.tls"));
  std::vector<std::string> refused;
  first->onExecute = [&] {
    // attempt records an edit's name only when the edit throws TChainBusyError, so an edit that
    // went through would be missing from refused.
    const auto attempt = [&](const char* name, const std::function<void()>& edit) {
      try {
        edit();
      } catch (const TChainBusyError&) {
        refused.push_back(name);
      }
    };
    attempt("remove", [&] { chain.Remove(0); });
    attempt("clear set", [&] { chain.ClearSet(); });
    attempt("stencil", [&] { chain.ApplyStencil(dir.string(), "list.tls"); });
    attempt("add", [&] { chain.AddTool("Abs"); });
    attempt("properties", [&] { chain.ShowProperties(); });
    attempt("executing", [&] { chain.ToggleExecuting(); });
    attempt("reorder", [&] { chain.Reorder(1, 0); });
    attempt("append", [&] { chain.Append(nullptr, "Gone"); });
    attempt("read", [&] { chain.LoadToolList(Path("list.tls")); });
  };
  chain.RunChain(0);
  // All nine edits are refused in the order tried, and the run itself finishes untouched: two
  // entries, both logged, and a sample of 22.
  EXPECT_EQ(refused, (std::vector<std::string>{"remove", "clear set", "stencil", "add", "properties", "executing",
                                               "reorder", "append", "read"}));
  EXPECT_EQ(chain.Count(), 2);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}}));
  EXPECT_EQ(profile.ExDat()[1], 22.0L);

  first->onExecute = nullptr;
  // After the run the same edit works and reruns the one remaining tool, giving 21.
  chain.Remove(0);
  EXPECT_EQ(chain.Count(), 1);
  EXPECT_EQ(profile.ExDat()[1], 21.0L);
}

TEST_F(ChainTest, ARunAskedForInAnotherWindowRunsInThatWindowAfterThisOne) {
  AddRecording("A");
  T2Dview other;
  other.AppendTrace(std::vector<std::int16_t>{100, 200});
  TProfileHost otherHost(other);
  // The second chain shares registry and state with the fixture's chain, so its request, made
  // during this run, waits in that state until this run ends.
  TToolChain otherChain(other, otherHost, registry, state);
  auto tool = std::make_unique<TRecordingTool>("B", log, 5);
  tool->SetProfile(&otherHost);
  otherChain.Append(TToolPtr(tool.release(), TToolDeleter{}));
  int otherRuns = 0;
  otherChain.runFinished = [&] { ++otherRuns; };
  bool asked = false;
  chain.processEvents = [&] {
    if (asked) return;
    asked = true;
    otherChain.RunChain(0);
  };
  chain.RunChain(0);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}}));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(otherRuns, 1);
  // The other chain's tool adds 5, so 100 and 200 become 105 and 205, while runs counts only this
  // chain's run.
  EXPECT_EQ(other.ExDat(), (std::vector<TSample>{105, 205}));
  EXPECT_TRUE(state.waiting.empty());
}

TEST_F(ChainTest, AWindowClosedWhileItsRunWaitsIsForgotten) {
  AddRecording("A");
  T2Dview other;
  other.AppendTrace(std::vector<std::int16_t>{1, 2});
  TProfileHost otherHost(other);
  auto otherChain = std::make_unique<TToolChain>(other, otherHost, registry, state);
  chain.processEvents = [&] {
    if (!otherChain) return;
    otherChain->RunChain(0);
    // The other chain asks for a run and is destroyed while it waits. The shared state must forget
    // it, so nothing stays in waiting and only this chain's run is counted.
    otherChain.reset();
  };
  chain.RunChain(0);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(state.waiting.empty());
}

// Stop ends the run inside the running tool, at its next trace, never inside an event handler that the
// tool's events run.
TEST_F(ChainTest, StopEndsTheRunInTheRunningToolAndDropsTheWaitingRequest) {
  TRecordingTool* first = AddRecording("A");
  AddRecording("B");
  // Events let through by the host reach the chain's YieldToEvents, where chain.processEvents is
  // called.
  host.processEvents = [&] { chain.YieldToEvents(); };
  bool insideFirst = false;
  bool stopped = false;
  bool nestedReturned = false;
  bool toolWentOn = false;
  chain.processEvents = [&] {
    // The guard lets the stop happen only once, and only while the chain is running inside A.
    if (!chain.Running() || stopped || !insideFirst) return;
    stopped = true;
    chain.ToolChanged();  // a request that would run the chain once more
    chain.RequestStop();
    host.ProcessEvents();  // a handler inside the events lets events run too
    nestedReturned = true;
  };
  first->onExecute = [&] {
    insideFirst = true;
    host.ProcessEvents();
    toolWentOn = true;
  };
  chain.RunChain(0);
  EXPECT_TRUE(nestedReturned);
  // The nested handler returns, but control never comes back to A after its ProcessEvents call, so
  // the stop takes effect in the tool and not in the handler.
  EXPECT_FALSE(toolWentOn);
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}}));
  // The run is marked stopped but still counts as finished. The request made by ToolChanged is
  // dropped instead of running again.
  EXPECT_TRUE(chain.LastRunStopped());
  EXPECT_EQ(runs, 1);  // the picture shows what was done
  EXPECT_FALSE(chain.Running());
  EXPECT_TRUE(state.waiting.empty());
  EXPECT_EQ(chain.Entry(0).icon, kIconExecuting);

  first->onExecute = nullptr;
  log.clear();
  // ExecuteAll runs every entry and clears the stopped mark left by the last run.
  chain.ExecuteAll();
  EXPECT_FALSE(chain.LastRunStopped());
  EXPECT_EQ(log, (std::vector<TCall>{{"A", false}, {"B", false}}));
  EXPECT_EQ(profile.ExDat()[1], 22.0L);
}

}  // namespace
}  // namespace dorvane::test
