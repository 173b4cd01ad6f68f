/*
 * Simulates the control unit's end of the link. Bytes from the PC collect in an input buffer that
 * ParseCommands consumes as whole commands, while Advance does the timed work: acknowledgements,
 * shots, requests and CTS pulses when their times arrive. Output collects in one buffer that
 * TakeOutput hands over, optionally split into short reads. A "wait" greeting resets the tables,
 * and a gain table ("data") must come before a mask ("table"); only with both does "start"
 * schedule a shot, which MakeTrace draws from the ground model through the mask and gains. While
 * the service console is open, incoming bytes go to it and Advance does no acquisition work.
 */
#include "simulator/simulated_unit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>

#include "acquisition/link/trace_decoder.h"
#include "base/rounding.h"

namespace dorvane {
namespace {

// The words ParseCommands recognises; a buffer that is still a prefix of one of them is kept until
// more bytes arrive.
constexpr std::string_view kCommands[] = {"wait", "start", "data", "table"};
constexpr int kStaleCommandMs = 2000;  // an incomplete table this old is dropped
constexpr double kCountsPerUnit = 250;  // ADC counts of one sweep for an amplitude of 1 at 0 dB
constexpr int kAdcMax = 1023;

bool StartsWith(const std::vector<std::uint8_t>& in, std::string_view word) {
  return in.size() >= word.size() && std::equal(word.begin(), word.end(), in.begin());
}

// True while `in` could still become one of the commands.
bool IsCommandPrefix(const std::vector<std::uint8_t>& in) {
  // Compares only as many bytes as both have, so "sta" keeps waiting for "start".
  for (std::string_view word : kCommands) {
    const std::size_t n = std::min(in.size(), word.size());
    if (std::equal(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(n), word.begin())) return true;
  }
  return false;
}

// The gain code as the settings window labels it in dB, as amplification.
double GainFactor(int code) { return std::pow(10.0, ((code / 100.0 - 1) * 47.0 / 9.0 + 1) / 20.0); }

// Linear congruential step on the caller's state; the top 24 bits scaled by 2^-23, minus 1, give a
// value in [-1, 1). Noise and garbage advance the same state, so they draw from one sequence.
double Uniform(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// The whole text must be a non-negative integer; std::stoi itself throws std::invalid_argument
// when no number starts the text.
int ParseInt(const std::string& name, const std::string& value) {
  std::size_t used = 0;
  const int result = std::stoi(value, &used);
  if (used != value.size() || result < 0) throw std::invalid_argument("bad value for " + name + ": " + value);
  return result;
}

double ParseDouble(const std::string& name, const std::string& value) {
  std::size_t used = 0;
  const double result = std::stod(value, &used);
  // The negated test also rejects NaN, which a plain result < 0 would let through.
  if (used != value.size() || !(result >= 0)) throw std::invalid_argument("bad value for " + name + ": " + value);
  return result;
}

}  // namespace

// An empty text gives the defaults, and a trailing comma ends the loop cleanly, but an empty item
// between two commas fails for lacking '='. A name given twice keeps its last value.
TUnitOptions ParseUnitOptions(const std::string& text) {
  TUnitOptions options;
  std::size_t begin = 0;
  while (begin < text.size()) {
    // find gives npos for the last item, which min clamps to the text's end.
    const std::size_t end = std::min(text.find(',', begin), text.size());
    const std::string item = text.substr(begin, end - begin);
    begin = end + 1;
    const std::size_t eq = item.find('=');
    if (eq == std::string::npos) throw std::invalid_argument("option without value: " + item);
    const std::string name = item.substr(0, eq), value = item.substr(eq + 1);
    try {
      if (name == "request-interval") options.requestIntervalMs = ParseInt(name, value);
      else if (name == "idle-request") options.idleRequestMs = std::max(1, ParseInt(name, value));
      else if (name == "shot") options.shotMs = ParseInt(name, value);
      else if (name == "speed") options.speedMetresPerSecond = ParseDouble(name, value);
      else if (name == "wheel") options.pulseSpacingMetres = ParseDouble(name, value);
      else if (name == "marker-every") options.markerEveryMs = ParseInt(name, value);
      else if (name == "ground-speed") options.groundSpeedMetresPerNs = std::max(0.01, ParseDouble(name, value));
      else if (name == "seed") options.seed = static_cast<std::uint32_t>(ParseInt(name, value));
      else if (name == "drop-ack") options.dropAckEvery = ParseInt(name, value);
      else if (name == "delay-ack") options.delayAckMs = ParseInt(name, value);
      else if (name == "corrupt-count") options.corruptCountEvery = ParseInt(name, value);
      else if (name == "garbage") options.garbageEvery = ParseInt(name, value);
      else if (name == "split") options.splitBytes = ParseInt(name, value);
      else throw std::invalid_argument("unknown option " + name);
    } catch (const std::out_of_range&) {
      // std::stoi and std::stod throw out_of_range for values beyond their types; it is reported
      // like any other bad value.
      throw std::invalid_argument("bad value for " + name + ": " + value);
    }
  }
  return options;
}

// The noise state is derived from the seed alone, so equal seeds give equal noise and garbage.
TSimulatedUnit::TSimulatedUnit(TUnitOptions options)
    : options_(options), ground_(TGroundModel::Example()), noise_(options.seed * 2654435761u + 7u) {}

void TSimulatedUnit::Receive(std::span<const std::uint8_t> bytes, std::int64_t nowMs) {
  // The stale-input clock starts when a byte arrives in an empty buffer, not at every read.
  if (in_.empty()) inSinceMs_ = nowMs;
  in_.insert(in_.end(), bytes.begin(), bytes.end());
  ParseCommands(nowMs);
}

void TSimulatedUnit::ParseCommands(std::int64_t nowMs) {
  // Each branch either consumes bytes or returns to wait for more, so the loop ends.
  while (!in_.empty()) {
    // When the console closes partway through the buffer, the loop goes on and parses the
    // remaining bytes as link commands.
    if (console_.IsOpen()) {
      TypeToConsole(nowMs);
    } else if (in_.front() == '\r') {
      in_.erase(in_.begin());
      OpenConsole(nowMs);
    } else if (StartsWith(in_, "wait")) {
      in_.erase(in_.begin(), in_.begin() + 4);
      Greet(nowMs);
    } else if (StartsWith(in_, "start")) {
      in_.erase(in_.begin(), in_.begin() + 5);
      // Ignored before the greeting, without both tables, or while a shot is already due; with
      // shotMs 0 the shot is due at the next Advance.
      if (active_ && HoldsTables() && !shotDueMs_) shotDueMs_ = nowMs + options_.shotMs;
    } else if (StartsWith(in_, "data")) {
      if (!ParseData(nowMs)) return;
    } else if (StartsWith(in_, "table")) {
      if (!ParseTable(nowMs)) return;
    } else if (IsCommandPrefix(in_)) {
      // A partial command word stays until it completes or goes stale.
      return;
    } else {
      in_.erase(in_.begin());  // noise on the line
    }
    // Progress restarts the stale clock for whatever remains.
    inSinceMs_ = nowMs;
  }
}

// Packet layout: "data", a little-endian 16-bit entry count, then three bytes per entry holding a
// 10-bit gain (byte 0 plus the top two bits of byte 1), a 4-bit span (bits 2 to 5 of byte 1) and a
// 10-bit position code (the low two bits of byte 1, then byte 2). Returns false to wait for more
// bytes.
bool TSimulatedUnit::ParseData(std::int64_t nowMs) {
  if (in_.size() < 6) return false;
  const std::size_t count = in_[4] | in_[5] << 8;
  // For a count of 8 the packet is 6 + 24 = 30 bytes.
  const std::size_t size = 6 + 3 * count;
  if (in_.size() < size) return false;
  std::array<int, 1024> gains{};
  std::array<int, 1024> seen{};
  // An empty table is malformed, as is one whose entries name different spans or a span with no
  // window in spanNs.
  bool wellFormed = count > 0;
  int span = -1;
  for (std::size_t k = 0; k < count && wellFormed; ++k) {
    const std::uint8_t* e = &in_[6 + 3 * k];
    const int gain = e[0] | (e[1] >> 6) << 8;
    const int entrySpan = (e[1] >> 2) & 0x0F;
    const int code = (e[1] & 0x03) << 8 | e[2];
    // The first entry's span is the one all the others must match.
    if (span < 0) span = entrySpan;
    wellFormed = entrySpan == span && entrySpan < static_cast<int>(options_.spanNs.size());
    // A repeated code keeps the gain of its last entry.
    gains[code] = gain;
    ++seen[code];
  }
  // Every position appears equally often: once per stacked sweep.
  const int passes = wellFormed ? seen[(in_[7] & 0x03) << 8 | in_[8]] : 0;
  for (int code = 0; code < 1024 && wellFormed; ++code) wellFormed = seen[code] == 0 || seen[code] == passes;
  // The packet is consumed whether or not it is well formed, and the request timer restarts. A
  // rejected table therefore gets no acknowledgement, only a repeated request.
  in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(size));
  nextRequestMs_ = nowMs + options_.idleRequestMs;
  if (!wellFormed) return true;
  // A new gain table drops the mask, so a mask must follow before the next shot. Stacking comes
  // from the repeat count, and the ground model is refitted to the window the span selects.
  gainByCode_ = gains;
  gainEntries_ = static_cast<int>(count);
  gainsLoaded_ = true;
  maskLoaded_ = false;
  sum_ = passes;
  span_ = span;
  ground_ = TGroundModel::ForWindow(options_.spanNs[static_cast<std::size_t>(span_)], options_.groundSpeedMetresPerNs);
  Acknowledge("OKM-IAN", nowMs);
  return true;
}

bool TSimulatedUnit::ParseTable(std::int64_t nowMs) {
  // The word, a length byte that must be 128, 128 mask bytes with one bit per position code, and a
  // zero terminator: 135 bytes.
  constexpr std::size_t size = 5 + 1 + 128 + 1;
  if (in_.size() < size) return false;
  // A mask sent before any gain table is consumed and refused.
  const bool wellFormed = in_[5] == 128 && in_[size - 1] == 0 && gainsLoaded_;
  if (wellFormed) std::copy(in_.begin() + 6, in_.begin() + 6 + 128, mask_.begin());
  in_.erase(in_.begin(), in_.begin() + size);
  nextRequestMs_ = nowMs + options_.idleRequestMs;
  if (!wellFormed) return true;
  maskLoaded_ = true;
  Acknowledge("OKSH-OOT", nowMs);
  return true;
}

// Resets the tables, any pending shot and the queued acknowledgements, and restarts the antenna's
// travel at zero; the first request follows after requestIntervalMs.
void TSimulatedUnit::Greet(std::int64_t nowMs) {
  active_ = true;
  gainsLoaded_ = false;
  maskLoaded_ = false;
  shotDueMs_.reset();
  acks_.clear();
  startMs_ = nowMs;
  position_ = 0;
  Send("Kestrelbridge V1.0");
  nextRequestMs_ = nowMs + options_.requestIntervalMs;
  // Spacing over speed gives the first pulse time: 0.05 m at 2 m/s is 25 ms after the greeting.
  if (options_.pulseSpacingMetres > 0 && options_.speedMetresPerSecond > 0)
    nextPulseMs_ = nowMs + static_cast<std::int64_t>(1000 * options_.pulseSpacingMetres / options_.speedMetresPerSecond);
  if (options_.markerEveryMs > 0) nextMarkerMs_ = nowMs + options_.markerEveryMs;
}

void TSimulatedUnit::Acknowledge(const std::string& text, std::int64_t nowMs) {
  // Dropped acknowledgements are counted too, so with dropAckEvery 3 the third, sixth and every
  // later multiple are lost.
  ++ackCount_;
  if (options_.dropAckEvery > 0 && ackCount_ % options_.dropAckEvery == 0) return;
  // With one fixed delay, entries join in due order, which lets Advance send only from the front.
  acks_.push_back({nowMs + options_.delayAckMs, text});
}

void TSimulatedUnit::Send(std::span<const std::uint8_t> bytes) {
  // Counts link messages only; console text goes through Emit and is never counted.
  ++messages_;
  if (options_.garbageEvery > 0 && messages_ % options_.garbageEvery == 0) {
    // Seven bytes in 0..253 go out ahead of the message.
    for (int i = 0; i < 7; ++i) out_.push_back(static_cast<std::uint8_t>((Uniform(noise_) + 1) * 127));
  }
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void TSimulatedUnit::Send(const std::string& text) {
  Send(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::vector<std::int16_t> TSimulatedUnit::MakeTrace() {
  // Position p carries code 1023 - p, and masked-out codes are skipped, so the trace has one
  // sample per set mask bit. Time spans the window, with position 1023 at windowNs.
  const double windowNs = options_.spanNs[static_cast<std::size_t>(span_)];
  std::vector<std::int16_t> trace;
  for (int position = 0; position < 1024; ++position) {
    const int code = 1023 - position;
    if (!((mask_[code / 8] >> (code % 8)) & 1u)) continue;
    const double t = position * windowNs / 1023.0;
    // A caller-given ground takes precedence over the fitted model, which still supplies the noise
    // level below.
    const double amplitude =
        options_.ground ? options_.ground(position_, t) : ground_.Amplitude(position_, t, options_.groundSpeedMetresPerNs);
    // Gain 0 is treated as 100, which GainFactor turns into 10^0.05, about 1.12.
    const double signal = amplitude * kCountsPerUnit *
                          GainFactor(gainByCode_[code] ? gainByCode_[code] : 100);
    std::int64_t stacked = 0;
    // Each sweep is clamped to the ADC range before the zero level is subtracted, so strong
    // signals saturate per sweep before stacking sums them; the sum is then clamped to 16 bits.
    for (int sweep = 0; sweep < sum_; ++sweep) {
      const double noise = ground_.noiseLevel * kAdcMax * Uniform(noise_);
      stacked += std::clamp<std::int64_t>(RoundHalfEven(kSweepZeroLevel + signal + noise), 0, kAdcMax) - kSweepZeroLevel;
    }
    trace.push_back(static_cast<std::int16_t>(std::clamp<std::int64_t>(stacked, -32768, 32767)));
  }
  return trace;
}

void TSimulatedUnit::Shoot(std::int64_t nowMs) {
  shotDueMs_.reset();
  // Position is speed times the time since the greeting, so each trace samples the ground where
  // the antenna is now.
  position_ = options_.speedMetresPerSecond * static_cast<double>(nowMs - startMs_) / 1000.0;
  std::vector<std::int16_t> trace = MakeTrace();
  std::vector<std::uint8_t> packet = {'r', 'e', 'a', 'd', 'y'};
  std::vector<std::uint8_t> payload = EncodeTracePayload(trace, sum_);
  ++tracesShot_;
  const bool corrupt = options_.corruptCountEvery > 0 && tracesShot_ % options_.corruptCountEvery == 0;
  // A corrupted trace is left out of SentTraces, which then holds only traces whose count was sent
  // intact.
  if (corrupt) payload[0] ^= 0x01;
  else sentTraces_.push_back(std::move(trace));
  packet.insert(packet.end(), payload.begin(), payload.end());
  for (char c : std::string("finish")) packet.push_back(static_cast<std::uint8_t>(c));
  Send(packet);
  // The next request follows this trace after requestIntervalMs.
  nextRequestMs_ = nowMs + options_.requestIntervalMs;
}

void TSimulatedUnit::SendPulse() {
  // Without a handler the pulse is lost; a pulse is an assert followed at once by a release.
  if (!OnCts) return;
  OnCts(true);
  OnCts(false);
}

void TSimulatedUnit::OpenConsole(std::int64_t nowMs) {
  consoleInputMs_ = nowMs;
  Emit(console_.Open());
}

// Byte by byte, so that what follows "exit" in the same read reaches the link's command parser.
void TSimulatedUnit::TypeToConsole(std::int64_t nowMs) {
  // The status callback reads consoleNowMs_, so it is set before any byte can ask for the status
  // page.
  consoleNowMs_ = nowMs;
  consoleInputMs_ = nowMs;
  std::size_t used = 0;
  while (used < in_.size() && console_.IsOpen()) {
    Emit(console_.Type(std::span(&in_[used], 1)));
    ++used;
  }
  // Only the bytes fed to the console are removed; bytes after "exit" remain for ParseCommands.
  in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(used));
  if (!console_.IsOpen()) ConsoleClosed(nowMs);
}

void TSimulatedUnit::ConsoleClosed(std::int64_t nowMs) {
  // Requests resume requestIntervalMs after the close; before the greeting nothing is scheduled.
  if (active_) nextRequestMs_ = nowMs + options_.requestIntervalMs;
}

void TSimulatedUnit::Emit(const std::string& text) { out_.insert(out_.end(), text.begin(), text.end()); }

TUnitStatus TSimulatedUnit::Status(std::int64_t nowMs) const {
  TUnitStatus status;
  status.greeted = active_;
  if (gainsLoaded_) status.gainEntries = gainEntries_;
  if (maskLoaded_) {
    // Counts the set mask bits, the positions a trace samples.
    for (std::uint8_t byte : mask_) status.maskPositions += std::popcount(byte);
  }
  status.sum = sum_;
  status.span = span_;
  status.windowNs = options_.spanNs[static_cast<std::size_t>(span_)];
  status.tracesShot = tracesShot_;
  // Measured live from the greeting, not from the last shot.
  status.antennaMetres = active_ ? options_.speedMetresPerSecond * static_cast<double>(nowMs - startMs_) / 1000.0 : 0;
  status.wheelMetres = options_.pulseSpacingMetres;
  status.linkOpenMs = active_ ? nowMs - startMs_ : 0;
  return status;
}

void TSimulatedUnit::Advance(std::int64_t nowMs) {
  // Input that made no progress for over 2 s is discarded, so a half-sent table cannot block later
  // commands.
  if (!in_.empty() && nowMs - inSinceMs_ > kStaleCommandMs) in_.clear();
  if (console_.IsOpen()) {
    if (nowMs - consoleInputMs_ < kConsoleIdleMs) return;  // acquisition waits for the service work
    console_.Close();
    Emit("\r\nService console closed after a minute without a key.\r\n");
    ConsoleClosed(nowMs);
  }
  if (!active_) return;
  // Acknowledgements go out first, in due order, ahead of the shot and request checks.
  while (!acks_.empty() && acks_.front().dueMs <= nowMs) {
    Send(acks_.front().text);
    acks_.pop_front();
  }
  if (shotDueMs_ && *shotDueMs_ <= nowMs) Shoot(nowMs);
  // No request while a shot is pending; an unanswered request repeats every idleRequestMs.
  if (!shotDueMs_ && nextRequestMs_ && *nextRequestMs_ <= nowMs) {
    Send("request");
    nextRequestMs_ = nowMs + options_.idleRequestMs;
  }
  // With speed 0 the divisor becomes 1e-9, and an interval under 1 ms is raised to 1 below, so the
  // pulse loop always ends.
  const auto pulseInterval = static_cast<std::int64_t>(1000 * options_.pulseSpacingMetres /
                                                       std::max(1e-9, options_.speedMetresPerSecond));
  // Catches up on every pulse due since the last call, one CTS pulse each.
  while (nextPulseMs_ && *nextPulseMs_ <= nowMs) {
    SendPulse();
    *nextPulseMs_ += std::max<std::int64_t>(1, pulseInterval);
  }
  // Markers use the same CTS pulse as the odometer, so the PC gets both the same way.
  while (nextMarkerMs_ && *nextMarkerMs_ <= nowMs) {
    SendPulse();
    *nextMarkerMs_ += options_.markerEveryMs;
  }
}

std::vector<std::vector<std::uint8_t>> TSimulatedUnit::TakeOutput() {
  std::vector<std::vector<std::uint8_t>> reads;
  if (out_.empty()) return reads;
  // splitBytes 0 hands everything over as one read; 10 bytes with splitBytes 4 give reads of 4, 4
  // and 2.
  const std::size_t chunk = options_.splitBytes > 0 ? static_cast<std::size_t>(options_.splitBytes) : out_.size();
  for (std::size_t i = 0; i < out_.size(); i += chunk)
    reads.emplace_back(out_.begin() + static_cast<std::ptrdiff_t>(i),
                       out_.begin() + static_cast<std::ptrdiff_t>(std::min(out_.size(), i + chunk)));
  out_.clear();
  return reads;
}

std::optional<std::int64_t> TSimulatedUnit::NextEventMs() const {
  // An open console suspends everything else; its only event is the idle close.
  if (console_.IsOpen()) return consoleInputMs_ + kConsoleIdleMs;
  if (!active_) return std::nullopt;
  std::optional<std::int64_t> next;
  auto consider = [&](std::optional<std::int64_t> t) {
    if (t && (!next || *t < *next)) next = t;
  };
  if (!acks_.empty()) consider(acks_.front().dueMs);
  consider(shotDueMs_);
  // Matches Advance, where the request timer counts only while no shot is pending.
  if (!shotDueMs_) consider(nextRequestMs_);
  consider(nextPulseMs_);
  consider(nextMarkerMs_);
  return next;
}

}  // namespace dorvane
