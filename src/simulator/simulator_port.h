// TSimulatorPort: the link port "sim", a simulated control unit inside the program. Bytes written by the
// link reach the unit and the unit's answers reach the link each time Pump runs.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "acquisition/link/link_port.h"
#include "acquisition/link/port_registry.h"
#include "simulator/simulated_unit.h"

namespace dorvane {

// The port name that selects the simulated unit; "sim:speed=2,wheel=0.05" passes unit options.
bool IsSimulatorPortName(const std::string& name);
TUnitOptions SimulatorOptionsOf(const std::string& name);

// Adds the kind "sim" to a program's ports. `adjust` may change the unit's options after they are read
// from the name (a program's own defaults).
using TUnitOptionsAdjust = std::function<void(TUnitOptions&)>;
void RegisterSimulatorPort(TPortRegistry& registry, TUnitOptionsAdjust adjust = {});

class TSimulatorPort final : public TLinkPort, private IModemLines {
 public:
  TSimulatorPort(TUnitOptions options, TClock clock);
  std::string Name() const override { return "sim"; }
  bool NeedsPump() const override { return true; }
  // Moves bytes both ways until neither side has anything more to say at this moment.
  // Returns true when any byte moved.
  bool Pump() override;
  std::optional<std::int64_t> NextEventMs() const override { return unit_.NextEventMs(); }
  TSimulatedUnit& Unit() { return unit_; }

 private:
  void OpenDevice() override {}
  void CloseDevice() override { toUnit_.clear(); }
  void WriteDevice(std::span<const std::uint8_t> bytes) override;
  std::size_t PendingWriteBytes() const override { return toUnit_.size(); }
  void DrainDevice() override;
  IModemLines& ModemLines() override { return *this; }
  void StartPulseWatch() override { watching_ = true; }
  void StopPulseWatch() override { watching_ = false; }
  std::optional<bool> CtsAsserted() override { return false; }  // released between odometer pulses
  bool SetRts(bool) override { return true; }
  bool SetDtr(bool) override { return true; }

  TSimulatedUnit unit_;
  std::vector<std::uint8_t> toUnit_;
  bool watching_ = false;
};

}  // namespace dorvane
