/*
 * Prints what a profile or settings file holds, either as labelled text lines or as one JSON
 * object. RunInfo first reads the file's two raw length fields directly. It then loads the file
 * through TBatchProfile with sample sizes only, and hands both results to ProfileJson or
 * PrintText. A TFileError from either read ends the command with status 1 and a message on err. A
 * file that loads but is not valid is still shown, with its valid flag false and the loader's
 * messages listed.
 */
#include "cli/command_info.h"

#include <memory>
#include <optional>

#include "base/file_stream.h"
#include "cli/batch_profile.h"
#include "cli/cli_args.h"
#include "cli/json_writer.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

// The two length fields as the file holds them, where the file is long enough.
struct TLengthFields {
  // Each field stays empty when the file ends before it.
  std::optional<std::int64_t> fileLength, dataOffset;
};

// Reads the 32-bit values at byte offsets 4 and 8 without checking any header, so a short or
// foreign file still gives what it has. A 6-byte file gives neither field, and a 10-byte file
// gives only fileLength.
TLengthFields ReadLengthFields(const std::string& path) {
  TLengthFields fields;
  TFileStream stream = TFileStream::OpenRead(path);
  stream.Seek(4);
  if (stream.Remaining() >= 4) fields.fileLength = stream.ReadI32();
  if (stream.Remaining() >= 4) fields.dataOffset = stream.ReadI32();
  return fields;
}

