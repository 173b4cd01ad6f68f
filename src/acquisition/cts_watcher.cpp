#include "acquisition/cts_watcher.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

namespace dorvane {

std::vector<bool> TCtsEdgeCounter::Changes(const TCtsSample& sample) {
  std::vector<bool> changes;
  if (!last_) {
    last_ = sample;
    return changes;
  }
  const bool wasAsserted = last_->asserted;
  const bool bothCounted = sample.edges && last_->edges;
  const std::uint32_t edges = bothCounted ? *sample.edges - *last_->edges : 0;  // the counter wraps at 2^32
  // The edges alternate, so their number and the two levels agree in parity. Once they disagree an edge
  // fell between the two reads; twice running, the driver does not count this line and the level alone
  // tells.
  const bool agree = (edges % 2 == 1) == (sample.asserted != wasAsserted);
  if (bothCounted && !agree && !disagreedBefore_) {
    disagreedBefore_ = true;
    return changes;
  }
  disagreedBefore_ = false;
  last_ = sample;
  if (!bothCounted || !agree) {
    if (sample.asserted != wasAsserted) changes.push_back(sample.asserted);
    return changes;
  }
  // A counter that leaps (a driver reset, a line left floating) must not flood the profile with traces.
  const std::uint32_t reported = edges > kMostEdges ? kMostEdges + edges % 2 : edges;
  bool level = wasAsserted;
  for (std::uint32_t i = 0; i < reported; ++i) {
    level = !level;
    changes.push_back(level);
  }
  return changes;
}

TCtsWatcher::TCtsWatcher(QObject* parent) : QObject(parent) {}

TCtsWatcher::~TCtsWatcher() { Stop(); }

TCtsWatcher::TReadCts TCtsWatcher::ForDescriptor(int fd) {
  return [fd]() -> std::optional<TCtsSample> {
    int lines = 0;
    if (::ioctl(fd, TIOCMGET, &lines) != 0) return std::nullopt;
    TCtsSample sample{(lines & TIOCM_CTS) != 0, std::nullopt};
    serial_icounter_struct counts{};
    if (::ioctl(fd, TIOCGICOUNT, &counts) == 0) sample.edges = static_cast<std::uint32_t>(counts.cts);
    return sample;
  };
}

void TCtsWatcher::Start(TReadCts readCts) {
  Stop();
  stop_ = false;
  thread_ = std::thread([this, readCts = std::move(readCts)] { Run(readCts); });
}

void TCtsWatcher::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

// Samples the line on a timer that Stop interrupts at once; TIOCMIWAIT would block beyond the port's
// closing, and the driver's edge count already keeps every pulse between two samples.
void TCtsWatcher::Run(TReadCts readCts) {
  TCtsEdgeCounter counter;
  std::unique_lock lock(mutex_);
  while (!stop_) {
    const std::optional<TCtsSample> sample = readCts();
    if (!sample) {
      emit Unavailable();
      return;
    }
    for (const bool level : counter.Changes(*sample)) emit CtsChanged(level);
    const int periodMs = sample->edges ? kCountedMs : kSampleMs;
    wake_.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return stop_; });
  }
}

}  // namespace dorvane
