#include "acquisition/link/link_port.h"

#include <utility>

#include "acquisition/link/link_commands.h"

namespace dorvane {

TLinkPort::TLinkPort(TClock clock) : clock_(std::move(clock)) {}

void TLinkPort::SetLinkOpen(bool open) {
  if (open == open_) return;
  if (!open) {
    Close();
    return;
  }
  OpenDevice();
  open_ = true;
  log_.SetFileName(logFileName_);
  const TBytes wait = BytesOf(kWaitCommand);
  Write(wait);
  ModemLines().SetRts(true);
  ModemLines().SetDtr(true);
  if (OnOpenChanged) OnOpenChanged(true);
  if (const std::optional<bool> cts = CtsAsserted(); cts && OnCtsState) OnCtsState(*cts);
  StartPulseWatch();
}

void TLinkPort::Close() {
  open_ = false;  // first: errors raised by the closing steps must not close again
  StopPulseWatch();
  std::string logError;
  try {
    if (log_.Logging()) log_.AppendToFileAndStop();
  } catch (const std::exception& error) {
    logError = "The traffic log " + log_.FileName() + " could not be written (" + error.what() + ")";
  }
  DrainDevice();  // "wait" of a brief opening must reach the unit
  ModemLines().SetRts(false);
  ModemLines().SetDtr(false);
  CloseDevice();
  if (OnOpenChanged) OnOpenChanged(false);
  if (!logError.empty() && OnError) OnError(logError);
}

void TLinkPort::Write(std::span<const std::uint8_t> bytes) {
  if (!open_) throw TLinkError("Port " + Name() + " is not open");
  if (PendingWriteBytes() + bytes.size() > kTransmitBufferBytes)
    throw TLinkError("The transmit buffer of port " + Name() + " is full: " + std::to_string(bytes.size()) +
                     " bytes for the control unit were not sent");
  log_.Record(TTrafficLog::TDirection::Sent, bytes, clock_());
  WriteDevice(bytes);
  if (OnTraffic) OnTraffic(TTrafficLog::TDirection::Sent);
}

void TLinkPort::Deliver(std::span<const std::uint8_t> bytes) {
  if (!open_ || bytes.empty()) return;
  log_.Record(TTrafficLog::TDirection::Received, bytes, clock_());
  if (OnTraffic) OnTraffic(TTrafficLog::TDirection::Received);
  try {
    if (OnReceived) OnReceived(bytes);
  } catch (const TLinkError& error) {
    if (OnError) OnError(error.what());
  }
}

void TLinkPort::CtsChanged(bool asserted) {
  if (!open_) return;
  if (OnCtsState) OnCtsState(asserted);
  if (!asserted) return;
  try {
    if (OnPulse) OnPulse();
  } catch (const TLinkError& error) {
    if (OnError) OnError(error.what());
  }
}

void TLinkPort::DeviceLost() {
  if (!open_) return;  // a vanishing device reports several errors; the operator hears of it once
  Close();
  if (OnLost) OnLost("Port " + Name() + " went away (unplugged or switched off)");
}

}  // namespace dorvane