// An entry that SpanTableValue cannot give (it throws) becomes empty, so the command does not end.
std::optional<std::int64_t> SpanValue(const TSettingData& settings, int index) {
  try {
    return settings.SpanTableValue(index);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Integer fields are widened to int64 for the writer. span_table lists every entry, with null
// where SpanValue fails, so index i of the array is index i of the table.
std::string ProfileJson(TBatchProfile& batch, const TLengthFields& lengths) {
  const T2Dview& profile = batch.Profile();
  const TSettingData& s = profile.Settings();
  TJsonWriter json;
  json.BeginObject();
  json.Field("valid", batch.LoadResult().Loaded());
  json.Field("version", static_cast<std::int64_t>(s.Version()));
  json.Field("file_length", lengths.fileLength);
  json.Field("data_offset", lengths.dataOffset);
  json.Field("caption", s.Caption());
  json.Field("span", static_cast<std::int64_t>(s.Span()));
  json.Field("start", static_cast<std::int64_t>(s.Start()));
  json.Field("stop", static_cast<std::int64_t>(s.Stop()));
  json.Field("long_trace", static_cast<std::int64_t>(s.LongTrace()));
  json.Field("over_step", static_cast<std::int64_t>(s.OverStep()));
  json.Field("sum", static_cast<std::int64_t>(s.Sum()));
  json.Field("speed_light", static_cast<std::int64_t>(s.SpeedLight()));
  json.BeginArray("span_table");
  for (int i = 0; i < static_cast<int>(s.SpanTable().size()); ++i) {
    if (const auto value = SpanValue(s, i)) json.Value(*value);
    else json.Null();
  }
  json.EndArray();
  json.BeginArray("gain_points");
  // Each gain point becomes a two-element [x, y] array.
  for (const TDot& dot : s.GainPoints().Items()) {
    json.BeginArray();
    json.Value(static_cast<std::int64_t>(dot.x));
    json.Value(static_cast<std::int64_t>(dot.y));
    json.EndArray();
  }
  json.EndArray();
  json.BeginArray("markers");
  for (const TMarkTopo& marker : s.Markers().TopoDataArray()) {
    json.BeginObject();
    json.Field("trace", static_cast<std::int64_t>(marker.Trace));
    json.Field("shift_hor", static_cast<std::int64_t>(marker.ShiftHor));
    json.Field("shift_ver", static_cast<std::int64_t>(marker.ShiftVer));
    json.Field("description", marker.Description);
    json.EndObject();
  }
  json.EndArray();
  json.Field("type_gpr", static_cast<std::int64_t>(s.TypeGPR()));
  json.Field("step_of_wheel", static_cast<std::int64_t>(s.StepofWheell()));
  json.Field("null_shift", static_cast<std::int64_t>(s.NullShift()));
  json.Field("direction", static_cast<std::int64_t>(s.Direction()));
  json.Field("raw_size", static_cast<std::int64_t>(profile.RawSize()));
  json.Field("traces", static_cast<std::int64_t>(profile.NumTraces()));
  json.BeginArray("messages");
  for (const auto& text : batch.Messages()) json.Value(text);
  json.EndArray();
  json.EndObject();
  return json.Text();
}

// Gives the window as the span table entry at the Span index, in nanoseconds, or "?" when
// SpanTableValue throws for that index.
std::string SpanText(const TSettingData& s) {
  const auto value = SpanValue(s, s.Span());
  return value ? std::to_string(*value) + " ns" : "?";
}

void PrintText(std::ostream& out, TBatchProfile& batch) {
  const T2Dview& profile = batch.Profile();
  const TSettingData& s = profile.Settings();
  out << "File:          " << s.FileName() << "\n";
  out << "Valid:         " << (batch.LoadResult().Loaded() ? "yes" : "no") << "\n";
  for (const auto& text : batch.Messages()) out << "Message:       " << text << "\n";
  out << "Version:       " << int(s.Version()) << "\n";
  out << "Comments:      " << s.Caption() << "\n";
  out << "Radar:         " << TypeGPRName(static_cast<int>(s.TypeGPR())).English() << "\n";
  out << "Survey window: " << SpanText(s) << " (index " << int(s.Span()) << ")\n";
  out << "Start, Stop:   " << s.Start() << ", " << s.Stop() << "\n";
  out << "Step:          " << s.OverStep() << "\n";
  out << "Stacking:      " << s.Sum() << "\n";
  out << "Speed:         " << s.SpeedLight() << " m/us\n";
  out << "Samples/trace: " << s.LongTrace() << "\n";
  out << "Traces:        " << profile.NumTraces() << "\n";
  out << "Wheel step:    " << s.StepofWheell() << " mm\n";
  out << "Null shift:    " << s.NullShift() << "\n";
  out << "Direction:     " << (s.Direction() == TDirection::back ? "back" : "forth") << "\n";
  out << "Gain points:  ";
  for (const TDot& dot : s.GainPoints().Items()) out << " (" << dot.x << ", " << dot.y << ")";
  out << "\nMarkers:       " << s.Markers().Count() << "\n";
  // Shifts are printed divided by 100, so ShiftHor 250 prints as 2.5 m.
  for (const TMarkTopo& m : s.Markers().TopoDataArray())
    out << "  trace " << m.Trace << ", " << m.ShiftHor / 100.0 << " m, shift " << m.ShiftVer / 100.0 << "  "
        << m.Description << "\n";
}

}  // namespace

int RunInfo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TCliArgs parsed(args, {"--json"}, {});
  if (parsed.Positionals().size() != 1) throw TUsageError("zarn info FILE [--json]");
  const std::string& path = parsed.Positionals()[0];

  std::unique_ptr<TBatchProfile> batch;
  TLengthFields lengths;
  // The raw length fields are read before the loader runs. Only TFileError is caught here, and any
  // other exception passes to the caller.
  try {
    lengths = ReadLengthFields(path);
    batch = std::make_unique<TBatchProfile>(path, TSampleLoading::SizeOnly);  // info shows no sample
  } catch (const TFileError& error) {
    err << "zarn info: " << error.what() << "\n";
    return 1;
  }
  // --json selects the JSON object, and otherwise the text lines are printed.
  if (parsed.Has("--json")) out << ProfileJson(*batch, lengths) << "\n";
  else PrintText(out, *batch);
  return 0;
}

}  // namespace dorvane
