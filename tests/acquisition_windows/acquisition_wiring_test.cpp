/*
 * Drives the real main window's toolbar against the simulated unit. Run keeps filling the active
 * profile and one Esc adds one marker. Step adds exactly one trace per press, then releases
 * itself. Closing the window writes preferences, port setup and window placement into the
 * configuration file.
 */
#include <QTest>

#include "acquisition/settings_form.h"
#include "base/ini_file.h"
#include "wiring_fixture.h"

namespace dorvane::test {
namespace {

TEST_F(WiringTest, RunFromTheToolbarFillsTheNewProfileFromTheSimulatedUnit) {
  TProfileWindow* window = NewProfileOnTheSimulatedUnit();
  ASSERT_TRUE(window);
  main->Actions().runButton->trigger();
  EXPECT_TRUE(main->Actions().runButton->isChecked());
  EXPECT_TRUE(main->Actions().runMenu->isChecked());
  EXPECT_TRUE(main->AcquisitionRunning());
  EXPECT_TRUE(ProcessUntil([&] { return window->Profile().NumTraces() >= 5; }));
  QTest::keyClick(window->Widget(), Qt::Key_Escape);  // a marker on the next trace
  ASSERT_TRUE(ProcessUntil([&] { return window->Profile().Settings().Markers().Count() >= 1; }));
  const int traces = window->Profile().NumTraces();
  // More traces are let in after the marker, so a repeated marker from the one Esc would show in
  // the count below.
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
    main->Actions().stepButton->trigger();
    EXPECT_TRUE(main->Actions().stepMenu->isChecked());
    // Step clears its own checked state once its trace is in. Each pass waits for that, then
    // expects the total to equal the pass number.
    ASSERT_TRUE(ProcessUntil([&] { return !main->Actions().stepButton->isChecked(); })) << "step " << step;
    EXPECT_EQ(window->Profile().NumTraces(), step);
    EXPECT_FALSE(main->AcquisitionRunning());
  }
  wiring->PortManager().SetLinkOpen(false);
}

TEST_F(WiringTest, PreferencesPortAndPlacementReachTheConfigurationFile) {
  wiring->Preferences().axisLabelMode = TAxisLabelMode::Samples;
  wiring->PortManager().Setup().baud = 9600;
  wiring->SettingsForm().setGeometry(40, 50, 700, 500);
  // Closing the main window writes the configuration. Keys are read back as the file spells them,
  // and Samples mode is stored as 0 under a key named for time.
  main->close();
  TIniFile ini(Path("dorvane2.ini"));
  EXPECT_EQ(ini.ReadInteger("General", "SettingsHorizontalLabelIsTime", -1), 0);
  EXPECT_EQ(ini.ReadInteger("COM", "BoudRate", -1), 9600);
  EXPECT_EQ(ini.ReadInteger("Settingspos", "Width", -1), 700);
  EXPECT_EQ(ini.ReadInteger("Settingspos", "WindowState", -1), 0);
}

}  // namespace
}  // namespace dorvane::test
