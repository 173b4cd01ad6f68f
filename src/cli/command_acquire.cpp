#include "cli/command_acquire.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <optional>

#include "acquisition/acquisition_session.h"
#include "acquisition/link/gain_curve.h"
#include "acquisition/link/headless_acquisition.h"
#include "acquisition/link/settings_file_apply.h"
#include "cli/cli_args.h"
#include "simulator/simulator_port.h"

namespace dorvane {
namespace {

struct TAcquireJob {
  std::string port;
  int baud = 115200;
  TAcquisitionMode mode = TAcquisitionMode::Run;
  int traces = 0;
  std::int64_t timeoutMs = 30'000;
  int odometer = 0;
  int odometerMult = 1;
};

TAcquisitionMode ModeOf(const std::string& name) {
  if (name == "step") return TAcquisitionMode::Step;
  if (name == "run") return TAcquisitionMode::Run;
  if (name == "wheel") return TAcquisitionMode::Wheel;
  throw TUsageError("--mode takes step, run or wheel");
}

// Drives the modes as a user would: the mode stays engaged (Step is pressed again after each trace)
// until the profile holds the wanted traces; then the mode ends.
class TBatchDriver {
 public:
  TBatchDriver(const TAcquireJob& job, THeadlessAcquisition& window) : job_(job), window_(window) {}

  void Attach(TAcquisitionModes& modes) {
    modes_ = &modes;
    modes.SetOdometer(job_.odometer, job_.odometerMult);
    window_.AcquisitionState() = modes.NewWindowState();
    window_.OnNewTrace = [this](const T2Dview& profile) {
      if (profile.NumTraces() >= job_.traces) modes_->Disengage();
    };
  }
  bool Done() const { return window_.Profile().NumTraces() >= job_.traces; }
  // True when traces arrived since the last call: the time-out counts from the last trace, not the start.
  bool Progressed() {
    const int count = window_.Profile().NumTraces();
    const bool grew = count != counted_;
    counted_ = count;
    return grew;
  }
  // Engages the mode again where it ended before the count was reached (Step ends with every trace).
  void KeepGoing() {
    if (!Done() && modes_->Mode() == TAcquisitionMode::None) modes_->Toggle(job_.mode);
  }

 private:
  const TAcquireJob& job_;
  THeadlessAcquisition& window_;
  TAcquisitionModes* modes_ = nullptr;
  int counted_ = 0;
};

std::string SilenceMessage(const TAcquireJob& job) {
  return "The control unit on " + job.port + " sent no trace for " + std::to_string(job.timeoutMs / 1000) + " s";
}

// The simulated unit on a clock that jumps from one event to the next: as fast as the machine allows
// and the same result on every run.
std::string AcquireFromSimulator(const TAcquireJob& job, THeadlessAcquisition& window, TBatchDriver& driver) {
  std::int64_t now = 0;
  TUnitOptions options = SimulatorOptionsOf(job.port);
  // Run by Wheel needs an odometer: the simulated cart gets one pulse every 5 cm unless told otherwise.
  if (job.mode == TAcquisitionMode::Wheel && options.pulseSpacingMetres == 0) options.pulseSpacingMetres = 0.05;
  TSimulatorPort port(options, [&] { return now; });
  TControlLink link(port, [&] { return now; });
  TAcquisitionModes modes(link, window);
  driver.Attach(modes);
  port.OnError = [&](const std::string& text) { window.Warn(text); };
  port.SetLinkOpen(true);
  constexpr std::int64_t kLongestJumpMs = 20;  // the waiter's and the matcher's clocks stay fine-grained
  std::int64_t lastTraceMs = 0;
  while (!driver.Done() && now - lastTraceMs < job.timeoutMs) {
    driver.KeepGoing();
    if (!port.Pump()) {
      const auto next = port.Unit().NextEventMs();
      now = next && *next > now ? std::min(*next, now + kLongestJumpMs) : now + kLongestJumpMs;
    }
    link.Poll();
    if (driver.Progressed()) lastTraceMs = now;
  }
  modes.Disengage();
  port.SetLinkOpen(false);
  return driver.Done() ? "" : SilenceMessage(job);
}

std::string AcquireFromDevice(const TAcquireJob& job, THeadlessAcquisition& window, TBatchDriver& driver) {
  std::optional<QCoreApplication> app;
  static int argc = 1;
  static char name[] = "zarn";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) app.emplace(argc, argv);
  TAcquisitionSession session(window);
  driver.Attach(session.Modes());
  driver.KeepGoing();  // engaged before the link opens, so the unit's first request is answered
  session.OpenLink(job.port, {.baud = job.baud});
  std::string failure;
  QEventLoop loop;
  QTimer check, idle;
  idle.setSingleShot(true);
  QObject::connect(&check, &QTimer::timeout, [&] {
    driver.KeepGoing();
    if (driver.Progressed()) idle.start(static_cast<int>(job.timeoutMs));
    if (driver.Done()) loop.quit();
  });
  QObject::connect(&session, &TAcquisitionSession::LinkError,
                   [&](const QString& text) { window.Warn(text.toStdString()); });
  QObject::connect(&session, &TAcquisitionSession::LinkLost, [&](const QString& reason) {
    failure = reason.toStdString();
    loop.quit();
  });
  QObject::connect(&idle, &QTimer::timeout, [&] {
    failure = SilenceMessage(job);
    loop.quit();
  });
  idle.start(static_cast<int>(job.timeoutMs));
  check.start(5);
  if (!driver.Done()) loop.exec();
  session.Modes().Disengage();
  session.CloseLink();
  return failure;
}

}  // namespace

