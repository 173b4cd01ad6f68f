// TControlLink: the PC's side of the protocol with the control unit. It matches the received stream,
// answers requests, runs the table hand-shake with its time-out watcher and hands decoded traces on.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "acquisition/link/link_port.h"
#include "acquisition/link/packet_matcher.h"
#include "acquisition/link/waiter.h"
#include "profile/settings_data.h"

namespace dorvane {

// What the link asks of the program: who wants traces, where the tables come from, where traces go.
class ILinkHost {
 public:
  virtual ~ILinkHost() = default;
  // Step or Run engaged, or a wheel trace pending.
  virtual bool AnswersRequests() const = 0;
  // The settings window is shown with "Switch on" pressed.
  virtual bool PreviewSwitchedOn() const = 0;
  // The active profile's record; nullptr when no profile window is active.
  virtual const TSettingData* ActiveSettings() const = 0;
  virtual void TraceReceived(std::vector<std::int16_t> samples) = 0;
  // A warning box with an OK button.
  virtual void Warn(const TUserText& text) = 0;
};

inline constexpr const char* kTiredToWait = QT_TRANSLATE_NOOP("Core", "I am tired to wait");

class TControlLink {
 public:
  static constexpr int kAckCountdown = 30;
  static constexpr int kAckTickMs = 200;

  TControlLink(TLinkPort& port, TLinkPort::TClock clock);
  // Carries the link over another port (the user chose another one); flags and state stay.
  void AttachPort(TLinkPort& port);
  TControlLink(const TControlLink&) = delete;
  TControlLink& operator=(const TControlLink&) = delete;
  void SetHost(ILinkHost* host) { host_ = host; }

  bool DataAccepted() const { return dataAccepted_; }
  bool TableAccepted() const { return tableAccepted_; }
  // A committed settings change or the unit's greeting: the unit must be given both tables again.
  void ClearAcceptance();

  void Received(std::span<const std::uint8_t> bytes);
  // Waiter ticks and the expiry of an open packet; call it from a timer.
  void Poll();
  // The gain table, unless an acknowledgement is still awaited, the time-out box is still open, or the
  // last table could not be queued: every hand-shake tried gives at most one box, never a pile of them.
  // After a time-out the next request or pulse tries again.
  void RequestTables();
  // Lets the next request or pulse try again after a table could not be queued (a mode was engaged).
  void RetryHandshake() { sendFailed_ = false; }
  void SendGainTable();
  void SendMask();
  void SendStart();
  void SendWait();
  TWaiter& Waiter() { return waiter_; }
  TLinkPort& Port() { return *port_; }
  // CTS pulses of whichever port carries the link.
  std::function<void()> OnPulse;
  // Traces whose count did not check, for the status of zarn and the tests.
  int DroppedTraces() const { return droppedTraces_; }

 private:
  void Handle(const TPacket& packet);
  void AnswerRequest();
  void AcceptTrace(const std::vector<std::uint8_t>& payload);
  void Send(std::string_view word);
  void Expired();

  TLinkPort* port_;
  TLinkPort::TClock clock_;
  ILinkHost* host_ = nullptr;
  TPacketMatcher matcher_;
  TWaiter waiter_;
  bool dataAccepted_ = false;
  bool tableAccepted_ = false;
  bool sendFailed_ = false;
  bool warningOpen_ = false;
  int droppedTraces_ = 0;
};

}  // namespace dorvane
