// Soak run: 100 000 traces from the in-process simulated unit into Dorvane2's real windows (offscreen),
// journaled, the radargram drawing every column, Run ended at the end so the chain runs over the profile.
// Prints the traces lost (the unit's shots against the profile's traces and the link's refusals) and the
// memory every 10 000 traces. Run by hand: QT_QPA_PLATFORM=offscreen build/bench/soak [TRACES]
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>

#include "acquisition/link/gain_curve.h"
#include "acquisition/program_ports.h"
#include "shell/acquisition_wiring.h"
#include "shell/main_form.h"
#include "simulator/simulator_port.h"
#include "ui/dialog_facade.h"

using namespace dorvane;

namespace {

// Resident and peak resident memory of this process in MB.
std::pair<double, double> MemoryMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  double rss = 0, peak = 0;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) rss = std::stod(line.substr(6)) / 1024;
    if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
  }
  return {rss, peak};
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int wanted = argc > 1 ? std::stoi(argv[1]) : 100'000;
  const QTemporaryDir folder;
  TDialogs::Install(std::make_unique<TScriptedDialogs>());
  RegisterSimulatorPort(ProgramPorts());
  TProfileEnvironment::Current().programDir = DORVANE_BIN_DIR;
  TMainFormOptions options;
  options.programPath = QString(DORVANE_BIN_DIR) + "/Dorvane2";
  options.configurationPath = folder.filePath("dorvane2.ini");
  TMainForm main(options);
  auto* wiring = new TAcquisitionWiring(main);
  wiring->SetJournalFolder(folder.filePath("journals"));
  main.show();
  TProfileWindow* window = main.CreateProfileWindow(true);
  QDeadlineTimer shown(10'000);
  while (main.ActiveProfileWindow() != window && !shown.hasExpired()) QApplication::processEvents();
  wiring->PortManager().Setup().device = "sim:request-interval=0";
  wiring->PortManager().SetLinkOpen(true);
  auto& unit = dynamic_cast<TSimulatorPort&>(wiring->Session().Port()).Unit();

  const auto [startRss, startPeak] = MemoryMb();
  std::printf("traces  rss_MB  peak_MB  growth_MB_per_10000\n%6d %7.0f %8.0f\n", 0, startRss, startPeak);
  main.Actions().runButton->trigger();
  double lastRss = startRss;
  int reported = 0;
  T2Dview& profile = window->Profile();
  while (profile.NumTraces() < wanted && main.AcquisitionRunning()) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (profile.NumTraces() >= reported + 10'000) {
      reported += 10'000;
      const auto [rss, peak] = MemoryMb();
      std::printf("%6d %7.0f %8.0f %8.1f\n", reported, rss, peak, rss - lastRss);
      std::fflush(stdout);
      lastRss = rss;
    }
  }
  // The unit counts a trace when it starts sending it: at most one is on the wire at any moment.
  const int shot = unit.TracesShot();
  const int kept = profile.NumTraces();
  const int dropped = wiring->Session().Link().DroppedTraces();
  QElapsedTimer chain;
  chain.start();
  main.Actions().runButton->trigger();  // Run ends: the chain runs over the whole profile
  std::printf("Run ended and the chain ran in %lld ms\n", static_cast<long long>(chain.elapsed()));
  const auto [rss, peak] = MemoryMb();
  const double profileMb = static_cast<double>(kept) * profile.Settings().LongTrace() * (2 + sizeof(TSample)) / 1e6;
  const int onTheWire = shot - kept - dropped == 1 ? 1 : 0;
  const int lost = shot - kept - dropped - onTheWire;
  std::printf("shot %d, in the profile %d, refused by the link %d, on the wire when Run ended %d, lost %d\n", shot, kept,
              dropped, onTheWire, lost);
  std::printf("end: rss %.0f MB, peak %.0f MB, of which the profile's samples %.0f MB\n", rss, peak, profileMb);
  wiring->PortManager().SetLinkOpen(false);
  profile.SetDataChanged(false);
  profile.Settings().SetNeedForSave(false);
  return lost == 0 ? 0 : 1;
}
