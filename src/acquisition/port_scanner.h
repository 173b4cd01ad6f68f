// TPortScanner: watches the serial devices that exist and reports each one that appears or disappears,
// by a periodic look at the system's list of ports.
#pragma once
#include <QObject>
#include <QTimer>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace dorvane {

class TPortScanner final : public QObject {
  Q_OBJECT
 public:
  using TListPorts = std::function<std::vector<std::string>()>;
  static constexpr int kScanMs = 1000;

  // Without a lister the system's serial ports are scanned.
  explicit TPortScanner(TListPorts listPorts = {}, QObject* parent = nullptr);
  void Start() { timer_.start(kScanMs); }
  void Stop() { timer_.stop(); }
  // One look at the ports; the first look only learns what exists.
  void Scan();

  // Device paths of the system's serial ports.
  static std::vector<std::string> SystemPorts();

 signals:
  void Arrived(const std::string& device);
  void Removed(const std::string& device);

 private:
  TListPorts listPorts_;
  std::set<std::string> known_;
  bool scanned_ = false;
  QTimer timer_;
};

}  // namespace dorvane
