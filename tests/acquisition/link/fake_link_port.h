// A link port for tests: records what the link writes and the order of the modem-line calls, and lets the
// test deliver bytes and CTS changes; time comes from a manual clock.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "acquisition/link/link_port.h"

namespace dorvane::test {

struct TManualClock {
  std::int64_t nowMs = 0;
  TLinkPort::TClock Function() {
    return [this] { return nowMs; };
  }
};

class TFakeLinkPort final : public TLinkPort, private IModemLines {
 public:
  explicit TFakeLinkPort(TManualClock& clock) : TLinkPort(clock.Function()) {}
  std::string Name() const override { return "fake"; }

  void Receive(const std::string& text) {
    Deliver(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  }
  void Receive(const std::vector<std::uint8_t>& bytes) { Deliver(bytes); }
  void SetCts(bool asserted) { CtsChanged(asserted); }
  void Vanish() { DeviceLost(); }
  // The bytes written since the last call, as text.
  std::string TakeWritten() {
    std::string text(written.begin(), written.end());
    written.clear();
    return text;
  }

  std::vector<std::uint8_t> written;
  std::vector<std::string> calls;
  std::size_t pending = 0;
  bool failOpen = false;

 private:
  void OpenDevice() override {
    if (failOpen) throw TLinkError("Port fake does not exist");
    calls.push_back("open");
  }
  void CloseDevice() override { calls.push_back("close"); }
  void WriteDevice(std::span<const std::uint8_t> bytes) override {
    calls.push_back("write " + std::string(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 5)));
    written.insert(written.end(), bytes.begin(), bytes.end());
  }
  std::size_t PendingWriteBytes() const override { return pending; }
  void DrainDevice() override { calls.push_back("drain"); }
  IModemLines& ModemLines() override { return *this; }
  void StartPulseWatch() override { calls.push_back("watch"); }
  void StopPulseWatch() override { calls.push_back("unwatch"); }
  bool SetRts(bool on) override {
    calls.push_back(on ? "rts+" : "rts-");
    return true;
  }
  bool SetDtr(bool on) override {
    calls.push_back(on ? "dtr+" : "dtr-");
    return true;
  }
};

}  // namespace dorvane::test
