// TWaiter: watches one acknowledgement flag with a countdown of timer ticks and runs an action when the
// countdown runs out. Time comes from an injected clock, so tests step it without waiting.
#pragma once
#include <cstdint>
#include <functional>

namespace dorvane {

class TWaiter {
 public:
  using TClock = std::function<std::int64_t()>;  // milliseconds
  explicit TWaiter(TClock clock);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  int Countdown() const { return countdown_; }
  // Enabled and its watched flag still clear: an acknowledgement is awaited.
  bool Watching() const { return enabled_ && watchedFlag_ && !*watchedFlag_; }

  // Replaces countdown and watched flag and starts ticking every `intervalMs`.
  void Arm(int countdown, const bool* watchedFlag, int intervalMs, std::function<void()> onExpire);
  // One tick: watched flag set -> disabled; countdown 0 -> disabled and expiry; then the countdown drops.
  void Tick();
  // Runs every tick that is due by the clock.
  void Poll();

  std::function<void()> OnTimer;

 private:
  TClock clock_;
  bool enabled_ = false;
  int interval_ = 1000;
  int countdown_ = 0;
  const bool* watchedFlag_ = nullptr;
  std::function<void()> onExpire_;
  std::int64_t nextTickMs_ = 0;
};

}  // namespace dorvane
