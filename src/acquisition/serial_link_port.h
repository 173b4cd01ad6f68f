// TSerialLinkPort: the link port on a real serial device through QSerialPort: line settings, RTS and DTR,
// received bytes, the CTS pulses, and the device vanishing while open.
#pragma once
#include <QObject>
#include <QSerialPort>

#include <memory>

#include "acquisition/cts_watcher.h"
#include "acquisition/link/link_port.h"
#include "acquisition/link/port_config.h"

namespace dorvane {

class TSerialLinkPort final : public QObject, public TLinkPort, private IModemLines {
  Q_OBJECT
 public:
  // At most this long the closing waits for queued bytes to leave.
  static constexpr int kDrainLimitMs = 1000;
  TSerialLinkPort(const QString& device, TLineSettings line, TClock clock, QObject* parent = nullptr);
  std::string Name() const override { return device_.toStdString(); }
  // False on a device without modem lines (a pseudo-terminal).
  bool HasModemLines() const { return hasModemLines_; }

 private:
  void OpenDevice() override;
  void CloseDevice() override;
  void WriteDevice(std::span<const std::uint8_t> bytes) override;
  std::size_t PendingWriteBytes() const override;
  void DrainDevice() override;
  IModemLines& ModemLines() override { return *this; }
  void StartPulseWatch() override;
  void StopPulseWatch() override;
  std::optional<bool> CtsAsserted() override;
  bool SetRts(bool on) override;
  bool SetDtr(bool on) override;
  void ReadAvailable();
  void PortError(QSerialPort::SerialPortError error);
  TUserText OpenFailure() const;

  QString device_;
  TLineSettings line_;
  QSerialPort port_;
  TCtsWatcher watcher_;
  bool hasModemLines_ = true;
};

}  // namespace dorvane
