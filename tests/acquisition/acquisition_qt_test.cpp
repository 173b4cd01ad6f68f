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
bool ProcessUntil(F done, int limitMs = 10'000) {
  QDeadlineTimer deadline(limitMs);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

TEST(CtsWatcher, ReportsEveryChangeOnTheOwnersThread) {
  std::atomic<int> reads{0};
  const bool line[] = {false, false, true, true, false, true};
  TCtsWatcher watcher;
  std::vector<bool> changes;
  QObject::connect(&watcher, &TCtsWatcher::CtsChanged, [&](bool asserted) { changes.push_back(asserted); });
  watcher.Start([&]() -> std::optional<bool> {
    const int i = reads++;
    return line[std::min(i, 5)];
  });
  EXPECT_TRUE(ProcessUntil([&] { return changes.size() == 3; }));
  watcher.Stop();
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}

TEST(CtsWatcher, DeviceWithoutModemLinesIsReported) {
  TCtsWatcher watcher;
  bool unavailable = false;
  QObject::connect(&watcher, &TCtsWatcher::Unavailable, [&] { unavailable = true; });
  watcher.Start([]() -> std::optional<bool> { return std::nullopt; });
  EXPECT_TRUE(ProcessUntil([&] { return unavailable; }));
}

class SessionTest : public ::testing::Test {
 protected:
  SessionTest() { CommitGainCurve(window.Profile().Settings(), false); }
  THeadlessAcquisition window;
  TAcquisitionSession session{window};
};

TEST_F(SessionTest, SimulatedUnitInsideTheProgram) {
  session.OpenLink("sim:request-interval=0", 115200);
  ASSERT_TRUE(session.LinkOpen());
  session.Modes().Toggle(TAcquisitionMode::Run);
  EXPECT_TRUE(ProcessUntil([&] { return window.Profile().NumTraces() >= 50; }));
  session.Modes().Toggle(TAcquisitionMode::Run);
  session.CloseLink();
  EXPECT_FALSE(session.LinkOpen());
  EXPECT_TRUE(window.warnings.empty());
}

TEST_F(SessionTest, MissingDeviceFailsToOpen) {
  EXPECT_THROW(session.OpenLink("/dev/dorvane-no-such-port", 115200), TLinkError);
  EXPECT_FALSE(session.LinkOpen());
}

TEST_F(SessionTest, SerialPortOnAPseudoTerminalAndThePortVanishingDuringRun) {
  PtyUnit unit;
  session.OpenLink(unit.Path(), 115200);
  ASSERT_TRUE(session.LinkOpen());
  bool lost = false;
  QObject::connect(&session, &TAcquisitionSession::LinkLost, [&] { lost = true; });
  session.Modes().Toggle(TAcquisitionMode::Run);
  ASSERT_TRUE(ProcessUntil([&] { return window.Profile().NumTraces() >= 10; }));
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
  const int fd = ::open(device.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  EXPECT_FALSE(TCtsWatcher::ForDescriptor(fd)());
  ::close(fd);
}

}  // namespace
}  // namespace dorvane
