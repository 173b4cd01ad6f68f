/*
 * Splits a DZT file into one profile per channel. ReadLayout checks the first header's sample
 * count, sample width and channel count. It then works out where scan data starts and how many
 * whole scans fit. Each channel reads its own 1024-byte header, and TSampleAccess picks that
 * channel's samples out of scans that interleave all channels. Samples become signed 16-bit
 * values: 8- and 16-bit ones by removing their midpoint, 32-bit ones by one factor shared by every
 * channel; the first two words of each scan give markers and are zeroed.
 */
#include "plugins/formats/dzt_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "plugins/formats/byte_reader.h"
#include "plugins/formats/unit_text.h"

namespace dorvane::formats {
namespace {

constexpr std::uint64_t kHeaderSize = 1024;
constexpr int kMaxChannels = 16;
constexpr int kScanWords = 2;  // the first two samples of a scan hold its number and its mark, not signal
constexpr double kLightSpeed = 299.792458;  // m/µs

// Filled by ReadChannelHeader from one channel's 1024-byte header.
struct TChannelHeader {
  double rangeNs = 0;
  double positionNs = 0;
  double scansPerMetre = 0;
  double scansPerSecond = 0;
  double metresPerMark = 0;
  double permittivity = 0;
  std::string antenna;
  std::string text;
  std::string created;
};

// Shared by all channels: data starts at dataOffset and holds `scans` whole scans, each carrying
// every channel's samples.
struct TLayout {
  int samples = 0;
  int bits = 0;
  int channels = 0;
  std::uint64_t dataOffset = 0;
  std::uint64_t scans = 0;
};

std::string Text(std::span<const std::uint8_t> bytes) {
  std::string text(bytes.begin(), bytes.end());
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  // Line breaks become spaces so the text stays on one line of the profile comment.
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

// The header's packed date: seconds / 2, minutes, hours, day, month, years since 1980.
std::string PackedDate(std::uint32_t value) {
  // A zero field means no date; the empty result keeps it out of the comment.
  if (value == 0) return {};
  char buffer[32];
  // From the top bit down: 7 bits of years, 4 of month, 5 of day, 5 of hours, 6 of minutes, 5 of
  // seconds / 2.
  std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02u %02u:%02u:%02u", 1980 + (value >> 25), (value >> 21) & 15,
                (value >> 16) & 31, (value >> 11) & 31, (value >> 5) & 63, (value & 31) * 2);
  return buffer;
}

TLayout ReadLayout(const TByteReader& file) {
  TLayout layout;
  const int dataField = file.U16(2, "data offset (rh_data)");
  layout.samples = file.U16(4, "samples per scan (rh_nsamp)");
  layout.bits = file.U16(6, "bits per sample (rh_bits)");
  layout.channels = file.U16(52, "channel count (rh_nchan)");
  // At least one signal sample must follow the two scan words.
  if (layout.samples <= kScanWords || layout.samples > kMaxSamplesPerTrace)
    file.Fail("samples per scan (rh_nsamp)",
              FormatText(QT_TRANSLATE_NOOP("Core", "is out of range (%1)"), {std::to_string(layout.samples)}));
  if (layout.bits != 8 && layout.bits != 16 && layout.bits != 32)
    file.Fail("bits per sample (rh_bits)",
              FormatText(QT_TRANSLATE_NOOP("Core", "is not 8, 16 or 32 (%1)"), {std::to_string(layout.bits)}));
  if (layout.channels < 1 || layout.channels > kMaxChannels)
    file.Fail("channel count (rh_nchan)",
              FormatText(QT_TRANSLATE_NOOP("Core", "is out of range (%1)"), {std::to_string(layout.channels)}));
  // All channel headers must be in the file before any of them is read.
  file.Need(0, kHeaderSize * layout.channels, "channel headers (rh_nchan)");
  // Small values count 1024-byte blocks; larger ones mean one standard header per channel.
  layout.dataOffset = dataField < static_cast<int>(kHeaderSize) ? kHeaderSize * dataField
                                                                 : kHeaderSize * layout.channels;
  // With 2 channels a field of 1 gives 1024, inside the second channel's header, and fails.
  if (layout.dataOffset < kHeaderSize * layout.channels)
    file.Fail("data offset (rh_data)", FormatText(QT_TRANSLATE_NOOP("Core", "points into the channel headers")));
  // A zero count checks only that the data offset is not past the end.
  file.Need(layout.dataOffset, 0, "data offset (rh_data)");
  // 512 samples of 16 bits in 2 channels give 2048 bytes a scan.
  const std::uint64_t scanBytes = std::uint64_t(layout.samples) * layout.bits / 8 * layout.channels;
  // A partial scan at the end is left out and reported by ReadDzt.
  layout.scans = (file.Size() - layout.dataOffset) / scanBytes;
  if (layout.scans == 0)
    file.Fail("samples per scan (rh_nsamp)",
              FormatText(QT_TRANSLATE_NOOP("Core", "do not fit the file (no whole scan)")));
  // Checked per channel, since each channel becomes its own profile of scans * samples.
  if (layout.scans * layout.samples > static_cast<std::uint64_t>(kMaxSamples))
    file.Fail("scan data", FormatText(QT_TRANSLATE_NOOP("Core", "holds more samples than a profile can keep")));
  return layout;
}

TChannelHeader ReadChannelHeader(const TByteReader& file, std::uint64_t at) {
  TChannelHeader header;
  header.scansPerSecond = file.F32(at + 10, "scans per second (rhf_sps)");
  header.scansPerMetre = file.F32(at + 14, "scans per metre (rhf_spm)");
  header.metresPerMark = file.F32(at + 18, "metres per mark (rhf_mpm)");
  header.positionNs = file.F32(at + 22, "position (rhf_position)");
  header.rangeNs = file.F32(at + 26, "range (rhf_range)");
  header.created = PackedDate(file.U32(at + 32, "creation date (rh_create)"));
  const std::uint16_t textOffset = file.U16(at + 44, "text offset (rh_text)");
  const std::uint16_t textSize = file.U16(at + 46, "text size (rh_ntext)");
  header.permittivity = file.F32(at + 54, "dielectric constant (rhf_epsr)");
  header.antenna = Text(file.Bytes(at + 98, 14, "antenna name (rh_antname)"));
  if (textSize > 0) {
    // The uint16 fields add as int, so the sum cannot wrap.
    if (textOffset + textSize > kHeaderSize)
      file.Fail("text (rh_text, rh_ntext)", FormatText(QT_TRANSLATE_NOOP("Core", "runs past the channel header")));
    header.text = Text(file.Bytes(at + textOffset, textSize, "text (rh_text, rh_ntext)"));
  }
  // A zero, negative, infinite or NaN range cannot be a survey window.
  if (!std::isfinite(header.rangeNs) || header.rangeNs <= 0)
    file.Fail("range (rhf_range)", FormatText(QT_TRANSLATE_NOOP("Core", "is not positive")));
  return header;
}

// Raw value of sample s of scan t in channel c.
struct TSampleAccess {
  const std::uint8_t* data;
  TLayout layout;
  std::int64_t Value(std::uint64_t scan, int channel, int sample) const {
    // Channels interleave within a scan: with 2 channels of 512 samples, scan 3, channel 1, sample
    // 5 is at (3·2 + 1)·512 + 5 = 3589.
    const std::uint64_t index = (scan * layout.channels + channel) * layout.samples + sample;
    switch (layout.bits) {
      // 8- and 16-bit values come out unsigned; only 32-bit ones are signed.
      case 8: return data[index];
      case 16: return data[2 * index] | data[2 * index + 1] << 8;
      default: {
        const std::uint8_t* p = data + 4 * index;
        return static_cast<std::int32_t>(std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
                                         std::uint32_t{p[3]} << 24);
      }
    }
  }
};

// 32-bit samples are signed; one factor brings the largest of the whole file into 16 bits.
double ScaleOf32Bit(const TSampleAccess& access) {
  std::int64_t largest = 0;
  for (std::uint64_t t = 0; t < access.layout.scans; ++t)
    for (int c = 0; c < access.layout.channels; ++c)
      for (int s = kScanWords; s < access.layout.samples; ++s) largest = std::max<std::int64_t>(largest, std::llabs(access.Value(t, c, s)));
  // Scan words are skipped above; a largest magnitude of 65534 gives exactly 0.5, while anything
  // up to 32767 keeps 1.
  return largest > 32767 ? 32767.0 / static_cast<double>(largest) : 1.0;
}

TForeignProfile ChannelProfile(const TSampleAccess& access, int channel, const TChannelHeader& header, double scale,
                               const std::string& fileName) {
  const TLayout& layout = access.layout;
  TForeignProfile profile;
  profile.name = layout.channels > 1 ? fileName + " channel " + std::to_string(channel + 1) : fileName;
  profile.samplesPerTrace = layout.samples;
  profile.samples.resize(layout.scans * layout.samples);
  // Midpoint of unsigned samples: 8-bit 0..255 becomes -128..127, 16-bit 0..65535 becomes
  // -32768..32767; 32-bit ones are already signed.
  const std::int64_t zero = layout.bits == 8 ? 128 : layout.bits == 16 ? 32768 : 0;
  std::int16_t* out = profile.samples.data();
  for (std::uint64_t t = 0; t < layout.scans; ++t) {
    // Any nonzero mark word makes a marker without text.
    if (access.Value(t, channel, 1) != 0) profile.markers.push_back({static_cast<int>(t), {}});
    *out++ = 0;
    *out++ = 0;
    if (layout.bits == 32) {
      for (int s = kScanWords; s < layout.samples; ++s)
        *out++ = static_cast<std::int16_t>(std::lround(static_cast<double>(access.Value(t, channel, s)) * scale));
    } else {
      for (int s = kScanWords; s < layout.samples; ++s) *out++ = static_cast<std::int16_t>(access.Value(t, channel, s) - zero);
    }
  }
  profile.timeWindowNs = header.rangeNs;
  profile.mapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "range %1 ns -> survey window"), {NumberText(header.rangeNs)}));
  if (header.scansPerMetre > 0 && std::isfinite(header.scansPerMetre)) {
    // 50 scans per metre give a 20 mm step.
    profile.stepMm = 1000.0 / header.scansPerMetre;
    profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "%1 scans per metre -> step %2 mm"),
                                        {NumberText(header.scansPerMetre), NumberText(profile.stepMm)}));
  } else {
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "step: the file gives no scans per metre")));
  }
  if (header.permittivity >= 1 && std::isfinite(header.permittivity)) {
    // A dielectric constant of 9 gives about 99.93 m/µs.
    profile.speedMPerUs = kLightSpeed / std::sqrt(header.permittivity);
    profile.mapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "dielectric constant %1 -> speed"), {NumberText(header.permittivity)}));
  } else {
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "speed: the file gives no dielectric constant")));
  }
  profile.mapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "%1 marks -> markers"), {std::to_string(profile.markers.size())}));
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "stacking: not in the file")));
  if (header.positionNs != 0)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "position %1 ns (time zero offset)"), {NumberText(header.positionNs)}));
  if (header.scansPerSecond > 0)
    profile.unmapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "scans per second %1"), {NumberText(header.scansPerSecond)}));
  profile.unmapped.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "first two samples of each scan (scan number and mark word): set to zero")));

  std::ostringstream comment;
  comment << "DZT " << fileName;
  if (layout.channels > 1) comment << " ch" << channel + 1;
  comment << ", " << layout.bits << "-bit";
  // Records the 32-bit factor so the stored amplitudes can be scaled back.
  if (layout.bits == 32) comment << " x" << scale;
  if (!header.antenna.empty()) comment << ", " << header.antenna;
  if (!header.created.empty()) comment << ", " << header.created;
  if (!header.text.empty()) comment << ", " << header.text;
  profile.comment = comment.str();
  if (layout.bits == 32)
    profile.mapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "32-bit samples scaled by %1 (in the comment)"), {NumberText(scale)}));
  return profile;
}

}  // namespace

