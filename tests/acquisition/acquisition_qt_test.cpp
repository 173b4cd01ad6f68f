/*
 * Tests that need Qt's event loop. TCtsWatcher turns looks at the CTS line (a level plus an
 * optional driver edge count) into CtsChanged signals. TCtsEdgeCounter's conversion is checked
 * case by case. TAcquisitionSession opens the simulated unit, a missing device and a
 * pseudo-terminal. The tests wait for signals and traces by pumping events with ProcessUntil. Each
 * SessionTest commits a gain curve to the profile of its THeadlessAcquisition.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "acquisition/acquisition_session.h"
#include "acquisition/cts_watcher.h"
#include "acquisition/link/gain_curve.h"
#include "acquisition/link/headless_acquisition.h"
#include "pty_unit.h"
#include "simulator/unit_device.h"

namespace dorvane {
namespace {

// Lets the event loop run until `done` or the deadline; returns `done()`.
template <typename F>
bool ProcessUntil(F done, int limitMs = 30'000) {
  QDeadlineTimer deadline(limitMs);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  // done() is asked once more after the loop, so a condition met during the last processEvents
  // still counts as success.
  return done();
}

// Pulses of a fast wheel, shorter than any sampling period, come in bursts between two looks at the
// line; the driver's edge count keeps every one of them.
TEST(CtsWatcher, BurstsOfShortPulsesBetweenTwoLooksAreAllReported) {
  // Edge counts 0→6→7→7→10 with levels false, false, true, true, false give 6+1+0+3 = 10 changes.
  // They alternate from true and end on the last level, false.
  const std::vector<TCtsSample> looks = {{false, 0}, {false, 6}, {true, 7}, {true, 7}, {false, 10}};
  std::atomic<std::size_t> next{0};
  TCtsWatcher watcher;
  std::vector<bool> changes;
  QObject::connect(&watcher, &TCtsWatcher::CtsChanged, [&](bool asserted) { changes.push_back(asserted); });
  // Once the list is used up, the source keeps returning the last look, {false, 10}, which adds no
  // change.
  watcher.Start([&]() -> std::optional<TCtsSample> { return looks[std::min<std::size_t>(next++, looks.size() - 1)]; });
  EXPECT_TRUE(ProcessUntil([&] { return changes.size() >= 10; }));
  watcher.Stop();
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false}));
}

// One row of the table: the looks fed in order and the changes expected. The name becomes the
// test's suffix.
struct TEdgeCase {
  const char* name;
  std::vector<TCtsSample> looks;
  std::vector<bool> changes;
};

class CtsEdges : public ::testing::TestWithParam<TEdgeCase> {};

TEST_P(CtsEdges, LooksBecomeTheChangesInOrder) {
  // A fresh counter for each case, so the first look only sets where counting starts (the burst
  // case's {false, 4} yields nothing).
  TCtsEdgeCounter counter;
  std::vector<bool> changes;
  for (const TCtsSample& look : GetParam().looks)
    for (const bool level : counter.Changes(look)) changes.push_back(level);
  EXPECT_EQ(changes, GetParam().changes);
}

// A look from a driver that keeps no edge count, so only the level is known.
TCtsSample Uncounted(bool asserted) { return {asserted, std::nullopt}; }

// Count levels alternating from true; Alternating(3) is true, false, true.
std::vector<bool> Alternating(std::size_t count) {
  std::vector<bool> levels;
  for (std::size_t i = 0; i < count; ++i) levels.push_back(i % 2 == 0);
  return levels;
}

// Expected results. With no count, the level is followed. A rise of 5 starting from false gives
// five changes ending true. A level change with an unchanged count waits until the count moves,
// or, while the count stays put, until a second look shows the same level. 0xFFFFFFFF to 1 is two
// edges across the wrap. A leap of 1,000,001 is held to 201 changes, still ending on true.
INSTANTIATE_TEST_SUITE_P(
    Looks, CtsEdges,
    ::testing::Values(
        TEdgeCase{"levelOnly", {Uncounted(false), Uncounted(true), Uncounted(true), Uncounted(false)}, {true, false}},
        TEdgeCase{"burst", {{false, 4}, {true, 9}}, {true, false, true, false, true}},
        TEdgeCase{"edgeBetweenTheTwoReadsWaitsForTheNextLook", {{false, 0}, {true, 0}, {true, 1}}, {true}},
        TEdgeCase{"driverThatDoesNotCountFollowsTheLevel", {{false, 0}, {true, 0}, {true, 0}, {false, 0}, {false, 0}},
                  {true, false}},
        TEdgeCase{"counterWraps", {{false, 0xFFFFFFFFu}, {false, 1}}, {true, false}},
        TEdgeCase{"leapIsBounded", {{false, 0}, {true, 1'000'001}}, Alternating(201)}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty optional from the source means the line cannot be read, which the watcher reports as
// Unavailable.
TEST(CtsWatcher, DeviceWithoutModemLinesIsReported) {
  TCtsWatcher watcher;
  bool unavailable = false;
  QObject::connect(&watcher, &TCtsWatcher::Unavailable, [&] { unavailable = true; });
  watcher.Start([]() -> std::optional<TCtsSample> { return std::nullopt; });
  EXPECT_TRUE(ProcessUntil([&] { return unavailable; }));
}

// window is declared before session because session is constructed with a reference to it. The
// gain curve is committed in the constructor body, after both exist.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { CommitGainCurve(window.Profile().Settings(), false); }
  THeadlessAcquisition window;
  TAcquisitionSession session{window};
};

// Before any port opens the link sits on a closed port: a mode cannot reach a unit, and nothing is pumped.
TEST_F(SessionTest, BeforeAnyPortTheLinkHoldsAClosedPort) {
  EXPECT_FALSE(session.LinkOpen());
  EXPECT_EQ(session.Port().Name(), "none");
  EXPECT_FALSE(session.Port().NeedsPump());
  // The placeholder port named none refuses to open with TLinkError, and the link stays closed.
  EXPECT_THROW(session.Port().SetLinkOpen(true), TLinkError);
  EXPECT_FALSE(session.LinkOpen());
}

TEST_F(SessionTest, BadOptionsOfARegisteredKindOpenNothing) {
  // An unknown option for the sim kind throws invalid_argument, and the none port stays in place.
  EXPECT_THROW(session.OpenLink("sim:colour=red"), std::invalid_argument);
  EXPECT_FALSE(session.LinkOpen());
  EXPECT_EQ(session.Port().Name(), "none");
}

TEST_F(SessionTest, SimulatedUnitInsideTheProgram) {
  // request-interval=0 is an option of the simulated unit. Run is toggled on, then off again
  // before the link is closed.
  session.OpenLink("sim:request-interval=0");
  ASSERT_TRUE(session.LinkOpen());
  session.Modes().Toggle(TAcquisitionMode::Run);
  EXPECT_TRUE(ProcessUntil([&] { return window.Profile().NumTraces() >= 50; }));
  session.Modes().Toggle(TAcquisitionMode::Run);
  session.CloseLink();
  EXPECT_FALSE(session.LinkOpen());
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(SessionTest, MissingDeviceFailsToOpenInPlainWords) {
  try {
    session.OpenLink("/dev/dorvane-no-such-port");
    ADD_FAILURE() << "opened";
  } catch (const TLinkError& error) {
    EXPECT_STREQ(error.what(), "Port /dev/dorvane-no-such-port does not exist (is the adapter plugged in?)");
  }
  EXPECT_FALSE(session.LinkOpen());
}

TEST_F(SessionTest, SerialPortOnAPseudoTerminalAndThePortVanishingDuringRun) {
  PtyUnit unit;
  session.OpenLink(unit.Path());
  ASSERT_TRUE(session.LinkOpen());
  bool lost = false;
  QObject::connect(&session, &TAcquisitionSession::LinkLost, [&] { lost = true; });
  session.Modes().Toggle(TAcquisitionMode::Run);
  ASSERT_TRUE(ProcessUntil([&] { return window.Profile().NumTraces() >= 10; }));
  // Stopping the unit makes the port vanish mid-Run. The session emits LinkLost, closes the link
  // and drops back to no mode, while the traces already taken stay in the profile.
  unit.Stop();
  EXPECT_TRUE(ProcessUntil([&] { return lost; }));
  EXPECT_FALSE(session.LinkOpen());
  EXPECT_EQ(session.Modes().Mode(), TAcquisitionMode::None);
  EXPECT_GE(window.Profile().NumTraces(), 10);
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

TEST(CtsWatcher, PseudoTerminalHasNoModemLines) {
  TUnitDevice device = TUnitDevice::CreatePty();
  // O_NOCTTY keeps the pseudo-terminal from becoming this process's controlling terminal.
  const int fd = ::open(device.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  // ForDescriptor gives a look source; its empty first look here is the pseudo-terminal's lack of
  // modem lines.
  EXPECT_FALSE(TCtsWatcher::ForDescriptor(fd)());
  ::close(fd);
}

}  // namespace
}  // namespace dorvane
