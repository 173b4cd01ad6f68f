// TAcquisitionSession: the link of the running program. It opens the chosen port (of any kind the program
// registered), runs the protocol and the acquisition modes on the event loop, and lets a window drive the
// modes through IAcquisitionWindow.
#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "acquisition/link/acquisition_modes.h"
#include "acquisition/link/control_link.h"
#include "acquisition/link/port_config.h"

namespace dorvane {

class TAcquisitionSession final : public QObject {
  Q_OBJECT
 public:
  static constexpr int kPollMs = 20;      // waiter ticks and packet expiry
  static constexpr int kPumpMs = 2;  // for ports that move their bytes only when pumped

  explicit TAcquisitionSession(IAcquisitionWindow& window, QObject* parent = nullptr);
  ~TAcquisitionSession() override;

  // Opens the link on `portName`, made by the program's port registry ("sim:options", a device path).
  // Throws TLinkError, or std::invalid_argument for bad options of the port.
  void OpenLink(const std::string& portName, TLineSettings line = {});
  void CloseLink();
  bool LinkOpen() const { return port_->IsOpen(); }
  TLinkPort& Port() { return *port_; }
  void SetLogging(bool on, const std::string& logFile);
  // A second reader of the received bytes beside the link (the service terminal); empty: none.
  // It follows the link from port to port.
  using TReceiveTap = std::function<void(std::span<const std::uint8_t>)>;
  void SetReceiveTap(TReceiveTap tap) { receiveTap_ = std::move(tap); }

  TAcquisitionModes& Modes() { return *modes_; }
  TControlLink& Link() { return *link_; }
  std::int64_t NowMs() const { return clock_.elapsed(); }

 signals:
  void LinkOpenChanged(bool open);
  void CtsState(bool asserted);
  // Bytes passed the open link: received (true) or sent (false).
  void Traffic(bool received);
  // The port vanished while open; the traces are kept and the link is closed. The text names the port.
  void LinkLost(const QString& text);
  // Any other error of the link the operator must see, once, in plain words naming the port or file.
  void LinkError(const QString& text);

 private:
  QElapsedTimer clock_;
  std::unique_ptr<TLinkPort> port_;
  std::unique_ptr<TControlLink> link_;
  std::unique_ptr<TAcquisitionModes> modes_;
  QTimer pollTimer_;
  QTimer pumpTimer_;
  bool logging_ = false;
  std::string logFile_;
  TReceiveTap receiveTap_;
};

}  // namespace dorvane
