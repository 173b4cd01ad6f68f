// TNullLinkPort: the port a link holds before any port is chosen. It stays closed: opening it fails and
// nothing can be written to it, so the modes and flags exist before the operator opens a port.
#pragma once
#include "acquisition/link/link_port.h"

namespace dorvane {

class TNullLinkPort final : public TLinkPort, private IModemLines {
 public:
  explicit TNullLinkPort(TClock clock) : TLinkPort(std::move(clock)) {}
  std::string Name() const override { return "none"; }

 private:
  void OpenDevice() override { throw TLinkError(TUserText(QT_TRANSLATE_NOOP("Core", "No port is chosen"))); }
  void CloseDevice() override {}
  void WriteDevice(std::span<const std::uint8_t>) override {}
  std::size_t PendingWriteBytes() const override { return 0; }
  void DrainDevice() override {}
  IModemLines& ModemLines() override { return *this; }
  void StartPulseWatch() override {}
  void StopPulseWatch() override {}
  bool SetRts(bool) override { return false; }
  bool SetDtr(bool) override { return false; }
};

}  // namespace dorvane