int RunAcquire(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  const TCliArgs args(argv, {},
                      {"--port", "--baud", "--settings", "--mode", "--traces", "--timeout", "--output", "--odometer",
                       "--odometer-mult"});
  if (!args.Positionals().empty()) throw TUsageError("unexpected argument " + args.Positionals().front());
  TAcquireJob job;
  if (!args.Option("--port")) throw TUsageError("--port is required");
  if (!args.Option("--traces")) throw TUsageError("--traces is required");
  if (!args.Option("--output")) throw TUsageError("-o OUT.zarn is required");
  job.port = *args.Option("--port");
  job.baud = static_cast<int>(args.IntOption("--baud", 110, 4'000'000).value_or(115200));
  job.mode = ModeOf(args.Option("--mode").value_or("run"));
  job.traces = static_cast<int>(*args.IntOption("--traces", 1, 1'000'000));
  job.timeoutMs = args.IntOption("--timeout", 1, 24 * 3600).value_or(30) * 1000;
  job.odometer = static_cast<int>(args.IntOption("--odometer", 0, 20000).value_or(0));
  job.odometerMult = static_cast<int>(args.IntOption("--odometer-mult", 1, 100).value_or(1));
  if (IsSimulatorPortName(job.port)) {
    try {
      SimulatorOptionsOf(job.port);
    } catch (const std::invalid_argument& error) {
      throw TUsageError(error.what());
    }
  }

  // The profile as File > Create prepares it: the settings file applied, then the settings commit.
  THeadlessAcquisition window;
  TSettingData& settings = window.Profile().Settings();
  if (const auto settingsFile = args.Option("--settings")) ApplySettingsFile(settings, *settingsFile);
  settings.SetIsNew(true);
  CommitGainCurve(settings, false);
  window.OnWarning = [&](const std::string& text) { err << "zarn acquire: " << text << "\n"; };

  TBatchDriver driver(job, window);
  const std::string failure = IsSimulatorPortName(job.port) ? AcquireFromSimulator(job, window, driver)
                                                            : AcquireFromDevice(job, window, driver);
  const int got = window.Profile().NumTraces();
  if (got > 0) window.Profile().SaveToFile(*args.Option("--output"));
  if (!failure.empty()) {
    err << "zarn acquire: " << failure << "; "
        << (got > 0 ? std::to_string(got) + " of " + std::to_string(job.traces) + " traces saved to " +
                          *args.Option("--output")
                    : "no trace was received, nothing saved")
        << "\n";
    return 1;
  }
  out << got << " traces written to " << *args.Option("--output") << "\n";
  return 0;
}

}  // namespace dorvane
