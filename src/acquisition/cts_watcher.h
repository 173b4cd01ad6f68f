// TCtsWatcher: a small thread that follows the CTS line of an open serial port and reports each change
// on the thread that owns the receiver. It reads the line through a function, so tests can feed it.
#pragma once
#include <QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace dorvane {

class TCtsWatcher final : public QObject {
  Q_OBJECT
 public:
  // Reads the line: true asserted, false released, nullopt when the device has no modem lines.
  using TReadCts = std::function<std::optional<bool>()>;
  static constexpr int kPollMs = 2;

  explicit TCtsWatcher(QObject* parent = nullptr);
  ~TCtsWatcher() override;
  void Start(TReadCts readCts);
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // Reads CTS of a terminal file descriptor with TIOCMGET.
  static TReadCts ForDescriptor(int fd);

 signals:
  void CtsChanged(bool asserted);
  // The device reports no modem lines (a pseudo-terminal): pulses cannot come this way.
  void Unavailable();

 private:
  void Run(TReadCts readCts);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false;
};

}  // namespace dorvane
