// A simulated control unit served on a pseudo-terminal by a thread of its own; stopping it makes the
// device vanish for the program that opened it.
#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "simulator/unit_device.h"

namespace dorvane {

// The unit served on a pseudo-terminal by a thread of its own, as zarn simulate --pty does.
class PtyUnit {
 public:
  explicit PtyUnit(const std::string& options = "request-interval=5")
      : device_(TUnitDevice::CreatePty()), unit_(ParseUnitOptions(options)) {
    thread_ = std::thread([this] { device_->Serve(unit_, [this] { return stop_.load(); }, 10); });
  }
  ~PtyUnit() { Stop(); }
  // The unit falls silent; the line stays.
  void Silence() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
  }
  void Stop() {
    Silence();
    device_.reset();  // closing the pseudo-terminal makes the device vanish for the program
  }
  std::string Path() const { return device_->Path(); }

 private:
  std::optional<TUnitDevice> device_;
  TSimulatedUnit unit_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace dorvane
