/*
 * Builds one profile from a DT1 sample file and its HD text header. The header gives the trace
 * count, points per trace and time window. These are checked against the DT1 size before any trace
 * is read. Each trace then yields its samples and, from the comment bytes in its header, a marker.
 * MapOptional adds step and stacking when the header has them; header values with no place in the
 * profile go to the unmapped report and the profile comment.
 */
#include "plugins/formats/dt1_reader.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "plugins/formats/byte_reader.h"
#include "plugins/formats/text_header.h"
#include "plugins/formats/unit_text.h"

namespace dorvane::formats {
namespace {

constexpr std::uint64_t kTraceHeaderSize = 128;
// The comment fills the trace header's last 28 bytes, 100 + 28 = 128.
constexpr std::uint64_t kCommentOffset = 100;
constexpr std::uint64_t kCommentSize = 28;

std::string CommentOf(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.begin(), bytes.end());
  // Text ends at the first NUL and trailing spaces go, so an all-blank comment becomes empty and
  // adds no marker.
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  const auto last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

void MapOptional(const TTextHeader& hd, TForeignProfile& profile) {
  // Step needs a positive STEP SIZE USED and a unit MillimetresPer knows, metres when POSITION
  // UNITS is absent.
  if (const auto step = hd.Number("STEP SIZE USED"); step && *step > 0) {
    const std::string unit = hd.Value("POSITION UNITS").value_or("m");
    if (const auto mm = MillimetresPer(unit)) {
      profile.stepMm = *step * *mm;
      profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "step %1 %2 -> %3 mm"),
                                          {NumberText(*step), unit, NumberText(profile.stepMm)}));
    } else {
      profile.unmapped.push_back(
          FormatText(QT_TRANSLATE_NOOP("Core", "step %1 in unknown units \"%2\""), {NumberText(*step), unit}));
    }
  } else {
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "step: STEP SIZE USED missing or not positive")));
  }
  // Stacks outside 1 to 2^30 are reported as missing.
  if (const auto stacks = hd.Number("NUMBER OF STACKS"); stacks && *stacks >= 1 && *stacks <= 1 << 30) {
    profile.stacks = static_cast<int>(*stacks);
    profile.mapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "NUMBER OF STACKS %1 -> stacking"), {NumberText(*stacks)}));
  } else {
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "stacking: NUMBER OF STACKS missing")));
  }
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "speed: not in the file")));
  // These keys also go into the profile comment below.
  for (const char* key : {"TIMEZERO AT POINT", "NOMINAL FREQUENCY", "ANTENNA SEPARATION", "STARTING POSITION"})
    if (const auto value = hd.Value(key))
      profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "%1 %2 (in the comment)"), {key, *value}));
}

}  // namespace

TForeignProfile ReadDt1(std::span<const std::uint8_t> dt1, const std::string& hdText, const std::string& dt1Name,
                        const std::string& hdName) {
  const TTextHeader hd(hdText, '=', hdName);
  const int traces = static_cast<int>(hd.Required("NUMBER OF TRACES", 1, 1 << 30));
  const int points = static_cast<int>(hd.Required("NUMBER OF PTS/TRC", 1, kMaxSamplesPerTrace));
  const double window = hd.Required("TOTAL TIME WINDOW", 1e-3, 1e7);
  const TByteReader file(dt1, dt1Name);
  // Each trace is a 128-byte header and 2-byte samples: 512 points give 1152 bytes.
  const std::uint64_t traceSize = kTraceHeaderSize + 2ULL * points;
  // Dividing the file size rather than multiplying out the traces cannot overflow, and a short
  // file fails here before any trace is read.
  if (static_cast<std::uint64_t>(traces) > file.Size() / traceSize)
    throw TFormatError(FieldMessage(hdName, "NUMBER OF TRACES",
                                    FormatText(QT_TRANSLATE_NOOP("Core", "%1 does not fit %2 (%3 traces of %4 points)"),
                                               {std::to_string(traces), dt1Name,
                                                std::to_string(file.Size() / traceSize), std::to_string(points)})));
  // The 64-bit product keeps 2^30 traces times the largest point count from overflowing int.
  if (static_cast<std::int64_t>(traces) * points > kMaxSamples)
    throw TFormatError(
        FieldMessage(hdName, "NUMBER OF TRACES",
                     FormatText(QT_TRANSLATE_NOOP("Core", "holds more samples than a profile can keep"))));

  TForeignProfile profile;
  profile.name = dt1Name;
  profile.samplesPerTrace = points;
  profile.samples.resize(static_cast<std::size_t>(traces) * points);
  std::int16_t* out = profile.samples.data();
  for (int t = 0; t < traces; ++t) {
    // t is widened by traceSize's unsigned 64-bit type, so large offsets do not overflow int.
    const std::uint64_t at = t * traceSize;
    // Every trace header must repeat the point count exactly, as a float.
    const float headerPoints = file.F32(at + 8, "points per trace of a trace header");
    if (headerPoints != static_cast<float>(points))
      file.Fail("points per trace of trace " + std::to_string(t + 1),
                FormatText(QT_TRANSLATE_NOOP("Core", "differs from NUMBER OF PTS/TRC")));
    const std::string comment = CommentOf(file.Bytes(at + kCommentOffset, kCommentSize, "trace comment"));
    if (!comment.empty()) profile.markers.push_back({t, comment});
    const auto samples = file.Bytes(at + kTraceHeaderSize, 2ULL * points, "trace samples");
    // Little-endian signed 16-bit samples are copied as they are.
    for (int s = 0; s < points; ++s) *out++ = static_cast<std::int16_t>(samples[2 * s] | samples[2 * s + 1] << 8);
  }
  profile.timeWindowNs = window;
  profile.mapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "TOTAL TIME WINDOW %1 ns -> survey window"), {NumberText(window)}));
  // Only the first trace header's window is compared; a gap past 0.5 % of TOTAL TIME WINDOW, such
  // as 0.5 ns of 100 ns, is reported.
  if (const float traceWindow = file.F32(24, "time window of the first trace header");
      std::abs(traceWindow - window) > window * 0.005)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "time window %1 ns of the trace headers (TOTAL TIME WINDOW used)"),
                   {NumberText(traceWindow)}));
  profile.mapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "%1 trace comments -> markers"), {std::to_string(profile.markers.size())}));
  MapOptional(hd, profile);
  // Cannot underflow: the check above keeps traces * traceSize within the file.
  const std::uint64_t extra = file.Size() - traces * traceSize;
  if (extra > 0)
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "%1 bytes after trace %2"),
                                          {std::to_string(extra), std::to_string(traces)}));

  // The comment keeps the file name, the header's free lines and the keys no field takes.
  std::ostringstream comment;
  comment << "DT1 " << dt1Name;
  for (const std::string& line : hd.FreeLines()) comment << ", " << line;
  for (const char* key : {"TIMEZERO AT POINT", "NOMINAL FREQUENCY", "ANTENNA SEPARATION", "STARTING POSITION",
                          "POSITION UNITS"})
    if (const auto value = hd.Value(key)) comment << ", " << key << " " << *value;
  profile.comment = comment.str();
  return profile;
}

}  // namespace dorvane::formats
