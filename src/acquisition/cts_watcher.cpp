#include "acquisition/cts_watcher.h"

#include <sys/ioctl.h>

namespace dorvane {

TCtsWatcher::TCtsWatcher(QObject* parent) : QObject(parent) {}

TCtsWatcher::~TCtsWatcher() { Stop(); }

TCtsWatcher::TReadCts TCtsWatcher::ForDescriptor(int fd) {
  return [fd]() -> std::optional<bool> {
    int lines = 0;
    if (::ioctl(fd, TIOCMGET, &lines) != 0) return std::nullopt;
    return (lines & TIOCM_CTS) != 0;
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

// Polls the line: TIOCMIWAIT cannot be interrupted when the port closes, and a pulse of an odometer lasts
// several milliseconds, so a short poll sees every one.
void TCtsWatcher::Run(TReadCts readCts) {
  std::optional<bool> last = readCts();
  if (!last) {
    emit Unavailable();
    return;
  }
  std::unique_lock lock(mutex_);
  while (!wake_.wait_for(lock, std::chrono::milliseconds(kPollMs), [this] { return stop_; })) {
    const std::optional<bool> now = readCts();
    if (!now) {
      emit Unavailable();
      return;
    }
    if (*now != *last) {
      last = now;
      emit CtsChanged(*now);
    }
  }
}

}  // namespace dorvane
