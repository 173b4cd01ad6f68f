/*
 * Implements the link port hooks on a QSerialPort: opening with checked line settings, writing,
 * draining, modem lines and CTS watching. It also turns the port's readyRead and error signals
 * into Deliver and DeviceLost calls on the TLinkPort base. Each failure throws TLinkError with a
 * translatable text naming the device.
 */
#include "acquisition/serial_link_port.h"

#include <QDeadlineTimer>

namespace dorvane {

TSerialLinkPort::TSerialLinkPort(const QString& device, TLineSettings line, TClock clock, QObject* parent)
    : QObject(parent), TLinkPort(std::move(clock)), device_(device), line_(line) {
  connect(&port_, &QSerialPort::readyRead, this, &TSerialLinkPort::ReadAvailable);
  connect(&port_, &QSerialPort::errorOccurred, this, &TSerialLinkPort::PortError);
  connect(&watcher_, &TCtsWatcher::CtsChanged, this, [this](bool asserted) { CtsChanged(asserted); });
  // Once the watcher reports CTS unavailable, HasModemLines stays false for the life of this
  // object.
  connect(&watcher_, &TCtsWatcher::Unavailable, this, [this] { hasModemLines_ = false; });
}

TUserText TSerialLinkPort::OpenFailure() const {
  const TUserText name = TUserText::Plain(Name());
  // The text is chosen by the error the failed open left behind; any other error quotes Qt's own
  // error string.
  switch (port_.error()) {
    case QSerialPort::DeviceNotFoundError:
      return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 does not exist (is the adapter plugged in?)"), {name});
    case QSerialPort::PermissionError:
      return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 is in use by another program or you may not use it"), {name});
    case QSerialPort::OpenError:
      return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 is already open"), {name});
    default:
      return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 could not be opened (%2)"),
                       {name, TUserText::Plain(port_.errorString().toStdString())});
  }
}

void TSerialLinkPort::OpenDevice() {
  // The settings are checked before the device is touched, so bad settings never open the port.
  if (TUserText problem = LineSettingsProblem(Name(), line_); !problem.Empty()) throw TLinkError(std::move(problem));
  port_.setPortName(device_);
  if (!port_.open(QIODevice::ReadWrite)) throw TLinkError(OpenFailure());
  // Applied in order and short-circuited, so the first refused setting stops the chain. The port
  // is then closed before throwing, so a failure never leaves it open.
  const bool lineSet = port_.setBaudRate(line_.baud) &&
                       port_.setDataBits(static_cast<QSerialPort::DataBits>(line_.dataBits)) &&
                       port_.setStopBits(line_.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
                       port_.setParity(QSerialPort::NoParity) && port_.setFlowControl(QSerialPort::NoFlowControl);
  if (!lineSet) {
    const std::string reason = port_.errorString().toStdString();
    port_.close();
    throw TLinkError(TUserText(
        QT_TRANSLATE_NOOP("Core", "Port %1 refused the line settings %2 baud, %3 data bits, %4 stop bits (%5)"),
        {TUserText::Plain(Name()), TUserText::Plain(std::to_string(line_.baud)),
         TUserText::Plain(std::to_string(line_.dataBits)), TUserText::Plain(std::to_string(line_.stopBits)),
         TUserText::Plain(reason)}));
  }
  // Clears any error state left by the set-up calls, so it does not show up in later error checks.
  port_.clearError();
}

void TSerialLinkPort::CloseDevice() {
  if (port_.isOpen()) port_.close();
}

void TSerialLinkPort::WriteDevice(std::span<const std::uint8_t> bytes) {
  // A short write counts as a failure: with 8 bytes given and 5 taken, it throws.
  if (port_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
      static_cast<qint64>(bytes.size()))
    throw TLinkError(TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 did not take the bytes for the control unit (%2)"),
                               {TUserText::Plain(Name()), TUserText::Plain(port_.errorString().toStdString())}));
}

std::optional<bool> TSerialLinkPort::CtsAsserted() {
  // Each call reads CTS once through a fresh reader for the port's descriptor; nullopt when it
  // cannot be read.
  const std::optional<TCtsSample> sample = TCtsWatcher::ForDescriptor(port_.handle())();
  if (!sample) return std::nullopt;
  return sample->asserted;
}

std::size_t TSerialLinkPort::PendingWriteBytes() const { return static_cast<std::size_t>(port_.bytesToWrite()); }

void TSerialLinkPort::DrainDevice() {
  const QDeadlineTimer deadline(kDrainLimitMs);
  // Waits at most kDrainLimitMs in all, since each wait uses only the remaining time. A failed or
  // timed-out wait ends draining, possibly with bytes still queued.
  while (port_.isOpen() && port_.bytesToWrite() > 0 && !deadline.hasExpired())
    if (!port_.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) break;
}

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
  // A negative descriptor means no open device, so no watch is started.
  if (fd >= 0) watcher_.Start(TCtsWatcher::ForDescriptor(fd));
}

void TSerialLinkPort::StopPulseWatch() { watcher_.Stop(); }

void TSerialLinkPort::ReadAvailable() {
  const QByteArray bytes = port_.readAll();
  // All waiting bytes are passed on in one call; an empty read delivers an empty span.
  Deliver(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
}

void TSerialLinkPort::PortError(QSerialPort::SerialPortError error) {
  // An adapter pulled out shows as a resource error on a USB port and as a failed read on a terminal
  // whose other end went away.
  if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::PermissionError)
    DeviceLost();
}

}  // namespace dorvane
