// TSimulatedUnit: the control unit's side of the link, in plain C++. It greets when the PC opens the link,
// asks for work at its own pace, acknowledges well-formed tables and shoots traces that follow them, drawn
// from a synthetic ground while the antenna moves; it can send odometer and marker pulses and misbehave
// on purpose. A carriage return on the line opens its service console, which answers typed commands and
// holds acquisition back until it closes. Time comes from the caller, so it runs as fast as wanted or at the real pace.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "simulator/ground_model.h"
#include "simulator/service_console.h"

namespace dorvane {

struct TUnitOptions {
  int requestIntervalMs = 90;      // pause between a trace and the next request
  int idleRequestMs = 500;         // repeat of a request nobody answered
  int shotMs = 0;                  // from "start" to the trace
  double speedMetresPerSecond = 1.0;
  double pulseSpacingMetres = 0;   // odometer pulse every this distance; 0: no wheel
  int markerEveryMs = 0;           // marker button pressed this often; 0: never
  double groundSpeedMetresPerNs = 0.1;
  std::uint32_t seed = 1;
  // Faults: every n-th acknowledgement dropped, acknowledgements delayed, every n-th trace with a wrong
  // count, garbage before every n-th message, output handed over in reads of at most n bytes.
  int dropAckEvery = 0;
  int delayAckMs = 0;
  int corruptCountEvery = 0;
  int garbageEvery = 0;
  int splitBytes = 0;
  // A ground of its own instead of the one fitted to the survey window: amplitude at x metres along the
  // line and t nanoseconds.
  std::function<double(double x, double t)> ground;
  std::array<int, 15> spanNs = {750, 700, 650, 600, 550, 500, 450, 400, 350, 300, 250, 200, 150, 100, 50};
};

// Parses "name=value" options (comma separated) as the port name "sim:speed=2,wheel=0.05" gives them;
// throws std::invalid_argument for an unknown name or a bad value.
TUnitOptions ParseUnitOptions(const std::string& text);

class TSimulatedUnit {
 public:
  explicit TSimulatedUnit(TUnitOptions options = {});

  // Bytes from the PC.
  void Receive(std::span<const std::uint8_t> bytes, std::int64_t nowMs);
  // Sends what is due by `nowMs`: requests, acknowledgements, traces, pulses.
  void Advance(std::int64_t nowMs);
  // The bytes for the PC since the last call, as the reads the PC will see.
  std::vector<std::vector<std::uint8_t>> TakeOutput();
  // When something is next due; nullopt while the unit waits only for the PC.
  std::optional<std::int64_t> NextEventMs() const;

  // The CTS line: true when pressed or at an odometer pulse, false right after.
  std::function<void(bool asserted)> OnCts;

  // The traces sent with a valid count, as the PC decodes them.
  const std::vector<std::vector<std::int16_t>>& SentTraces() const { return sentTraces_; }
  bool HoldsTables() const { return gainsLoaded_ && maskLoaded_; }
  int Sum() const { return sum_; }
  int Span() const { return span_; }
  int TracesShot() const { return tracesShot_; }
  bool ConsoleOpen() const { return console_.IsOpen(); }
  // What the service console's status page shows at `nowMs`.
  TUnitStatus Status(std::int64_t nowMs) const;

  static constexpr std::int64_t kConsoleIdleMs = 60'000;  // the console closes itself after this, so acquisition is not held up for long

 private:
  struct TPending {
    std::int64_t dueMs;
    std::string text;
  };
  void ParseCommands(std::int64_t nowMs);
  bool ParseData(std::int64_t nowMs);
  bool ParseTable(std::int64_t nowMs);
  void Greet(std::int64_t nowMs);
  void Acknowledge(const std::string& text, std::int64_t nowMs);
  void Send(std::span<const std::uint8_t> bytes);
  void Send(const std::string& text);
  void Shoot(std::int64_t nowMs);
  std::vector<std::int16_t> MakeTrace();
  void SendPulse();
  void OpenConsole(std::int64_t nowMs);
  void TypeToConsole(std::int64_t nowMs);
  void ConsoleClosed(std::int64_t nowMs);
  void Emit(const std::string& text);  // console text, never garbled by the fault options

  TUnitOptions options_;
  TGroundModel ground_;  // fitted to the survey window of the gain table
  std::vector<std::uint8_t> in_;
  std::int64_t inSinceMs_ = 0;  // when the oldest unparsed byte came
  std::vector<std::uint8_t> out_;
  bool active_ = false;
  std::optional<std::int64_t> nextRequestMs_;
  std::optional<std::int64_t> shotDueMs_;
  std::deque<TPending> acks_;
  int ackCount_ = 0;
  int messages_ = 0;
  // Tables: gain code per position code, stacking, survey window, mask.
  std::array<int, 1024> gainByCode_{};
  bool gainsLoaded_ = false;
  int gainEntries_ = 0;
  std::array<std::uint8_t, 128> mask_{};
  bool maskLoaded_ = false;
  int sum_ = 1;
  int span_ = 5;
  // Motion and pulses: the antenna moves from the moment the link opens.
  std::int64_t startMs_ = 0;
  double position_ = 0;  // metres
  std::optional<std::int64_t> nextPulseMs_;
  std::optional<std::int64_t> nextMarkerMs_;
  int tracesShot_ = 0;
  std::uint32_t noise_ = 1;
  std::vector<std::vector<std::int16_t>> sentTraces_;
  std::int64_t consoleNowMs_ = 0;
  std::int64_t consoleInputMs_ = 0;
  TServiceConsole console_{[this] { return Status(consoleNowMs_); }};
};

}  // namespace dorvane
