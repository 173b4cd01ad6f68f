/*
 * Connects a TSimulatedUnit to the link port interface inside the process. Bytes the link writes
 * queue in toUnit_ and reach the unit either in DrainDevice or in Pump, which also advances the
 * unit's clock and delivers its output reads to the link. The unit's CTS pulses reach the link
 * only while a pulse watch is running. The names "sim" and "sim:" followed by options select this
 * port.
 */
#include "simulator/simulator_port.h"

namespace dorvane {
namespace {

constexpr std::string_view kSimName = "sim";
constexpr int kPumpRounds = 64;  // a bound on one pump, so a chatty pair cannot hold the caller forever

}  // namespace

bool IsSimulatorPortName(const std::string& name) {
  // rfind at position 0 tests only for the "sim:" prefix.
  return name == kSimName || name.rfind(std::string(kSimName) + ":", 0) == 0;
}

TUnitOptions SimulatorOptionsOf(const std::string& name) {
  // Skips "sim:"; a bare "sim" gives the default options.
  return name.size() > kSimName.size() ? ParseUnitOptions(name.substr(kSimName.size() + 1)) : TUnitOptions{};
}

void RegisterSimulatorPort(TPortRegistry& registry, TUnitOptionsAdjust adjust) {
  registry.Register(std::string(kSimName), [adjust = std::move(adjust)](const std::string& options, const TLineSettings&,
                                                                       TLinkPort::TClock clock) {
    TUnitOptions unit = ParseUnitOptions(options);
    // The adjustment runs after parsing, so it can override what the name set.
    if (adjust) adjust(unit);
    return std::make_unique<TSimulatorPort>(unit, std::move(clock));
  });
}

TSimulatorPort::TSimulatorPort(TUnitOptions options, TClock clock) : TLinkPort(std::move(clock)), unit_(options) {
  unit_.OnCts = [this](bool asserted) {
    if (watching_) CtsChanged(asserted);
  };
}

void TSimulatorPort::WriteDevice(std::span<const std::uint8_t> bytes) { toUnit_.insert(toUnit_.end(), bytes.begin(), bytes.end()); }

void TSimulatorPort::DrainDevice() {
  if (!toUnit_.empty()) unit_.Receive(toUnit_, Now());
  toUnit_.clear();
}

bool TSimulatorPort::Pump() {
  if (!IsOpen()) return false;
  bool moved = false;
  for (int round = 0; round < kPumpRounds && IsOpen(); ++round) {
    const std::int64_t now = Now();
    std::vector<std::uint8_t> toUnit;
    // Swapped out, so bytes the link writes while handling this round's reads wait for the next
    // round.
    toUnit.swap(toUnit_);
    if (!toUnit.empty()) unit_.Receive(toUnit, now);
    unit_.Advance(now);
    const auto reads = unit_.TakeOutput();
    for (const auto& read : reads) Deliver(read);
    // Stops once a round moved nothing in either direction, or after kPumpRounds rounds.
    if (toUnit.empty() && reads.empty()) break;
    moved = true;
  }
  return moved;
}

}  // namespace dorvane
