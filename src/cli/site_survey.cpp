/*
 * Runs zarn simulate --site: it checks the options, builds one synthetic 3D ground wide enough for
 * every line, then surveys the lines one after another. For each line it prepares a fresh profile,
 * drives the simulated unit through a wheel-mode batch acquisition on a clock that jumps from
 * event to event, and saves the line with a tool list beside it. Lines lie --spacing apart in y
 * starting at 0, and each gets its own seed, seed + k. The first line that reports a failure stops
 * the run with exit code 1, and the lines already saved stay on disk.
 */
#include "cli/site_survey.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "acquisition/link/gain_curve.h"
#include "cli/cli_args.h"
#include "cli/simulated_acquisition.h"
#include "simulator/simulator_port.h"
#include "simulator/site_ground.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

constexpr int kSpan100Ns = 13;         // the survey window of the site's lines
constexpr std::int32_t kSpeedLight = 100;  // loam, m/µs
constexpr int kPulseMillimetres = 50;  // one trace every 5 cm of the wheel
constexpr std::int32_t kSiteContrast = 50;  // the echoes are faint at the default contrast

// Accepts only text that std::stod consumes entirely and that lies within [min, max], so "0.5m" or
// "0" for --spacing both fail. The invalid_argument and out_of_range that stod throws derive from
// logic_error, so they fall through to the same usage error.
double RealOption(const TCliArgs& args, const std::string& name, double fallback, double min, double max) {
  const auto text = args.Option(name);
  if (!text) return fallback;
  try {
    std::size_t used = 0;
    const double value = std::stod(*text, &used);
    if (used == text->size() && value >= min && value <= max) return value;
  } catch (const std::logic_error&) {
  }
  throw TUsageError(name + " takes a number from " + std::to_string(min) + " to " + std::to_string(max));
}

// Lines are numbered from 1 with at least two digits: k = 0 gives line01.zarn, k = 11 gives
// line12.zarn, and k = 99 widens to line100.zarn.
std::string LineName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "line%02d.zarn", k + 1);
  return name;
}

// The profile as File > Create prepares it for the site's set-up.
void PrepareLine(TSettingData& settings, int k, double y) {
  settings.SetTypeGPR(TTypeGPR::JEB2_300);
  settings.LoadSpanTable();
  settings.SetSpan(kSpan100Ns);
  settings.SetSpeedLight(kSpeedLight);
  char caption[64];
  std::snprintf(caption, sizeof caption, "Site line %d at y = %.2f m", k + 1, y);
  settings.SetCaption(caption);
  settings.SetIsNew(true);
  CommitGainCurve(settings, false);
}

// A tool list without tools beside the line: the contrast it is shown with.
void SaveDisplay(T2Dview& profile, const std::string& path) {
  profile.SetContrast(kSiteContrast);
  const TListOfTools noTools;
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain(profile, host, noTools, state).SaveToolList(ToolListPath(path));
}

}  // namespace

int RunSiteSurvey(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
  const TCliArgs args(argv, {}, {"--site", "--lines", "--spacing", "--length", "--seed"});
  if (!args.Positionals().empty()) throw TUsageError("unexpected argument " + args.Positionals().front());
  if (!args.Option("--site")) throw TUsageError("--site DIR is required");
  if (!args.Option("--lines")) throw TUsageError("--lines N is required");
  const std::filesystem::path dir = *args.Option("--site");
  const int lines = static_cast<int>(*args.IntOption("--lines", 1, 500));
  const double spacing = RealOption(args, "--spacing", 0.5, 0.01, 100);
  const double length = RealOption(args, "--length", 20, 1, 1000);
  // Without --seed the seed is 1.
  const auto seed = static_cast<std::uint32_t>(args.IntOption("--seed", 0, 1'000'000).value_or(1));
  std::filesystem::create_directories(dir);

  const TSiteGround ground = TSiteGround::Example(length, spacing * std::max(1, lines - 1));
  TAcquireJob job;
  job.mode = TAcquisitionMode::Wheel;
  // Traces per line follow the wheel pitch: a 20 m line at 50 mm per pulse gives 400 traces, and
  // lround rounds lengths that are not a multiple of 5 cm.
  job.traces = static_cast<int>(std::lround(length * 1000 / kPulseMillimetres));
  job.odometer = kPulseMillimetres;
  for (int k = 0; k < lines; ++k) {
    const double y = k * spacing;
    // Each line gets a new window and profile, so nothing carries over from the previous line.
    THeadlessAcquisition window;
    TSettingData& settings = window.Profile().Settings();
    PrepareLine(settings, k, y);
    window.OnWarning = [&](const std::string& text) { err << "zarn simulate: " << text << "\n"; };

    TUnitOptions options;
    options.pulseSpacingMetres = kPulseMillimetres / 1000.0;
    options.groundSpeedMetresPerNs = kSpeedLight / 1000.0;
    options.seed = seed + static_cast<std::uint32_t>(k);
    // The unit gets the same span table as the profile, so a span index means the same time window
    // in both.
    for (int n = 0; n < static_cast<int>(options.spanNs.size()); ++n)
      options.spanNs[static_cast<std::size_t>(n)] = settings.SpanTableValue(n);
    // The ground is captured by reference and outlives the port, which ends with this iteration; y
    // is captured by value for this line.
    options.ground = [&ground, y](double x, double t) { return ground.Amplitude(x, y, t, kSpeedLight / 1000.0); };

    TBatchDriver driver(job, window);
    // The clock starts at 0 for every line, only AcquireOnPumpedPort moves it, and the port reads
    // it through the lambda.
    std::int64_t now = 0;
    TSimulatorPort port(options, [&now] { return now; });
    const std::string failure = AcquireOnPumpedPort(job, port, now, window, driver);
    if (!failure.empty()) {
      err << "zarn simulate: line " << k + 1 << ": " << failure << "\n";
      return 1;
    }
    const std::string path = (dir / LineName(k)).string();
    window.Profile().SaveToFile(path);
    // The tool list is written after the profile, at the path ToolListPath derives from the line's
    // path.
    SaveDisplay(window.Profile(), path);
  }
  out << lines << " lines of " << job.traces << " traces, " << spacing << " m apart, written to " << dir.string()
      << "\n";
  return 0;
}

}  // namespace dorvane
