// Dorvane2 and the acquisition journal: Run journals every trace, Save and Close without saving remove the
// journal, the next start offers what a crash left behind, and Dorvane2 killed with SIGKILL during Run from
// the simulated unit gets every trace that reached the journal back, with its markers. A unit standing still
// (speed=0) sends the same traces in the same order every time, so another Run is the reference.
#include <QTest>

#include <spawn.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "support/journal_watch.h"
#include "wiring_fixture.h"

// The spawned child is given this environment, which carries the journal folder variable while it
// is set.
extern char** environ;

namespace dorvane::test {
namespace {

// Its presence in the child turns JournalChildAcquiresUntilKilled from a skip into an acquisition
// into the folder it names.
constexpr const char* kChildFolderVariable = "DORVANE_JOURNAL_CHILD";
// marker-every=200 gives the recovered journals markers to compare. speed=0 keeps the trace
// sequence the same on every Run.
const std::string kStandingUnit = "sim:request-interval=5,marker-every=200,speed=0";

class JournalTest : public WiringTest {
 protected:
  // Journals go to a folder under the test directory, set before any test acts.
  JournalTest() { wiring->SetJournalFolder(QString::fromStdString(Journals())); }
  std::string Journals() const { return Path("journals"); }
  // A journal as Run leaves it after a crash: `traces` traces, a marker on trace 2.
  std::string CrashedJournal(int traces) {
    T2Dview profile(&TProfileEnvironment::Current());
    profile.Settings().SetFileName("Line 4");
    // The start time, 1'750'000'000 seconds since the epoch, is what the recovery question shows
    // as the date. Each trace differs (s*300 - t*7), so a wrong order or a lost trace would show.
    // The file stays on disk after return, as a crash would leave it.
    TAcquisitionJournal journal(Journals(), profile, [] { return 0; }, 1'750'000'000);
    for (int t = 0; t < traces; ++t) {
      std::vector<std::int16_t> trace(100);
      for (int s = 0; s < 100; ++s) trace[s] = static_cast<std::int16_t>(s * 300 - t * 7);
      profile.AppendTrace(trace);
      journal.AppendTrace(trace);
      if (t == 2) {
        profile.Settings().Markers().AddMarker(2, 50, "", 0);
        // The marker goes into the profile first, and then the whole settings record is written,
        // which is how the journal gets markers.
        journal.WriteSettings(profile.Settings());
      }
    }
    return journal.Path();
  }
};

TEST_F(JournalTest, TheStartOffersWhatACrashLeftAndYesOpensItUnsaved) {
  const std::string path = CrashedJournal(12);
  const TJournalContent content = ReadAcquisitionJournal(path);
  dialogs().answers.push_back(QMessageBox::Yes);
  wiring->OfferRecovery();
  ASSERT_EQ(dialogs().asked.size(), 1);
  // The question must match exactly: the trace count, the file name, and the journal's start as
  // local time.
  EXPECT_EQ(dialogs().asked.front(), QString("Recover 12 traces acquired into Line 4 on %1?")
                                         .arg(QDateTime::fromSecsSinceEpoch(1'750'000'000).toString("yyyy-MM-dd HH:mm")));
  ASSERT_EQ(main->ProfileWindows().size(), 1);
  T2Dview& profile = main->ProfileWindows().front()->Profile();
  EXPECT_EQ(profile.RawData(), content.samples);
  ASSERT_EQ(profile.Settings().Markers().Count(), 1);
  EXPECT_EQ(profile.Settings().Markers().TopoDataArray()[0].Trace, 2);
  EXPECT_TRUE(profile.Settings().NeedForSave());
  EXPECT_TRUE(profile.Settings().IsNew()) << "Save asks where";
  EXPECT_EQ(profile.Settings().FileName(), "Line 4");
  // Journaled anew under the window until it is saved.
  const auto journals = FindJournals(Journals());
  // The recovered window journals into a new file holding the same samples; Save then removes it.
  ASSERT_EQ(journals.size(), 1u);
  EXPECT_NE(journals[0], path);
  EXPECT_EQ(ReadAcquisitionJournal(journals[0]).samples, content.samples);

  // IsNew makes Save ask for a file, and the queued name answers it. The saved file must load back
  // with the same samples.
  dialogs().files.push_back(QString::fromStdString(Path("line4.zarn")));
  main->Actions().save->trigger();
  EXPECT_TRUE(FindJournals(Journals()).empty());
  T2Dview saved(&TProfileEnvironment::Current());
  ASSERT_TRUE(saved.LoadFromFile(Path("line4.zarn")).Loaded());
  EXPECT_EQ(saved.RawData(), content.samples);
}

TEST_F(JournalTest, NoKeepsTheJournalForLaterAndDiscardDeletesIt) {
  const std::string path = CrashedJournal(3);
  // No leaves the journal in place and opens nothing, so it is offered again. Discard at that
  // second offer deletes it.
  dialogs().answers.push_back(QMessageBox::No);
  wiring->OfferRecovery();
  EXPECT_TRUE(main->ProfileWindows().empty());
  EXPECT_TRUE(std::filesystem::exists(path));
  dialogs().answers.push_back(QMessageBox::Discard);
  wiring->OfferRecovery();
  EXPECT_EQ(dialogs().asked.size(), 2);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(JournalTest, ADamagedJournalIsToldAndKept) {
  std::filesystem::create_directories(Journals());
  const std::string path = Journals() + "/20250101-000000-1-0.dvj";
  // A file with a journal's name and extension but other content is reported through told, not
  // offered, and is left where it is.
  std::ofstream(path) << "not a journal";
  wiring->OfferRecovery();
  EXPECT_TRUE(dialogs().asked.empty());
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(JournalTest, RunJournalsEveryTraceAndClosingWithoutSavingRemovesIt) {
  // marker-every=150 makes the unit send markers, so Run goes on until two are in the profile.
  TProfileWindow* window = NewProfileOnTheSimulatedUnit("sim:request-interval=5,marker-every=150");
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().Settings().Markers().Count() >= 2; }));
  main->Actions().runButton->trigger();
  const auto journals = FindJournals(Journals());
  ASSERT_EQ(journals.size(), 1u);
  // The journal, read back after Run stops, holds the same samples and the same markers as the
  // profile.
  const TJournalContent content = ReadAcquisitionJournal(journals[0]);
  EXPECT_EQ(content.samples, window->Profile().RawData());
  TSettingData record(&TProfileEnvironment::Current());
  TMemoryStream image(content.settingsImage);
  ASSERT_TRUE(record.ReadHeader("", image).Loaded());
  EXPECT_EQ(record.Markers().TopoDataArray(), window->Profile().Settings().Markers().TopoDataArray());
  wiring->PortManager().SetLinkOpen(false);

  dialogs().answers.push_back(QMessageBox::No);  // do not save
  main->FileClose();
  ASSERT_TRUE(ProcessUntil([&] { return main->ProfileWindows().empty(); }));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
  // The journal is checked only after the closed window's deferred deletion has run.
  EXPECT_TRUE(FindJournals(Journals()).empty());
}

// Run in a child process by the kill test only: Dorvane2's windows acquiring until killed.
TEST_F(WiringTest, JournalChildAcquiresUntilKilled) {
  // Without the variable this test skips, as in an ordinary run. With it, Run goes on until the
  // parent kills the process, and surviving 120 s is a failure.
  const char* folder = std::getenv(kChildFolderVariable);
  if (!folder) GTEST_SKIP() << "started by the kill test";
  wiring->SetJournalFolder(folder);
  TProfileWindow* window = NewProfileOnTheSimulatedUnit(kStandingUnit);
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  ProcessUntil([] { return false; }, 120'000);
  ADD_FAILURE() << "not killed";
}

TEST_F(JournalTest, KilledDuringRunTheNextStartRecoversEveryJournaledTrace) {
  constexpr int kReferenceTraces = 400;  // more than any kill point below leaves
  TProfileWindow* referenceWindow = NewProfileOnTheSimulatedUnit(kStandingUnit);
  ASSERT_TRUE(referenceWindow);
  main->Actions().runButton->trigger();
  // The reference is 400 traces from the standing unit. Any later Run's traces must match its
  // start bit for bit.
  ASSERT_TRUE(ProcessUntil([&] { return referenceWindow->Profile().NumTraces() >= kReferenceTraces; }, 60'000));
  main->Actions().runButton->trigger();
  wiring->PortManager().SetLinkOpen(false);
  const std::vector<std::int16_t> reference = referenceWindow->Profile().RawData();
  const int referenceLength = referenceWindow->Profile().Settings().LongTrace();
  // The reference Run's journal is removed so the folder holds only the child's.
  std::filesystem::remove_all(Journals());

  // A fixed seed gives the same three kill points, each between 5 and 150 traces, on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> tracesAtKill(5, 150);
  for (int point = 0; point < 3; ++point) {
    std::filesystem::remove_all(Journals());
    const int wanted = tracesAtKill(random);
    SCOPED_TRACE("kill after " + std::to_string(wanted) + " traces");
    // The child is this same test binary, filtered to the child test.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=WiringTest.JournalChildAcquiresUntilKilled";
    ::setenv(kChildFolderVariable, Journals().c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
    pid_t child = -1;
    // The variable is set just for the spawn and removed right after. It never stays in this
    // process, where the child test would otherwise stop skipping.
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    ::unsetenv(kChildFolderVariable);
    // Waits up to 120 s for the journal to reach a size that grows with wanted, 2*509 being the
    // bytes of 509 int16 samples. A size of 0 or less means it was not reached.
    const std::int64_t size = WaitForJournalSize(Journals(), 4096 + std::int64_t{wanted} * (9 + 2 * 509), child, 120'000);
    KillNow(child);
    ASSERT_GT(size, 0) << "the child never wrote that much";
    const auto journals = FindJournals(Journals());
    ASSERT_EQ(journals.size(), 1u);
    // The child may write more between the wait and the kill, so only the traces within the size
    // seen count as surely journaled. flushed is the file as the kill left it.
    const int surelyWritten = TracesWithin(journals[0], size);
    const TJournalContent flushed = ReadAcquisitionJournal(journals[0]);

    for (auto* window : main->ProfileWindows()) window->Profile().SetDataChanged(false);
    // Cleared so that asked.front() below is this round's question.
    dialogs().asked.clear();
    dialogs().answers.push_back(QMessageBox::Yes);
    wiring->OfferRecovery();
    ASSERT_EQ(dialogs().asked.size(), 1);
    // The reference window plus one recovered window for each round so far.
    ASSERT_EQ(main->ProfileWindows().size(), point + 2);
    T2Dview& recovered = main->ProfileWindows().back()->Profile();
    // Recovery gives back at least the traces surely written, and exactly what the file holds.
    EXPECT_GE(recovered.NumTraces(), surelyWritten);
    EXPECT_EQ(recovered.RawData(), flushed.samples);
    ASSERT_EQ(recovered.Settings().LongTrace(), referenceLength);
    // A child the loaded machine kills late may have gone past the reference: its start is compared.
    const auto compared = static_cast<std::ptrdiff_t>(std::min(recovered.RawData().size(), reference.size()));
    EXPECT_TRUE(std::equal(recovered.RawData().begin(), recovered.RawData().begin() + compared, reference.begin()))
        << "bit for bit what the unit sent";
    // Trace length and markers must equal those of the journal's own settings record.
    EXPECT_EQ(recovered.Settings().LongTrace(), flushed.traceLength);
    TSettingData record(&TProfileEnvironment::Current());
    TMemoryStream image(flushed.settingsImage);
    ASSERT_TRUE(record.ReadHeader("", image).Loaded());
    EXPECT_EQ(recovered.Settings().Markers().TopoDataArray(), record.Markers().TopoDataArray());
    // The question's count matches the traces recovered.
    EXPECT_TRUE(dialogs().asked.front().startsWith(QString("Recover %1 traces").arg(recovered.NumTraces())));
  }
}

}  // namespace
}  // namespace dorvane::test
