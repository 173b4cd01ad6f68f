/*
 * Wraps a serial device behind TLinkPort: opening and closing it, writing to it, and passing
 * received bytes and CTS changes on to the callbacks. Every write and every delivery is recorded
 * in the traffic log with the clock's time. A TLinkError thrown from OnReceived or OnPulse is
 * turned into OnError, so it never reaches the device's event. open_ gates every operation; Close
 * clears it before anything else so that closing is not entered twice.
 */
#include "acquisition/link/link_port.h"

#include <utility>

#include "acquisition/link/link_commands.h"

namespace dorvane {

TLinkPort::TLinkPort(TClock clock) : clock_(std::move(clock)) {}

void TLinkPort::SetLinkOpen(bool open) {
  // Asking for the state the port is already in does nothing, so repeated clicks neither reopen
  // nor reclose the port.
  if (open == open_) return;
  if (!open) {
    Close();
    return;
  }
  // If OpenDevice throws, open_ stays false and nothing else is done.
  OpenDevice();
  // open_ must be set before Write, which throws on a closed port.
  open_ = true;
  log_.SetFileName(logFileName_);
  const TBytes wait = BytesOf(kWaitCommand);
  Write(wait);
  ModemLines().SetRts(true);
  ModemLines().SetDtr(true);
  if (OnOpenChanged) OnOpenChanged(true);
  // The current CTS level is reported once at opening, since the pulse watch only reports changes.
  if (const std::optional<bool> cts = CtsAsserted(); cts && OnCtsState) OnCtsState(*cts);
  StartPulseWatch();
}

void TLinkPort::Close() {
  open_ = false;  // first: errors raised by the closing steps must not close again
  StopPulseWatch();
  TUserText logError;
  try {
    if (log_.Logging()) log_.AppendToFileAndStop();
  } catch (const std::exception& error) {
    logError = TUserText(QT_TRANSLATE_NOOP("Core", "The traffic log %1 could not be written (%2)"),
                         {TUserText::Plain(log_.FileName()), UserTextOf(error)});
  }
  DrainDevice();  // "wait" of a brief opening must reach the unit
  ModemLines().SetRts(false);
  ModemLines().SetDtr(false);
  CloseDevice();
  if (OnOpenChanged) OnOpenChanged(false);
  // A log error is reported only after the port is fully closed, so the OnError handler already
  // sees it closed.
  if (!logError.Empty() && OnError) OnError(logError);
}

void TLinkPort::Write(std::span<const std::uint8_t> bytes) {
  if (!open_) throw TLinkError(TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 is not open"), {TUserText::Plain(Name())}));
  // The check is made before anything is written, so a command is either queued whole or not at
  // all.
  if (PendingWriteBytes() + bytes.size() > kTransmitBufferBytes)
    throw TLinkError(TUserText(
        QT_TRANSLATE_NOOP("Core",
                          "The transmit buffer of port %1 is full: %2 bytes for the control unit were not sent"),
        {TUserText::Plain(Name()), TUserText::Plain(std::to_string(bytes.size()))}));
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
    if (OnError) OnError(error.Text());
  }
}

void TLinkPort::CtsChanged(bool asserted) {
  if (!open_) return;
  if (OnCtsState) OnCtsState(asserted);
  // Both levels are reported to OnCtsState, but only a rising CTS counts as a pulse.
  if (!asserted) return;
  try {
    if (OnPulse) OnPulse();
  } catch (const TLinkError& error) {
    if (OnError) OnError(error.Text());
  }
}

void TLinkPort::DeviceLost() {
  if (!open_) return;  // a vanishing device reports several errors; the operator hears of it once
  Close();
  if (OnLost)
    OnLost(TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 went away (unplugged or switched off)"),
                     {TUserText::Plain(Name())}));
}

}  // namespace dorvane
