/*
 * Opens and closes the session's link from the saved port setup, asking for a port when none is
 * set, and keeps the setup's logging flag in step with the port's log.
 */
#include "acquisition/port_manager.h"

namespace dorvane {

TPortManager::TPortManager(TAcquisitionSession& session, TPortSetup& setup, std::string logFile, QObject* parent)
    : QObject(parent), session_(session), setup_(setup), logFile_(std::move(logFile)) {
  session_.SetLogging(setup_.logging, logFile_);
  connect(&session_, &TAcquisitionSession::LinkOpenChanged, this, &TPortManager::LinkStateChanged);
}

void TPortManager::SetLinkOpen(bool open) {
  if (!open) {
    session_.CloseLink();
    // The flag is read back after closing, so the setup keeps the state the port's log ended with.
    setup_.logging = session_.Port().Log().Logging();
    return;
  }
  if (LinkOpen()) return;
  // With no device set, the chooser is asked; no chooser, a cancel or an empty choice throws.
  if (setup_.device.empty() && !ChoosePort()) throw TLinkError(TUserText(kNoPortSelected));
  session_.SetLogging(setup_.logging, logFile_);
  session_.OpenLink(setup_.device, {setup_.baud, setup_.dataBits, setup_.stopBits});
}

bool TPortManager::ChoosePort() {
  const std::optional<std::string> chosen = choosePort_ ? choosePort_() : std::nullopt;
  if (!chosen || chosen->empty()) return false;
  setup_.device = *chosen;
  return true;
}

void TPortManager::SetLogging(bool on) {
  setup_.logging = on;
  session_.SetLogging(on, logFile_);
}

bool TPortManager::Logging() {
  setup_.logging = session_.Port().Log().Logging();
  return setup_.logging;
}

void TPortManager::SendWait() {
  if (LinkOpen()) session_.Link().SendWait();
}

void TPortManager::DeviceArrived(const std::string& device) {
  // Only the configured device reopens, and only with auto-open on and the link closed.
  if (device != setup_.device || !setup_.autoOpen || LinkOpen()) return;
  try {
    SetLinkOpen(true);
  } catch (const TLinkError&) {
    // The device is not ready yet; the next arrival or the user opens it.
  }
}

void TPortManager::DeviceRemoved(const std::string& device) {
  if (device == setup_.device) SetLinkOpen(false);
}

}  // namespace dorvane
