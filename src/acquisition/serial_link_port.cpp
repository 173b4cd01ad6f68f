#include "acquisition/serial_link_port.h"

namespace dorvane {

TSerialLinkPort::TSerialLinkPort(const QString& device, int baud, TClock clock, QObject* parent)
    : QObject(parent), TLinkPort(std::move(clock)), device_(device), baud_(baud) {
  connect(&port_, &QSerialPort::readyRead, this, &TSerialLinkPort::ReadAvailable);
  connect(&port_, &QSerialPort::errorOccurred, this, &TSerialLinkPort::PortError);
  connect(&watcher_, &TCtsWatcher::CtsChanged, this, [this](bool asserted) { CtsChanged(asserted); });
  connect(&watcher_, &TCtsWatcher::Unavailable, this, [this] { hasModemLines_ = false; });
}

void TSerialLinkPort::OpenDevice() {
  port_.setPortName(device_);
  if (!port_.open(QIODevice::ReadWrite)) throw TLinkError(port_.errorString().toStdString());
  const bool lineSet = port_.setBaudRate(baud_) && port_.setDataBits(QSerialPort::Data8) &&
                       port_.setStopBits(QSerialPort::OneStop) && port_.setParity(QSerialPort::NoParity) &&
                       port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!lineSet) {
    const std::string reason = port_.errorString().toStdString();
    port_.close();
    throw TLinkError(reason);
  }
  port_.clearError();
}

void TSerialLinkPort::CloseDevice() {
  if (port_.isOpen()) port_.close();
}

void TSerialLinkPort::WriteDevice(std::span<const std::uint8_t> bytes) {
  if (port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size()))
    throw TLinkError(port_.errorString().toStdString());
}

std::optional<bool> TSerialLinkPort::CtsAsserted() { return TCtsWatcher::ForDescriptor(port_.handle())(); }

std::size_t TSerialLinkPort::PendingWriteBytes() const { return static_cast<std::size_t>(port_.bytesToWrite()); }

bool TSerialLinkPort::SetRts(bool on) {
  const bool done = port_.setRequestToSend(on);
  port_.clearError();  // a pseudo-terminal has no modem lines; the link works without them
  return done;
}

bool TSerialLinkPort::SetDtr(bool on) {
  const bool done = port_.setDataTerminalReady(on);
  port_.clearError();
  return done;
}

void TSerialLinkPort::StartPulseWatch() {
  const int fd = static_cast<int>(port_.handle());
  if (fd >= 0) watcher_.Start(TCtsWatcher::ForDescriptor(fd));
}

void TSerialLinkPort::StopPulseWatch() { watcher_.Stop(); }

void TSerialLinkPort::ReadAvailable() {
  const QByteArray bytes = port_.readAll();
  Deliver(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
}

void TSerialLinkPort::PortError(QSerialPort::SerialPortError error) {
  // An adapter pulled out shows as a resource error on a USB port and as a failed read on a terminal
  // whose other end went away.
  if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::PermissionError)
    DeviceLost(port_.errorString().toStdString());
}

}  // namespace dorvane