std::vector<TForeignProfile> ReadDzt(std::span<const std::uint8_t> bytes, const std::string& fileName) {
  const TByteReader file(bytes, fileName);
  const TLayout layout = ReadLayout(file);
  // Every index TSampleAccess reads lies within the file, since scans was counted from the bytes
  // after dataOffset.
  const TSampleAccess access{bytes.data() + layout.dataOffset, layout};
  // Found once over all channels so they keep the same relative amplitudes.
  const double scale = layout.bits == 32 ? ScaleOf32Bit(access) : 1.0;
  std::vector<TForeignProfile> profiles;
  for (int channel = 0; channel < layout.channels; ++channel) {
    // Channel headers follow each other in 1024-byte steps.
    const TChannelHeader header = ReadChannelHeader(file, kHeaderSize * channel);
    profiles.push_back(ChannelProfile(access, channel, header, scale, fileName));
  }
  // Bytes taken by the whole scans; when the file is longer, the rest is reported once, on the
  // first channel's profile.
  const std::uint64_t used = layout.scans * layout.samples * layout.bits / 8 * layout.channels;
  if (layout.dataOffset + used < file.Size())
    profiles.front().unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "%1 bytes after the last whole scan"),
                                                   {std::to_string(file.Size() - layout.dataOffset - used)}));
  return profiles;
}

}  // namespace dorvane::formats
