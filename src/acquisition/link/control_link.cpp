/*
 * Runs the PC's half of the control-unit protocol on top of a TLinkPort, whose receive and pulse
 * callbacks it takes over. Received bytes go through the packet matcher, and each complete packet
 * is dispatched by kind. A request starts the hand-shake: "data" is sent and the waiter watches
 * dataAccepted_; its acknowledgement sends "table" and the waiter watches tableAccepted_; that
 * acknowledgement sends "start". Poll must be called from a timer, since it drives both the
 * waiter's countdown and the expiry of half-received packets. When a watch runs out, Expired shows
 * the host's warning, and warningOpen_ keeps requests from sending while the box is open.
 */
#include "acquisition/link/control_link.h"

#include <utility>

#include "acquisition/link/link_commands.h"
#include "acquisition/link/trace_decoder.h"

namespace dorvane {
namespace {

// Sets a flag for the lifetime of the guard.
class TRaisedWhileAlive {
 public:
  // The destructor lowers the flag even when the guarded call throws, so an exception from Warn
  // cannot leave requests blocked for good.
  explicit TRaisedWhileAlive(bool& flag) : flag_(flag) { flag_ = true; }
  ~TRaisedWhileAlive() { flag_ = false; }
  TRaisedWhileAlive(const TRaisedWhileAlive&) = delete;
  TRaisedWhileAlive& operator=(const TRaisedWhileAlive&) = delete;

 private:
  bool& flag_;
};

}  // namespace

// clock_ copies the clock before waiter_ takes it by move; this works only because clock_ is
// declared before waiter_.
TControlLink::TControlLink(TLinkPort& port, TLinkPort::TClock clock)
    : port_(&port), clock_(clock), waiter_(std::move(clock)) {
  AttachPort(port);
}

void TControlLink::AttachPort(TLinkPort& port) {
  port_ = &port;
  // The port's callbacks capture this link, so the port must not deliver bytes or pulses after the
  // link is destroyed.
  port_->OnReceived = [this](std::span<const std::uint8_t> bytes) { Received(bytes); };
  port_->OnPulse = [this] {
    if (OnPulse) OnPulse();
  };
}

void TControlLink::ClearAcceptance() {
  dataAccepted_ = false;
  tableAccepted_ = false;
  sendFailed_ = false;
}

void TControlLink::RequestTables() {
  if (waiter_.Watching() || warningOpen_ || sendFailed_) return;
  try {
    SendGainTable();
  } catch (const TLinkError&) {
    sendFailed_ = true;  // one error box, not one per request
    throw;
  }
}

// Every packet completed by this chunk is handled in order, all stamped with the time at which the
// chunk arrived.
void TControlLink::Received(std::span<const std::uint8_t> bytes) {
  for (const TPacket& packet : matcher_.Feed(bytes, clock_())) Handle(packet);
}

void TControlLink::Poll() {
  waiter_.Poll();
  matcher_.Expire(clock_());
}

void TControlLink::Handle(const TPacket& packet) {
  switch (packet.kind) {
    case TPacketKind::Trace:
      // The payload is decoded with the active record's Sum, and a payload that fails to decode
      // only raises droppedTraces_.
      AcceptTrace(packet.payload);
      break;
    case TPacketKind::Request:
      AnswerRequest();
      break;
    case TPacketKind::Greeting:
      // The unit started afresh: a table it was sent is gone, so the watch over it ends too.
      ClearAcceptance();
      waiter_.SetEnabled(false);
      break;
    case TPacketKind::GainTableAck:
      dataAccepted_ = true;
      // tableAccepted_ is lowered before the mask goes out, so the watch armed in SendMask waits
      // for a new acknowledgement rather than an old one.
      tableAccepted_ = false;
      SendMask();
      break;
    case TPacketKind::MaskAck:
      tableAccepted_ = true;
      SendStart();
      break;
  }
}

void TControlLink::AnswerRequest() {
  // Without a host there is no record to build tables from, so requests go unanswered.
  if (!host_) return;
  if (host_->AnswersRequests()) {
    // Step, Run and wheel modes need both tables accepted before "start"; the switched-on preview
    // only needs the mask.
    if (dataAccepted_ && tableAccepted_) SendStart();
    else RequestTables();
  } else if (host_->PreviewSwitchedOn()) {
    if (tableAccepted_) SendStart();
    else RequestTables();
  }
}

void TControlLink::AcceptTrace(const std::vector<std::uint8_t>& payload) {
  const TSettingData* settings = host_ ? host_->ActiveSettings() : nullptr;
  // Without a record the decoder is given a Sum of 1.
  auto samples = DecodeTrace(payload, settings ? settings->Sum() : 1);
  if (!samples) {
    ++droppedTraces_;
    return;
  }
  if (host_) host_->TraceReceived(std::move(*samples));
}

void TControlLink::Expired() {
  if (!host_) return;
  // The box may run the event loop until the operator closes it; requests meanwhile start nothing.
  const TRaisedWhileAlive open(warningOpen_);
  host_->Warn(TUserText(kTiredToWait));
}

void TControlLink::Send(std::string_view word) { port_->Write(BytesOf(word)); }

void TControlLink::SendStart() { Send(kStartCommand); }

void TControlLink::SendWait() { Send(kWaitCommand); }

void TControlLink::SendGainTable() {
  const TSettingData* settings = host_ ? host_->ActiveSettings() : nullptr;
  // With no active record nothing is sent and no watch is armed, so the next request tries again.
  if (!settings) return;
  port_->Write(EncodeDataCommand(*settings));
  dataAccepted_ = false;
  // The watch is armed only after Write returns; a Write that throws (port closed, buffer full)
  // leaves no countdown behind.
  waiter_.Arm(kAckCountdown, &dataAccepted_, kAckTickMs, [this] { Expired(); });
}

void TControlLink::SendMask() {
  const TSettingData* settings = host_ ? host_->ActiveSettings() : nullptr;
  if (!settings) return;
  port_->Write(EncodeTableCommand(*settings));
  waiter_.Arm(kAckCountdown, &tableAccepted_, kAckTickMs, [this] { Expired(); });
}

}  // namespace dorvane
