/*
 * Builds one TForeignProfile from an RD3 sample file and its RAD text header. SAMPLES and
 * TIMEWINDOW are required within ranges; LAST TRACE, when present, sets the trace count, otherwise
 * the count is the number of whole traces in the file. Samples are decoded as little-endian signed
 * 16-bit integers. Step, stacking and a comment assembled from selected header keys follow, each
 * choice recorded in mapped or unmapped.
 */
#include "plugins/formats/rd3_reader.h"

#include <sstream>

#include "plugins/formats/byte_reader.h"
#include "plugins/formats/text_header.h"
#include "plugins/formats/unit_text.h"

namespace dorvane::formats {

TForeignProfile ReadRd3(std::span<const std::uint8_t> rd3, const std::string& radText, const std::string& rd3Name,
                        const std::string& radName) {
  const TTextHeader rad(radText, ':', radName);
  const int samples = static_cast<int>(rad.Required("SAMPLES", 1, kMaxSamplesPerTrace));
  const double window = rad.Required("TIMEWINDOW", 1e-3, 1e7);
  const auto lastTrace = rad.Number("LAST TRACE");
  const std::uint64_t traceBytes = 2ULL * samples;
  // Whole traces only: 1,000,100 bytes with 500 samples is 1000 bytes per trace, so 1000 traces,
  // and the last 100 bytes are ignored.
  const std::uint64_t held = rd3.size() / traceBytes;
  std::uint64_t traces = held;
  if (lastTrace) {
    // LAST TRACE must lie within 1 to the traces the file holds; a fraction such as 10.7 passes
    // and is truncated to 10.
    if (*lastTrace < 1 || *lastTrace > static_cast<double>(held))
      throw TFormatError(
          FieldMessage(radName, "LAST TRACE",
                       FormatText(QT_TRANSLATE_NOOP("Core", "%1 does not fit %2 (%3 traces of %4 samples)"),
                                  {NumberText(*lastTrace), rd3Name, std::to_string(held), std::to_string(samples)})));
    traces = static_cast<std::uint64_t>(*lastTrace);
  }
  // Without LAST TRACE, this happens only when the file is shorter than one trace.
  if (traces == 0)
    throw TFormatError(FieldMessage(rd3Name, "samples", FormatText(QT_TRANSLATE_NOOP("Core", "hold no whole trace"))));
  // The product is taken in 64 bits and checked against the 2^30-sample limit before the vector is
  // sized.
  if (traces * samples > static_cast<std::uint64_t>(kMaxSamples))
    throw TFormatError(
        FieldMessage(rd3Name, "samples", FormatText(QT_TRANSLATE_NOOP("Core", "are more than a profile can keep"))));

  TForeignProfile profile;
  profile.name = rd3Name;
  profile.samplesPerTrace = samples;
  profile.samples.resize(traces * samples);
  const TByteReader file(rd3, rd3Name);
  const auto bytes = file.Bytes(0, traces * traceBytes, "samples");
  for (std::size_t i = 0; i < profile.samples.size(); ++i)
    profile.samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);

  profile.timeWindowNs = window;
  profile.mapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "TIMEWINDOW %1 ns -> survey window"), {NumberText(window)}));
  profile.mapped.push_back(
      lastTrace ? FormatText(QT_TRANSLATE_NOOP("Core", "LAST TRACE %1 -> traces"), {NumberText(*lastTrace)})
                : FormatText(QT_TRANSLATE_NOOP("Core", "%1 traces from the file size (no LAST TRACE)"),
                             {std::to_string(traces)}));
  if (const auto interval = rad.Number("DISTANCE INTERVAL"); interval && *interval > 0) {
    // Metres become millimetres: 0.05 m gives 50 mm.
    profile.stepMm = *interval * 1000;
    profile.mapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "DISTANCE INTERVAL %1 m -> step"), {NumberText(*interval)}));
  } else {
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "step: DISTANCE INTERVAL missing or not positive")));
  }
  // Stacking is taken from 1 to 2^30; a fraction is truncated.
  if (const auto stacks = rad.Number("STACKS"); stacks && *stacks >= 1 && *stacks <= 1 << 30) {
    profile.stacks = static_cast<int>(*stacks);
    profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "STACKS %1 -> stacking"), {NumberText(*stacks)}));
  } else {
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "stacking: STACKS missing")));
  }
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "speed: not in the file")));
  // Traces that the file holds beyond LAST TRACE are counted here and left out of the profile.
  if (traces < held)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "%1 traces after LAST TRACE"), {std::to_string(held - traces)}));
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "markers: kept in a separate .MRK file, not read")));

  std::ostringstream comment;
  comment << "RD3 " << rd3Name;
  // The comment lists the keys in this order, only those with a non-empty value, for example "RD3
  // LINE1.RD3, ANTENNAS 500".
  for (const char* key : {"ANTENNAS", "FREQUENCY", "SIGNAL POSITION", "OPERATOR", "START POSITION"})
    if (const auto value = rad.Value(key); value && !value->empty()) comment << ", " << key << " " << *value;
  profile.comment = comment.str();
  return profile;
}

}  // namespace dorvane::formats
