// TLinkPort: the byte stream to the control unit as the link sees it, whatever carries it (serial port,
// in-process simulated unit, test fake). It owns the opening and closing sequence, the transmit limit, the
// traffic log and the pulse rule; a subclass moves the bytes and drives the modem lines.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "acquisition/link/traffic_log.h"
#include "base/user_text.h"

namespace dorvane {

// An error of the port itself: no such port, port in use, port not open, transmit buffer full.
class TLinkError : public TUserError {
 public:
  using TUserError::TUserError;
};

// RTS and DTR. Pseudo-terminals have none; then the calls report false and the link goes on without them.
class IModemLines {
 public:
  virtual ~IModemLines() = default;
  virtual bool SetRts(bool on) = 0;
  virtual bool SetDtr(bool on) = 0;
};

class TLinkPort {
 public:
  static constexpr std::size_t kTransmitBufferBytes = 32000;
  using TClock = std::function<std::int64_t()>;

  explicit TLinkPort(TClock clock);
  virtual ~TLinkPort() = default;
  TLinkPort(const TLinkPort&) = delete;
  TLinkPort& operator=(const TLinkPort&) = delete;

  // Opening: open the device, name the log file, send "wait", raise RTS then DTR, watch CTS.
  // Closing: write the log, let the queued bytes leave, drop RTS then DTR, close the device. Opening
  // errors throw TLinkError.
  void SetLinkOpen(bool open);
  bool IsOpen() const { return open_; }
  // Queues bytes for the unit and returns at once; throws TLinkError when closed or when the
  // transmit buffer cannot take them.
  void Write(std::span<const std::uint8_t> bytes);
  TTrafficLog& Log() { return log_; }
  // The ".log" file used once the link opens.
  void SetLogFileName(const std::string& path) { logFileName_ = path; }
  virtual std::string Name() const = 0;
  // A port without events of its own (a unit inside the program) moves its bytes only when Pump runs; its
  // owner calls Pump often while the link is open. Pump returns true when any byte moved.
  virtual bool NeedsPump() const { return false; }
  virtual bool Pump() { return false; }
  // For such a port: the time its unit next has something to say, so that a run on a jumping clock can
  // go straight there; nullopt when nothing is due.
  virtual std::optional<std::int64_t> NextEventMs() const { return std::nullopt; }

  std::function<void(std::span<const std::uint8_t>)> OnReceived;
  std::function<void()> OnPulse;                  // CTS changed and reads asserted
  std::function<void(bool asserted)> OnCtsState;  // every CTS change, for the indicator
  std::function<void(bool open)> OnOpenChanged;
  // Bytes went out or came in, for the traffic lights.
  std::function<void(TTrafficLog::TDirection)> OnTraffic;
  // The device went away or failed while open; the link is already closed. The text is for the operator.
  std::function<void(const TUserText& text)> OnLost;
  // An error the operator must see, in plain words: the transmit buffer is full while answering the unit,
  // the traffic log cannot be written.
  std::function<void(const TUserText& text)> OnError;

 protected:
  virtual void OpenDevice() = 0;
  virtual void CloseDevice() = 0;
  virtual void WriteDevice(std::span<const std::uint8_t> bytes) = 0;
  virtual std::size_t PendingWriteBytes() const = 0;
  // Sends what is still queued before the device closes, waiting a bounded time.
  virtual void DrainDevice() = 0;
  virtual IModemLines& ModemLines() = 0;
  virtual void StartPulseWatch() = 0;
  virtual void StopPulseWatch() = 0;
  // The CTS line as it reads now, for the indicator at opening; nullopt without modem lines.
  virtual std::optional<bool> CtsAsserted() { return std::nullopt; }

  // For subclasses: bytes arrived, the CTS line changed, the device vanished.
  void Deliver(std::span<const std::uint8_t> bytes);
  void CtsChanged(bool asserted);
  void DeviceLost();
  std::int64_t Now() const { return clock_(); }

 private:
  void Close();

  TClock clock_;
  bool open_ = false;
  TTrafficLog log_;
  std::string logFileName_;
};

}  // namespace dorvane
