/*
 * Runs the simulated control unit on a new pseudo-terminal or on a named serial device until it is
 * interrupted or a duration has passed, and optionally saves the traces it sent. Unit options
 * given as --name VALUE are joined into one name=value list for ParseUnitOptions. SIGINT and
 * SIGTERM only set a flag, which the serve loop polls through the stop function, and the default
 * handlers are restored afterwards. With --site, the whole argument list goes to the site survey
 * instead.
 */
#include "cli/command_simulate.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <optional>

#include "base/file_stream.h"
#include "cli/cli_args.h"
#include "cli/site_survey.h"
#include "simulator/unit_device.h"

namespace dorvane {
namespace {

// This is written from the signal handler, hence volatile sig_atomic_t, and it is reset before
// each run.
volatile std::sig_atomic_t stopRequested = 0;

void RequestStop(int) { stopRequested = 1; }

// Unit options that zarn takes as "--name VALUE".
const std::vector<std::string> kUnitOptionNames = {
    "request-interval", "idle-request", "shot", "speed", "wheel", "marker-every", "ground-speed", "seed",
    "drop-ack", "delay-ack", "corrupt-count", "garbage", "split"};

TUnitOptions UnitOptionsOf(const TCliArgs& args) {
  std::string text;
  for (const std::string& name : kUnitOptionNames) {
    // For example, --seed 7 --speed 5 gives "speed=5,seed=7", in this list's order and not the
    // command line's.
    if (const auto value = args.Option("--" + name)) text += (text.empty() ? "" : ",") + name + "=" + *value;
  }
  try {
    return ParseUnitOptions(text);
  } catch (const std::invalid_argument& error) {
    throw TUsageError(error.what());
  }
}

// The traces the unit sent, one after the other, as signed 16-bit little-endian samples.
void WriteRecord(const std::string& path, const TSimulatedUnit& unit) {
  std::string content;
  for (const auto& trace : unit.SentTraces()) {
    for (const std::int16_t sample : trace) {
      // The sample is cast to unsigned first so a negative one splits into its two's-complement
      // bytes: -2 gives 0xFE, then 0xFF.
      const auto word = static_cast<std::uint16_t>(sample);
      content.push_back(static_cast<char>(word & 0xFF));
      content.push_back(static_cast<char>(word >> 8));
    }
  }
  ReplaceFileContent(path, content);
}

}  // namespace

int RunSimulate(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  // This is checked on the raw arguments before parsing, because the site survey parses its own
  // option set.
  if (std::find(argv.begin(), argv.end(), "--site") != argv.end()) return RunSiteSurvey(argv, out, err);
  std::set<std::string> options = {"--port", "--baud", "--duration", "--record"};
  for (const std::string& name : kUnitOptionNames) options.insert("--" + name);
  const TCliArgs args(argv, {"--pty"}, options);
  if (!args.Positionals().empty()) throw TUsageError("unexpected argument " + args.Positionals().front());
  // Exactly one of --pty and --port must be given, so both or neither is a usage error.
  if (args.Has("--pty") == args.Has("--port")) throw TUsageError("give either --pty or --port DEVICE");
  const TUnitOptions unitOptions = UnitOptionsOf(args);
  const int baud = static_cast<int>(args.IntOption("--baud", 110, 4'000'000).value_or(115200));
  // --duration is in seconds, up to one year. 0 or absent means the unit runs until a signal.
  const long long durationMs = args.IntOption("--duration", 0, 365LL * 24 * 3600).value_or(0) * 1000;

  TUnitDevice device = args.Has("--pty") ? TUnitDevice::CreatePty() : TUnitDevice::OpenDevice(*args.Option("--port"), baud);
  // std::endl flushes the device path at once, so it is readable while the unit serves.
  out << device.Path() << std::endl;

  stopRequested = 0;
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);
  const auto started = std::chrono::steady_clock::now();
  const std::function<bool()> stop = [&] {
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    return stopRequested != 0 || (durationMs > 0 && elapsed.count() >= durationMs);
  };
  TSimulatedUnit unit(unitOptions);
  device.Serve(unit, stop);
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);

  // The record is written only after serving has stopped.
  if (const auto record = args.Option("--record")) WriteRecord(*record, unit);
  out << unit.SentTraces().size() << " traces sent" << std::endl;
  return 0;
}

}  // namespace dorvane
