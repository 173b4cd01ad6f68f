/*
 * Drives TWaiter with a fake millisecond clock. Arming it with a tick count, a watched flag, a
 * period and an expiry callback, the fixture advances `now` and calls Poll to run the ticks. The
 * callback fires once after count + 1 periods unless the flag turns true first, and re-arming
 * restarts the countdown on the new flag.
 */
#include <gtest/gtest.h>

#include "acquisition/link/waiter.h"

namespace dorvane {
namespace {

struct WaiterTest : ::testing::Test {
  std::int64_t now = 0;
  // The waiter reads time only through this lambda, so nothing moves until AdvanceTo changes `now`
  // and polls.
  TWaiter waiter{[this] { return now; }};
  bool flag = false;
  int expiries = 0;
  void Arm() { waiter.Arm(30, &flag, 200, [this] { ++expiries; }); }
  void AdvanceTo(std::int64_t ms) {
    now = ms;
    waiter.Poll();
  }
};

TEST_F(WaiterTest, ExpiresOnceAtTheThirtyFirstTick) {
  Arm();
  // 30 periods of 200 ms (6000 ms) are not enough; the 31st at 6200 expires it.
  AdvanceTo(30 * 200);
  EXPECT_EQ(expiries, 0);
  EXPECT_TRUE(waiter.Enabled());
  AdvanceTo(31 * 200);
  EXPECT_EQ(expiries, 1);
  EXPECT_FALSE(waiter.Enabled());
  AdvanceTo(100'000);
  EXPECT_EQ(expiries, 1);
}

TEST_F(WaiterTest, LateTicksAreCaughtUp) {
  Arm();
  // A single jump to 6300 covers every missed tick and still fires once.
  AdvanceTo(6300);
  EXPECT_EQ(expiries, 1);
}

TEST_F(WaiterTest, WatchedFlagEndsTheWatch) {
  Arm();
  AdvanceTo(1000);
  flag = true;
  AdvanceTo(1200);
  EXPECT_FALSE(waiter.Enabled());
  AdvanceTo(20'000);
  EXPECT_EQ(expiries, 0);
}

TEST_F(WaiterTest, ReArmingReplacesCountdownAndFlag) {
  Arm();
  AdvanceTo(5000);
  bool other = false;
  waiter.Arm(30, &other, 200, [this] { ++expiries; });
  flag = true;  // no longer watched
  AdvanceTo(5000 + 30 * 200);
  EXPECT_EQ(expiries, 0);
  AdvanceTo(5000 + 31 * 200);
  EXPECT_EQ(expiries, 1);
}

TEST_F(WaiterTest, OnTimerRunsEveryTick) {
  int ticks = 0;
  waiter.OnTimer = [&] { ++ticks; };
  Arm();
  AdvanceTo(1000);
  // 1000 ms at a 200 ms period is five ticks.
  EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace dorvane
