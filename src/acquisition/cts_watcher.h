// TCtsWatcher: a small thread that follows the CTS line of an open serial port and reports each change
// on the thread that owns the receiver. Where the driver counts the line's edges in its interrupt handler
// (TIOCGICOUNT) no pulse is missed however short it is; otherwise the line is sampled every 2 ms. The
// device is read through a function, so tests feed it.
#pragma once
#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace dorvane {

// One look at the modem status: the line now, and the edges counted by the driver since the port opened
// (nullopt where the driver does not count them).
struct TCtsSample {
  bool asserted = false;
  std::optional<std::uint32_t> edges;
};

// Turns successive samples into the changes of the line in order, a burst of pulses between two samples
// included.
class TCtsEdgeCounter {
 public:
  // Far beyond the fastest wheel within one sample (1000 pulses a second, 10 ms apart).
  static constexpr std::uint32_t kMostEdges = 200;
  // The changes since the previous sample, each the level the line took. The first sample only sets the
  // starting point. A sample whose count and level disagree (an edge fell between reading the two) is
  // left for the next one; where they keep disagreeing the level alone is followed.
  std::vector<bool> Changes(const TCtsSample& sample);

 private:
  std::optional<TCtsSample> last_;
  bool disagreedBefore_ = false;
};

class TCtsWatcher final : public QObject {
  Q_OBJECT
 public:
  // Reads the line; nullopt when the device has no modem lines.
  using TReadCts = std::function<std::optional<TCtsSample>()>;
  static constexpr int kSampleMs = 2;    // the line alone: a pulse shorter than this may be missed
  static constexpr int kCountedMs = 10;  // edges counted by the driver: only the delay of a report

  explicit TCtsWatcher(QObject* parent = nullptr);
  ~TCtsWatcher() override;
  void Start(TReadCts readCts);
  // Wakes the thread at once and waits for it to end.
  void Stop();
  bool Running() const { return thread_.joinable(); }

  // Reads CTS of a terminal file descriptor with TIOCMGET and its edge count with TIOCGICOUNT.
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
