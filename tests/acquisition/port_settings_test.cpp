/*
 * Exercises TPortSettingsForm over a TPortManager that works on the fixture's `setup`, so the
 * tests change `setup` fields directly and the manager and form read them. Links are opened on the
 * built-in "sim" device, a raw pseudo-terminal or a TScriptedUnit, and messages to the operator
 * are collected in `dialogs().told`. A replaceable chooser stands in for the port-selection
 * dialog, and a TPortScanner feeds arrivals and removals into the manager.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "acquisition/link_lights.h"
#include "acquisition/port_scanner.h"
#include "acquisition/port_settings_form.h"
#include "simulator/scripted_unit.h"
#include "window_fixture.h"

namespace dorvane::test {
namespace {

class PortTest : public WindowTest {
 protected:
  // `setup` is declared before `manager`, so it is built before the manager's constructor takes
  // it; reordering the members would hand over an unconstructed setup.
  PortTest() : manager(*host->session, setup, Path("dorvane2.log")) {}
  TPortSetup setup;
  TPortManager manager;
};

TEST_F(PortTest, FillShowsNoneAndRateIndexNineForARateNotOffered) {
  // 14400 is not in the rate list, so the form falls back to index 9, and with no device
  // configured the port reads "none".
  setup.baud = 14400;
  TPortSettingsForm window(manager);
  EXPECT_EQ(window.PortValue()->text(), "none");
  EXPECT_EQ(window.RateList()->currentIndex(), 9);
  EXPECT_EQ(window.OpenButton()->text(), "Open Port");
}

TEST_F(PortTest, OpeningWithoutAPortAsksTheChooserAndCancellingLeavesItClosed) {
  int asked = 0;
  // Returning nullopt is how the chooser reports cancellation.
  manager.SetChooser([&]() -> std::optional<std::string> {
    ++asked;
    return std::nullopt;
  });
  TPortSettingsForm window(manager);
  window.OpenButton()->click();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(window.OpenButton()->isChecked());
  EXPECT_EQ(window.OpenButton()->text(), "Open Port");
  EXPECT_TRUE(dialogs().told.isEmpty());  // the button swallows the error
}

TEST_F(PortTest, APortThatWillNotOpenIsToldOnceNamingIt) {
  // A path that does not exist makes the open fail, and the single message must name that path.
  setup.device = "/dev/dorvane-no-such-port";
  TPortSettingsForm window(manager);
  window.OpenButton()->click();
  EXPECT_FALSE(window.OpenButton()->isChecked());
  EXPECT_EQ(window.OpenButton()->text(), "Open Port");
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_TRUE(dialogs().told.front().contains("/dev/dorvane-no-such-port"));
}

TEST_F(PortTest, CancellingTheChooserOfChangePortKeepsTheConfiguredPortAndTheLink) {
  int asked = 0;
  manager.SetChooser([&]() -> std::optional<std::string> {
    ++asked;
    return std::nullopt;
  });
  // A cancelled chooser must leave the device and the link as they were, whether the link was
  // closed or open.
  for (const bool open : {false, true}) {
    setup.device = "sim";
    manager.SetLinkOpen(open);
    TPortSettingsForm window(manager);
    window.ChangePort();
    EXPECT_EQ(setup.device, "sim");
    EXPECT_EQ(manager.LinkOpen(), open);
    EXPECT_EQ(window.PortValue()->text(), "sim");
    EXPECT_TRUE(dialogs().told.isEmpty()) << dialogs().told.join("|").toStdString();
  }
  EXPECT_EQ(asked, 2);
  manager.SetLinkOpen(false);
}

TEST_F(PortTest, ChangePortSwitchesBetweenAPseudoTerminalAndTheSimulatedUnit) {
  // A non-blocking master lets the polling read below return at once while the slave path is
  // offered as the port.
  const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string terminal = ptsname(master);
  std::string next = terminal;
  manager.SetChooser([&]() -> std::optional<std::string> { return next; });
  TPortSettingsForm window(manager);
  window.OpenButton()->click();
  EXPECT_TRUE(manager.LinkOpen());
  EXPECT_EQ(window.PortValue()->text(), QString::fromStdString(terminal));
  EXPECT_EQ(window.OpenButton()->text(), "Close Port");
  std::string sent;
  // Opening the port sends "wait", which is read back from the master side until it shows up.
  EXPECT_TRUE(ProcessUntil([&] {
    char bytes[64];
    const ssize_t count = read(master, bytes, sizeof bytes);
    if (count > 0) sent.append(bytes, static_cast<std::size_t>(count));
    return sent.find("wait") != std::string::npos;
  }));

  next = "sim";
  // Changing to "sim" while open reopens the link on the new device rather than closing it.
  window.ChangePort();
  EXPECT_TRUE(manager.LinkOpen());
  EXPECT_EQ(window.PortValue()->text(), "sim");
  window.OpenButton()->click();
  EXPECT_FALSE(manager.LinkOpen());
  close(master);
}

TEST_F(PortTest, ApplyOnAClosedLinkLeavesItClosed) {
  setup.device = "sim";
  TPortSettingsForm window(manager);
  int opened = 0;
  QObject::connect(&manager, &TPortManager::LinkStateChanged, [&](bool open) { opened += open; });
  // Setting the index alone does not apply; only the emitted `activated` signal applies the rate.
  window.RateList()->setCurrentIndex(5);
  emit window.RateList()->activated(5);
  // Index 5 in the rate list is 9600 baud.
  EXPECT_EQ(setup.baud, 9600);
  // The link opens once for "wait" and then closes again, so only one true state is signalled.
  EXPECT_EQ(opened, 1);  // briefly, which tells the unit to wait
  EXPECT_FALSE(manager.LinkOpen());
}

// Apply on a closed link opens the port just long enough for "wait" to leave.
TEST_F(PortTest, ApplyOnAClosedLinkDeliversWaitBeforeClosing) {
  TScriptedUnit unit;
  setup.device = unit.Path();
  TPortSettingsForm window(manager);
  emit window.RateList()->activated(9);
  EXPECT_FALSE(manager.LinkOpen());
  // The scripted unit must receive "wait" within two seconds, even though the link ends closed.
  EXPECT_TRUE(unit.Expect("wait", 2000));
  EXPECT_TRUE(dialogs().told.isEmpty());
}

// The frame comes from the configuration. (A pseudo-terminal keeps 8 data bits whatever it is told, so
// the stop bits show it here.)
TEST_F(PortTest, OpenPortCarriesTheConfiguredStopBits) {
  TScriptedUnit unit;
  setup.device = unit.Path();
  setup.stopBits = 2;
  TPortSettingsForm window(manager);
  window.OpenButton()->click();
  ASSERT_TRUE(manager.LinkOpen());
  // CSTOPB in the unit's line flags is set when two stop bits are configured.
  EXPECT_TRUE(unit.Line().c_cflag & CSTOPB);
  window.OpenButton()->click();
}

TEST_F(PortTest, LineSettingsTheLineCannotTakeAreRefusedInPlainWords) {
  TScriptedUnit unit;
  setup.device = unit.Path();
  // Nine data bits cannot be set on a serial line, so applying must fail with the exact wording
  // below.
  setup.dataBits = 9;
  TPortSettingsForm window(manager);
  emit window.RateList()->activated(9);
  EXPECT_FALSE(manager.LinkOpen());
  ASSERT_EQ(dialogs().told.size(), 1);
  EXPECT_EQ(dialogs().told.front().toStdString(),
            "Port " + unit.Path() + " cannot be opened with DataBits=9 in the configuration file (5 to 8 data bits are possible)");
}

TEST_F(PortTest, LoggingStopsWhenTheLinkCloses) {
  setup.device = "sim";
  TPortSettingsForm window(manager);
  // Ticking the box writes straight into `setup.logging`.
  window.LoggingBox()->click();
  EXPECT_TRUE(setup.logging);
  window.OpenButton()->click();
  ASSERT_TRUE(manager.LinkOpen());
  window.OpenButton()->click();
  EXPECT_FALSE(window.LoggingBox()->isChecked());
  // Traffic from the open period must have reached the log file before logging was switched off.
  EXPECT_GT(std::filesystem::file_size(Path("dorvane2.log")), 0u);
}

TEST_F(PortTest, ArrivalAndRemovalOfTheConfiguredPortOpenAndCloseTheLink) {
  setup.device = "sim";
  std::vector<std::string> present;
  // The scanner's port list comes from `present`, and each Scan reports the difference from the
  // previous one.
  TPortScanner scanner([&] { return present; });
  QObject::connect(&scanner, &TPortScanner::Arrived, &manager, &TPortManager::DeviceArrived);
  QObject::connect(&scanner, &TPortScanner::Removed, &manager, &TPortManager::DeviceRemoved);
  TPortSettingsForm window(manager);
  // The first scan records the empty starting list.
  scanner.Scan();

  present = {"/dev/ttyUSB7"};  // another port: nothing happens
  setup.autoOpen = true;
  scanner.Scan();
  EXPECT_FALSE(manager.LinkOpen());

  present = {"/dev/ttyUSB7", "sim"};
  scanner.Scan();
  EXPECT_TRUE(manager.LinkOpen());
  EXPECT_TRUE(window.OpenButton()->isChecked());
  EXPECT_EQ(window.OpenButton()->text(), "Close Port");

  present = {"/dev/ttyUSB7"};
  scanner.Scan();
  EXPECT_FALSE(manager.LinkOpen());
  EXPECT_EQ(window.OpenButton()->text(), "Open Port");

  // Without auto-open an arrival leaves the link closed.
  setup.autoOpen = false;  // without "Open Port when started" only removals act
  present = {"/dev/ttyUSB7", "sim"};
  scanner.Scan();
  EXPECT_FALSE(manager.LinkOpen());
}

TEST_F(PortTest, ChooserListsTheSimulatedUnitAndSelectsTheFirstEntry) {
  // The dialog lists exactly the ports it is given and preselects the first.
  TSelectPortDialog dialog({"/dev/ttyS0", "sim"});
  EXPECT_EQ(dialog.List()->count(), 2);
  EXPECT_EQ(dialog.Chosen(), "/dev/ttyS0");
  // The simulated unit is always offered last among selectable ports.
  EXPECT_EQ(SelectablePorts().back(), "sim");
}

TEST_F(PortTest, LightsFollowTheTrafficOnlyWhileTheLinkIsOpen) {
  TLinkLights lights(*host->session);
  EXPECT_TRUE(lights.isHidden());
  setup.device = "sim";
  manager.SetLinkOpen(true);
  EXPECT_FALSE(lights.isHidden());
  // Opening the link sends "wait", which lights Tx red until its timer fires.
  EXPECT_EQ(lights.TxColor(), QColor(Qt::red));  // "wait" went out
  QMetaObject::invokeMethod(&lights.TxTimer(), "timeout");
  EXPECT_EQ(lights.TxColor(), QColor(Qt::green));
  lights.Received();
  EXPECT_EQ(lights.RxColor(), QColor(Qt::red));
  lights.Cts(true);
  EXPECT_EQ(lights.BtColor(), QColor(Qt::cyan));
  manager.SetLinkOpen(false);
  EXPECT_TRUE(lights.isHidden());
  // Closing hides the lights and returns Rx to green.
  EXPECT_EQ(lights.RxColor(), QColor(Qt::green));
}

}  // namespace
}  // namespace dorvane::test
