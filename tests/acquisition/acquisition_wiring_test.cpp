/*
 * Tests of TAcquisitionWiring inside a full TMainForm: Run and Step from the toolbar against the
 * simulated unit, Esc as a marker, and preferences, port setup and form placement landing in
 * dorvane2.ini when the main window closes. WiringInFolderTest builds the main form itself, after
 * the test has written the ini. Its program sits in a folder whose name has a space and capitals.
 */
#include <QSignalSpy>
#include <QTest>

#include <filesystem>

#include "acquisition/settings_form.h"
#include "base/ini_file.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

TEST_F(WiringTest, RunFromTheToolbarFillsTheNewProfileFromTheSimulatedUnit) {
  TProfileWindow* window = NewProfileOnTheSimulatedUnit();
  ASSERT_TRUE(window);
  // Triggering the toolbar button also checks the matching menu item and starts acquisition.
  main->Actions().runButton->trigger();
  EXPECT_TRUE(main->Actions().runButton->isChecked());
  EXPECT_TRUE(main->Actions().runMenu->isChecked());
  EXPECT_TRUE(main->AcquisitionRunning());
  EXPECT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));
  QTest::keyClick(window->Widget(), Qt::Key_Escape);  // a marker on the next trace
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().Settings().Markers().Count() >= 1; }));
  const int traces = window->Profile().NumTraces();
  // Waiting for several more traces gives a second marker time to appear if the one Esc were
  // counted twice.
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() > traces + 2; }));
  EXPECT_EQ(window->Profile().Settings().Markers().Count(), 1);  // one Esc, one marker
  main->Actions().runButton->trigger();
  EXPECT_FALSE(main->Actions().runButton->isChecked());
  EXPECT_FALSE(main->AcquisitionRunning());
  wiring->PortManager().SetLinkOpen(false);
}

TEST_F(WiringTest, StepAppendsExactlyOneTraceAndEnds) {
  TProfileWindow* window = NewProfileOnTheSimulatedUnit();
  ASSERT_TRUE(window);
  for (int step = 1; step <= 2; ++step) {
    // The trace may come before trigger() returns, so the button's check mark is watched, not read.
    QSignalSpy checks(main->Actions().stepButton, &QAction::toggled);
    // Each step must add exactly one trace and uncheck itself. The spy proves the button went on
    // and then off, two toggles and no more.
    main->Actions().stepButton->trigger();
    ASSERT_TRUE(ProcessUntil([&] { return !main->Actions().stepButton->isChecked(); })) << "step " << step;
    EXPECT_EQ(window->Profile().NumTraces(), step);
    EXPECT_FALSE(main->AcquisitionRunning());
    ASSERT_EQ(checks.size(), 2);
    EXPECT_TRUE(checks[0][0].toBool());
    EXPECT_FALSE(checks[1][0].toBool());
    EXPECT_FALSE(main->Actions().stepMenu->isChecked());
  }
  wiring->PortManager().SetLinkOpen(false);
}

TEST_F(WiringTest, PreferencesPortAndPlacementReachTheConfigurationFile) {
  wiring->Preferences().axisLabelMode = TAxisLabelMode::Samples;
  wiring->PortManager().Setup().baud = 9600;
  wiring->SettingsForm().setGeometry(40, 50, 700, 500);
  // Closing the main window writes the preferences, the port setup and the settings form's
  // geometry to dorvane2.ini. Samples as the axis label is stored as SettingsHorizontalLabelIsTime
  // 0.
  main->close();
  TIniFile ini(Path("dorvane2.ini"));
  EXPECT_EQ(ini.ReadInteger("General", "SettingsHorizontalLabelIsTime", -1), 0);
  EXPECT_EQ(ini.ReadInteger("COM", "BoudRate", -1), 9600);
  EXPECT_EQ(ini.ReadInteger("Settingspos", "Width", -1), 700);
  EXPECT_EQ(ini.ReadInteger("Settingspos", "WindowState", -1), 0);
}

// A program installed in a folder whose name has capitals, with its configuration beside it.
class WiringInFolderTest : public WindowTest {
 protected:
  WiringInFolderTest() {
    std::filesystem::create_directories(folder);
    // span.cfg from the build's binary folder is copied beside the program path used by Start.
    std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "span.cfg", folder / "span.cfg");
  }
  ~WiringInFolderTest() override { main.reset(); }
  // Called only after the test has written its ini entries, so the main form reads them when it is
  // constructed. The program path ends in Dorvane2 inside the folder, and dorvane2.ini and
  // dorvane2.log sit beside it under that lowered name.
  void Start() {
    TMainFormOptions options;
    options.programPath = QString::fromStdString((folder / "Dorvane2").string());
    main = std::make_unique<TMainForm>(options);
    wiring = new TAcquisitionWiring(*main);
  }
  std::string IniPath() const { return (folder / "dorvane2.ini").string(); }

  const std::filesystem::path folder = dir / "Field Kit";
  std::unique_ptr<TMainForm> main;
  TAcquisitionWiring* wiring = nullptr;
};

TEST_F(WiringInFolderTest, TrafficLogIsWrittenBesideTheProgramWithOnlyItsNameLowered) {
  {
    TIniFile ini(IniPath());
    ini.WriteString("COM", "Device", "sim");
    ini.WriteBool("COM", "Logging", true);
  }
  Start();
  // With Device sim and Logging on, opening and closing the link once is enough to leave a
  // non-empty dorvane2.log in the folder.
  wiring->PortManager().SetLinkOpen(true);
  wiring->PortManager().SetLinkOpen(false);
  EXPECT_GT(std::filesystem::file_size(folder / "dorvane2.log"), 0u);
}

// The line settings that the program cannot edit are used as configured and written back unchanged.
TEST_F(WiringInFolderTest, ConfiguredComEntryIsWrittenBackAsItWasRead) {
  // Entries the program cannot edit are read on start and expected back with the same values after
  // close. dataBits 7 and stopBits 2 in Setup show they were used.
  const std::vector<std::pair<std::string, int>> keys = {{"ComNumber", 3}, {"BoudRate", 9600}, {"DataBits", 7},
                                                         {"StopBits", 2}};
  {
    TIniFile ini(IniPath());
    for (const auto& [key, value] : keys) ini.WriteInteger("COM", key, value);
    ini.WriteString("COM", "Device", "/dev/ttyS3");
  }
  Start();
  EXPECT_EQ(wiring->PortManager().Setup().dataBits, 7);
  EXPECT_EQ(wiring->PortManager().Setup().stopBits, 2);
  main->close();
  TIniFile ini(IniPath());
  for (const auto& [key, value] : keys) EXPECT_EQ(ini.ReadInteger("COM", key, -1), value) << key;
  EXPECT_EQ(ini.ReadString("COM", "Device", ""), "/dev/ttyS3");
}

}  // namespace
}  // namespace dorvane::test
