#include "acquisition/acquisition_session.h"

#include "acquisition/link/null_link_port.h"
#include "acquisition/program_ports.h"
#include "ui/translated_text.h"

namespace dorvane {

TAcquisitionSession::TAcquisitionSession(IAcquisitionWindow& window, QObject* parent) : QObject(parent) {
  clock_.start();
  // Until a port opens, the link sits on a closed port, so that modes and flags exist at once.
  port_ = std::make_unique<TNullLinkPort>([this] { return NowMs(); });
  link_ = std::make_unique<TControlLink>(*port_, [this] { return NowMs(); });
  modes_ = std::make_unique<TAcquisitionModes>(*link_, window);
  connect(&pollTimer_, &QTimer::timeout, this, [this] { link_->Poll(); });
  connect(&pumpTimer_, &QTimer::timeout, this, [this] { port_->Pump(); });
  pollTimer_.start(kPollMs);
}

TAcquisitionSession::~TAcquisitionSession() { CloseLink(); }

void TAcquisitionSession::SetLogging(bool on, const std::string& logFile) {
  logging_ = on;
  logFile_ = logFile;
  port_->SetLogFileName(logFile);
  port_->Log().SetLogging(on);
}

void TAcquisitionSession::OpenLink(const std::string& portName, TLineSettings line) {
  CloseLink();
  std::unique_ptr<TLinkPort> port = ProgramPorts().Make(portName, line, [this] { return NowMs(); });
  port->OnOpenChanged = [this](bool open) { emit LinkOpenChanged(open); };
  port->OnCtsState = [this](bool asserted) { emit CtsState(asserted); };
  port->OnTraffic = [this](TTrafficLog::TDirection direction) {
    emit Traffic(direction == TTrafficLog::TDirection::Received);
  };
  port->OnError = [this](const TUserText& text) { emit LinkError(Translated(text)); };
  port->OnLost = [this](const TUserText& text) {
    pumpTimer_.stop();
    modes_->LinkLost();
    emit LinkLost(Translated(text));
  };
  port->SetLogFileName(logFile_);
  port->Log().SetLogging(logging_);
  link_->AttachPort(*port);
  port->OnReceived = [this, toLink = port->OnReceived](std::span<const std::uint8_t> bytes) {
    // A copy: the reader may set another tap while it runs. First: the link may stop on an error of its own.
    if (const TReceiveTap tap = receiveTap_) tap(bytes);
    toLink(bytes);
  };
  port_ = std::move(port);
  port_->SetLinkOpen(true);
  if (port_->NeedsPump()) pumpTimer_.start(kPumpMs);
}

void TAcquisitionSession::CloseLink() {
  pumpTimer_.stop();
  if (port_->IsOpen()) port_->SetLinkOpen(false);
  logging_ = port_->Log().Logging();
}

}  // namespace dorvane
