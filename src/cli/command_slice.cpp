/*
 * Builds a 3D project from one or more profiles and writes the depth slice at one sample as a PNG,
 * with an optional JSON summary. The depth comes from exactly one of --sample or --ns. Plug-ins
 * are scanned unless --no-tools is given. RunSlice reports the readers' messages and the files
 * left out. It stops with status 1 when the profiles do not match, none could be read, or the
 * depth lies below the last sample; otherwise it builds the volume, makes the slice with the
 * chosen palette and writes it. With --json the summary is written in every case, with slice sizes
 * 0 when nothing was written.
 */
#include "cli/command_slice.h"

#include <optional>

#include "base/rounding.h"
#include "cli/batch_profile.h"
#include "cli/cli_args.h"
#include "cli/command_render.h"
#include "cli/json_writer.h"
#include "slicer3d/3d_view.h"
#include "slicer3d/depth_slice.h"

namespace dorvane {
namespace {

// The mismatch message on one line: its parts are separated by spaces instead of line breaks.
std::string OneLine(std::string text) {
  // Each CR LF pair becomes one space, and the search resumes at the replacement, so "a\r\nb\r\nc"
  // becomes "a b c".
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.replace(at, 2, " ");
  return text;
}

// The depth sample of --sample, or of --ns (nanoseconds from sample 0, as the depth read-out counts them).
int ChosenSample(const TCliArgs& parsed, const T3Dview& project) {
  if (const auto sample = parsed.IntOption("--sample", 0, 1'000'000)) return static_cast<int>(*sample);
  // This is reached only without --sample, and RunSlice has then already required and
  // range-checked --ns.
  const long double ns = std::stold(*parsed.Option("--ns"));
  // The time per sample is WindowWidth × Overstep / 1023. With width 100 and overstep 1 that is
  // about 0.0978 ns, so --ns 10 gives 102.3, which rounds half to even to sample 102.
  const long double nsPerSample = static_cast<long double>(project.WindowWidth()) * project.Overstep() / 1023.0L;
  // A zero or negative product gives sample 0 and avoids the division.
  if (nsPerSample <= 0) return 0;
  return static_cast<int>(RoundHalfEven(ns / nsPerSample));
}

void WriteJson(std::ostream& out, const T3Dview& project, const std::vector<TAddedProfile>& added,
               const std::vector<std::string>& messages, std::optional<int> sample, const TDisplayImage* slice) {
  TJsonWriter json;
  json.BeginObject();
  json.Field("profile_count", std::int64_t{project.ProfileCount()});
  json.Field("long_trace", std::int64_t{project.LongTrace()});
  json.Field("max_traces", std::int64_t{project.MaxTraces()});
  json.Field("speed_light", std::int64_t{project.SpeedLight()});
  json.Field("window_width", std::int64_t{project.WindowWidth()});
  json.Field("overstep", std::int64_t{project.Overstep()});
  json.Field("type_gpr", std::int64_t{static_cast<int>(project.TypeGPR())});
  json.Field("project_step", std::int64_t{project.ProjectStep()});
  json.Field("yshift", std::int64_t{project.YShift()});
  json.Field("volume_width", std::int64_t{project.VolumeImage().width});
  json.Field("volume_height", std::int64_t{project.VolumeImage().height});
  // sample and depth are null and empty when no depth was chosen or the chosen depth was out of
  // range.
  json.Field("sample", sample ? std::optional<std::int64_t>(*sample) : std::nullopt);
  json.Field("depth", sample ? DepthReadout(project, *sample, '.').English() : std::string());
  json.Field("slice_width", std::int64_t{slice ? slice->width : 0});
  json.Field("slice_height", std::int64_t{slice ? slice->height : 0});
  json.BeginArray("profiles");
  // added[k] is paired with the project's k-th profile, so the two lists must line up.
  for (std::size_t k = 0; k < added.size(); ++k) {
    const TSettingData& settings = project.ZarnDataArray()[k]->Settings();
    json.BeginObject();
    json.Field("file", added[k].fileName);
    json.Field("image", std::int64_t{added[k].image});
    json.Field("traces", std::int64_t{project.ZarnDataArray()[k]->NumTraces()});
    json.Field("start_y_shift", std::int64_t{settings.StartYShift()});
    json.EndObject();
  }
  json.EndArray();
  json.Field("mismatch", project.MismatchMessage().English());
  json.BeginArray("messages");
  for (const std::string& text : messages) json.Value(text);
  json.EndArray();
  json.EndObject();
  out << json.Text() << "\n";
}

}  // namespace

int RunSlice(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TCliArgs parsed(args, {"--no-tools", "--json"},
                        {"--yshift", "--sample", "--ns", "--output", "--palette", "--plugins"});
  if (parsed.Positionals().empty()) throw TUsageError("at least one profile expected");
  if (parsed.Option("--sample").has_value() == parsed.Option("--ns").has_value())
    throw TUsageError("give the depth with --sample N or --ns T");
  const auto output = parsed.Option("--output");
  if (!output) throw TUsageError("-o SLICE.png is required");
  if (const auto ns = parsed.Option("--ns")) {
    try {
      // Negative times are refused. std::stold failures (invalid_argument, out_of_range) derive
      // from logic_error and become the number-of-nanoseconds usage error.
      if (std::stold(*ns) < 0) throw TUsageError("--ns takes a time from 0 on");
    } catch (const std::logic_error&) {
      throw TUsageError("--ns takes a number of nanoseconds");
    }
  }
  // An unreadable --palette throws here, before any profile is read.
  const TPalette palette = parsed.Option("--palette") ? LoadPalette(*parsed.Option("--palette")) : MakeDefaultPalette();

  TCollectedMessages messages;
  TListOfTools registry(&messages);
  if (!parsed.Has("--no-tools")) registry.ScanFolder(parsed.Option("--plugins").value_or(DefaultPluginFolder()), false);
  T3Dview project(registry, &messages);
  // --yshift defaults to 500 when absent.
  project.SetYShift(static_cast<std::int32_t>(parsed.IntOption("--yshift", -100'000'000, 100'000'000).value_or(500)));
  const auto added = project.AddProfiles(parsed.Positionals());
  const bool json = parsed.Has("--json");
  if (!json) {
    for (const std::string& text : messages.texts) err << "zarn slice: " << text << "\n";
    // The readers' messages do not always name the file.
    std::size_t next = 0;
    // Walks the positionals and added in step, and a name matching the next added file advances.
    // For example, with a b c given and only a and c added, b is reported.
    for (const std::string& name : parsed.Positionals()) {
      if (next < added.size() && added[next].fileName == name) ++next;
      else err << "zarn slice: " << name << " is left out of the project\n";
    }
  }

  std::string failure;
  std::optional<int> sample;
  TDisplayImage slice;
  // A mismatch takes priority over an empty project.
  if (!project.MismatchMessage().Empty()) {
    failure = OneLine(project.MismatchMessage().English());
  } else if (project.ProfileCount() == 0) {
    failure = "no profile could be read";
  } else {
    project.BuildVolume();
    sample = ChosenSample(parsed, project);
    // Samples run from 0 to LongTrace − 1. With LongTrace 512, sample 512 fails and the message
    // names 511.
    if (*sample >= project.LongTrace()) {
      failure = "depth sample " + std::to_string(*sample) + " is below the deepest sample " +
                std::to_string(project.LongTrace() - 1);
      sample.reset();
    } else {
      slice = MakeSlice(project, *sample, palette);
      WritePng(slice, *output);
    }
  }
  // The JSON is written before the failure return, so it appears on failure too.
  if (json) WriteJson(out, project, added, messages.texts, sample, failure.empty() ? &slice : nullptr);
  if (!failure.empty()) {
    err << "zarn slice: " << failure << "\n";
    return 1;
  }
  // The text summary is printed only on success and only without --json.
  if (!json)
    out << project.ProfileCount() << " profiles, slice " << slice.width << " x " << slice.height << " at "
        << DepthReadout(project, *sample, '.').English() << " written to " << *output << "\n";
  return 0;
}

}  // namespace dorvane
