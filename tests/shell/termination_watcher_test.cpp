/*
 * Checks that a SIGTERM raised in the process is caught and is delivered as TerminationRequested,
 * carrying the signal number, only after StartDelivering is called.
 */
#include "shell/termination_watcher.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <csignal>

namespace dorvane {
namespace {

TEST(TerminationWatcher, TerminationSignalArrivesOnTheEventLoop) {
  TTerminationWatcher watcher;
  QSignalSpy requested(&watcher, &TTerminationWatcher::TerminationRequested);
  ASSERT_EQ(std::raise(SIGTERM), 0);  // handled: the test program goes on
  QCoreApplication::processEvents();
  EXPECT_EQ(requested.count(), 0) << "held until the windows exist";
  watcher.StartDelivering();
  // wait runs the event loop for up to 5000 ms until the held signal is emitted.
  ASSERT_TRUE(requested.wait(5000));
  EXPECT_EQ(requested.front().front().toInt(), SIGTERM);
}

}  // namespace
}  // namespace dorvane
