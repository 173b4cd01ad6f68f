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
#include "acquisition/program_ports.h"
#include "cli/cli_args.h"
#include "cli/simulated_acquisition.h"
#include "simulator/simulator_port.h"

namespace dorvane {
namespace {

TAcquisitionMode ModeOf(const std::string& name) {
  if (name == "step") return TAcquisitionMode::Step;
  if (name == "run") return TAcquisitionMode::Run;
  if (name == "wheel") return TAcquisitionMode::Wheel;
  throw TUsageError("--mode takes step, run or wheel");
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
                   [&](const QString& text) { window.Warn(TUserText::Plain(text.toStdString())); });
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
  // Until the profile is saved, its traces exist only in memory: a journal keeps them through a crash.
  job.journalFolder = DefaultJournalFolder();
  // zarn's own port kind: the simulated unit. Run by Wheel needs an odometer: the simulated cart gets one
  // pulse every 5 cm unless told otherwise.
  RegisterSimulatorPort(ProgramPorts(), [mode = job.mode](TUnitOptions& unit) {
    if (mode == TAcquisitionMode::Wheel && unit.pulseSpacingMetres == 0) unit.pulseSpacingMetres = 0.05;
  });
  // Made here so that bad port options are a usage error before anything else happens. A port that must
  // be pumped runs on a clock of its own; any other port is let go and opened by the session on its clock.
  std::int64_t now = 0;
  std::unique_ptr<TLinkPort> port;
  try {
    port = ProgramPorts().Make(job.port, {.baud = job.baud}, [&now] { return now; });
  } catch (const std::invalid_argument& error) {
    throw TUsageError(error.what());
  }

  // The profile as File > Create prepares it: the settings file applied, then the settings commit.
  THeadlessAcquisition window;
  TSettingData& settings = window.Profile().Settings();
  if (const auto settingsFile = args.Option("--settings"))
    settings.Environment().Report(ApplySettingsFile(settings, *settingsFile));
  settings.SetIsNew(true);
  settings.SetFileName(*args.Option("--output"));  // names the journal's profile
  CommitGainCurve(settings, false);
  window.OnWarning = [&](const std::string& text) { err << "zarn acquire: " << text << "\n"; };

  TBatchDriver driver(job, window);
  std::string failure;
  if (port->NeedsPump()) {
    failure = AcquireOnPumpedPort(job, *port, now, window, driver);
  } else {
    port.reset();
    failure = AcquireFromDevice(job, window, driver);
  }
  const int got = window.Profile().NumTraces();
  if (got > 0) {
    window.Profile().SaveToFile(*args.Option("--output"));
    RemoveJournal(window.AcquisitionState());
  }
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
