// Faults of the port and the control unit during acquisition, as the operator meets them in the main window.
#include "pty_unit.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

TEST_F(WiringTest, APortUnpluggedDuringRunEndsRunKeepsTheTracesAndSaysSoOnce) {
  PtyUnit unit;
  TProfileWindow* window = NewProfileOnTheSimulatedUnit(unit.Path());
  ASSERT_TRUE(window && wiring->PortManager().LinkOpen());
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));

  unit.Stop();
  ASSERT_TRUE(ProcessUntil([&] { return !wiring->PortManager().LinkOpen(); }));
  const int traces = window->Profile().NumTraces();
  EXPECT_FALSE(main->Actions().runButton->isChecked());
  EXPECT_FALSE(main->AcquisitionRunning());
  EXPECT_TRUE(main->Actions().save->isEnabled());
  EXPECT_TRUE(main->Actions().open->isEnabled());
  ProcessUntil([] { return false; }, 300);  // nothing more may come
  ASSERT_EQ(dialogs().told.size(), 1) << dialogs().told.join("|").toStdString();
  EXPECT_TRUE(dialogs().told.front().contains(QString::fromStdString(unit.Path())));
  EXPECT_EQ(wiring->PortManager().Setup().device, unit.Path());  // plugged back, it opens again

  dialogs().files.push_back(QString::fromStdString(Path("kept.zarn")));
  main->Actions().save->trigger();
  T2Dview saved(&TProfileEnvironment::Current());
  saved.LoadFromFile(Path("kept.zarn"));
  EXPECT_EQ(saved.NumTraces(), traces);
}

}  // namespace
}  // namespace dorvane::test

namespace dorvane::test {
namespace {

// A record that no longer matches what the unit sends (for instance one changed by an older version of the
// program): every trace is left out, and the operator hears of it once per Run.
TEST_F(WiringTest, TracesOfTheWrongLengthAreLeftOutWithOneMessagePerRun) {
  TProfileWindow* window = NewProfileOnTheSimulatedUnit("sim:request-interval=0");
  ASSERT_TRUE(window);
  main->Actions().stepButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() == 1; }));
  const std::int64_t rawSize = window->Profile().RawSize();
  window->Profile().Settings().SetLongTrace(window->Profile().Settings().LongTrace() + 5);
  for (int run = 1; run <= 2; ++run) {
    const std::size_t toldBefore = dialogs().told.size();
    const std::int64_t refusedBefore = wiring->Session().Modes().TracesRefused();
    main->Actions().runButton->trigger();
    ASSERT_TRUE(ProcessUntil([&] { return wiring->Session().Modes().TracesRefused() >= refusedBefore + 3; }));
    main->Actions().runButton->trigger();
    ASSERT_EQ(dialogs().told.size(), toldBefore + 1) << "run " << run;
    EXPECT_TRUE(dialogs().told.back().contains("samples")) << dialogs().told.back().toStdString();
  }
  EXPECT_EQ(window->Profile().RawSize(), rawSize);
  wiring->PortManager().SetLinkOpen(false);
}

}  // namespace
}  // namespace dorvane::test

namespace dorvane::test {
namespace {

TEST_F(WiringTest, AUnitFallingSilentDuringRunIsToldOnceAndTheTracesStay) {
  PtyUnit unit;
  TProfileWindow* window = NewProfileOnTheSimulatedUnit(unit.Path());
  ASSERT_TRUE(window);
  wiring->SetUnitSilenceLimit(300);
  main->Actions().runButton->trigger();
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));
  EXPECT_TRUE(dialogs().told.isEmpty()) << "a working unit is never silent that long";

  unit.Silence();
  ASSERT_TRUE(ProcessUntil([&] { return !dialogs().told.isEmpty(); }));
  ProcessUntil([] { return false; }, 900);  // three more limits pass: still one message
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(dialogs().told.front().contains(QString::fromStdString(unit.Path())));
  EXPECT_TRUE(main->Actions().runButton->isChecked());
  const int traces = window->Profile().NumTraces();
  main->Actions().runButton->trigger();
  dialogs().files.push_back(QString::fromStdString(Path("kept.zarn")));
  main->Actions().save->trigger();
  T2Dview saved(&TProfileEnvironment::Current());
  saved.LoadFromFile(Path("kept.zarn"));
  EXPECT_EQ(saved.NumTraces(), traces);
  wiring->PortManager().SetLinkOpen(false);
}

}  // namespace
}  // namespace dorvane::test

namespace dorvane::test {
namespace {

// A program folder whose traffic log cannot be written: a folder stands where the file would go.
class UnwritableLogTest : public WiringTest {
 protected:
  UnwritableLogTest() : WiringTest(QString::fromStdString(ProgramFolder() + "/dorvane2")) {}
  ~UnwritableLogTest() override { std::filesystem::remove_all(ProgramFolder()); }
  static std::string ProgramFolder() {
    const std::string folder = (std::filesystem::temp_directory_path() / "dorvane_unwritable_log").string();
    std::filesystem::create_directories(folder + "/dorvane2.log");
    std::filesystem::copy_file(std::string(DORVANE_BIN_DIR) + "/span.cfg", folder + "/span.cfg",
                               std::filesystem::copy_options::overwrite_existing);
    return folder;
  }
};

TEST_F(UnwritableLogTest, ALogThatCannotBeWrittenIsToldOnce) {
  wiring->PortManager().Setup().device = "sim";
  wiring->PortManager().SetLogging(true);
  wiring->PortManager().SetLinkOpen(true);
  ASSERT_TRUE(wiring->PortManager().LinkOpen());
  ProcessUntil([] { return false; }, 100);
  wiring->PortManager().SetLinkOpen(false);
  ProcessUntil([] { return false; }, 100);
  ASSERT_EQ(dialogs().told.size(), 1) << dialogs().told.join("|").toStdString();
  EXPECT_FALSE(dialogs().told.front().isEmpty());
}

}  // namespace
}  // namespace dorvane::test
