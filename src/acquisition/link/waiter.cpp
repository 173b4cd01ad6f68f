#include "acquisition/link/waiter.h"

#include <utility>

namespace dorvane {

TWaiter::TWaiter(TClock clock) : clock_(std::move(clock)) {}

void TWaiter::SetEnabled(bool enabled) {
  // Only enabling from disabled restarts the schedule one interval ahead.
  if (enabled && !enabled_) nextTickMs_ = clock_() + interval_;
  enabled_ = enabled;
}

void TWaiter::Arm(int countdown, const bool* watchedFlag, int intervalMs, std::function<void()> onExpire) {
  countdown_ = countdown;
  watchedFlag_ = watchedFlag;
  interval_ = intervalMs;
  onExpire_ = std::move(onExpire);
  enabled_ = true;
  nextTickMs_ = clock_() + interval_;
}

void TWaiter::Tick() {
  if (OnTimer) OnTimer();
  if (watchedFlag_ && *watchedFlag_) {
    enabled_ = false;  // acknowledged: never report a time-out for it
    return;
  }
  // Arm(2, ...) with the flag never set expires on the third tick, after ticks at countdown 2 and
  // 1.
  if (countdown_ == 0) {
    enabled_ = false;
    if (onExpire_) onExpire_();
  }
  --countdown_;
}

void TWaiter::Poll() {
  if (interval_ <= 0) return;
  const std::int64_t now = clock_();
  // A clock jump of 3.5 intervals runs three ticks at once, stopping early once a tick disables
  // the waiter.
  while (enabled_ && now >= nextTickMs_) {
    nextTickMs_ += interval_;
    Tick();
  }
}

}  // namespace dorvane
