// TPortManager: when the link's port opens and closes — by the user, at start-up, when the port's device
// arrives or is removed — and the port's set-up (device, rate, open at start-up, logging). The opening
// itself is the session's.
#pragma once
#include <QObject>

#include <functional>
#include <optional>
#include <string>

#include "acquisition/acquisition_session.h"

namespace dorvane {

struct TPortSetup {
  std::string device;  // device path or a registered kind ("sim"); empty: no port chosen yet
  int baud = 115200;
  int dataBits = 8;  // from the configuration only
  int stopBits = 1;
  bool autoOpen = false;
  bool logging = false;
};

inline constexpr const char* kNoPortSelected = QT_TRANSLATE_NOOP("Core", "No port was chosen");

class TPortManager final : public QObject {
  Q_OBJECT
 public:
  // The port chooser: a device, or nullopt when the user cancels.
  using TChoosePort = std::function<std::optional<std::string>()>;

  TPortManager(TAcquisitionSession& session, TPortSetup& setup, std::string logFile, QObject* parent = nullptr);

  TPortSetup& Setup() { return setup_; }
  bool LinkOpen() const { return session_.LinkOpen(); }
  // Opens the link on the configured port (the chooser first when none is chosen) or closes it.
  // Opening errors throw TLinkError.
  void SetLinkOpen(bool open);
  // Starts or stops recording the traffic at once.
  void SetLogging(bool on);
  bool Logging();
  void SendWait();
  void SetChooser(TChoosePort chooser) { choosePort_ = std::move(chooser); }
  // Asks the chooser for another port; false, with the configured port kept, when the user cancels.
  bool ChoosePort();

  // Device notifications from the port scanner; other ports than the configured one are ignored.
  void DeviceArrived(const std::string& device);
  void DeviceRemoved(const std::string& device);

 signals:
  // The link opened or closed (by any cause); windows showing the port refresh.
  void LinkStateChanged(bool open);

 private:
  TAcquisitionSession& session_;
  TPortSetup& setup_;
  std::string logFile_;
  TChoosePort choosePort_;
};

}  // namespace dorvane
