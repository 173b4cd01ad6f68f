/*
 * Writes a TForeignProfile as a revision 1 SEG-Y file, and reads a SEG-Y file back into one,
 * through segyio. WriteSegY builds a 40-line text header carrying the name, comment and markers, a
 * binary header for 2-byte integer samples, and one trace header per trace with its distance in
 * millimetres. It writes everything to a ".part" file, then renames it over the target. ReadSegY
 * checks the layout with TSegyReader, scans the file once for a scale when samples are wider than
 * 16 bits, and converts every sample on a second pass. It then reads stacking, step and the text
 * header's COMMENT and MARK lines, the same ones WriteSegY writes.
 */
#include "plugins/formats/segy_file.h"

#include <segyio/segy.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>

#include "plugins/formats/byte_reader.h"
#include "plugins/formats/unit_text.h"

namespace dorvane::formats {
namespace {

constexpr int kTextLines = 40;
constexpr int kTextColumns = 80;
// A negative scalar divides: a stored 20 with scalar -1000 reads as 0.02 m.
constexpr int kCoordinateScalar = -1000;  // coordinates in millimetres
// The high byte is the major revision and the low byte the minor, so this is revision 1.0.
constexpr int kRevision1 = 0x0100;
// The writer and reader share these prefixes; the trailing space is part of each key.
constexpr const char* kCommentKey = "COMMENT ";
constexpr const char* kMarkKey = "MARK ";

struct TSegyCloser {
  void operator()(segy_file* file) const { segy_close(file); }
};
using TSegyHandle = std::unique_ptr<segy_file, TSegyCloser>;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// ---- export ----

// The text header's lines; `leftOut` counts the markers that found no line.
std::string TextHeader(const TForeignProfile& profile, int intervalPs, std::size_t& leftOut) {
  std::vector<std::string> lines = {"DORVANE GPR PROFILE " + profile.name,
                                    "SAMPLE INTERVAL IN PICOSECONDS " + std::to_string(intervalPs) + ", " +
                                        std::to_string(profile.samplesPerTrace) + " SAMPLES, " +
                                        std::to_string(profile.Traces()) + " TRACES",
                                    "COORDINATES: DISTANCE ALONG THE LINE IN MILLIMETRES, SCALAR -1000"};
  // Each comment line holds 68 characters: 80 columns less 4 for "Cnn " and 8 for "COMMENT ". A
  // 150-character comment fills lines of 68, 68 and 14.
  constexpr std::size_t kChunk = kTextColumns - 4 - 8;
  for (std::size_t at = 0; at < profile.comment.size(); at += kChunk)
    lines.push_back(kCommentKey + profile.comment.substr(at, kChunk));
  for (const TForeignMarker& marker : profile.markers)
    lines.push_back(kMarkKey + std::to_string(marker.trace) + " " + marker.description);
  leftOut = lines.size() > kTextLines - 1 ? lines.size() - (kTextLines - 1) : 0;
  std::string text;
  for (int n = 0; n < kTextLines; ++n) {
    char prefix[8];
    // The prefix is "C 1 " through "C40 ", always 4 characters.
    std::snprintf(prefix, sizeof prefix, "C%2d ", n + 1);
    std::string line = prefix;
    if (n == kTextLines - 1) line += "END TEXTUAL HEADER";
    else if (n < static_cast<int>(lines.size())) line += lines[n];
    // Each line is padded or cut to exactly 80 columns, so a long marker description is cut and
    // the text is 40 × 80 = 3200 characters.
    line.resize(kTextColumns, ' ');
    text += line;
  }
  return text;
}

// Any segyio status other than SEGY_OK becomes a TFormatError naming the part being written.
void Check(int status, const std::string& name, const char* what) {
  if (status != SEGY_OK)
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: cannot write the %2 (segyio error %3)"),
                                  {name, what, std::to_string(status)}));
}

}  // namespace

std::vector<TUserText> WriteSegY(const TForeignProfile& profile, const std::string& path) {
  const std::string name = FileNameOf(path);
  const int samples = profile.samplesPerTrace;
  if (samples < 1 || samples > kMaxSamplesPerTrace || profile.Traces() == 0)
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: the profile holds no traces to write"), {name}));
  // The interval is in picoseconds: 50 ns over 512 samples gives 97.66 ps, written as 98. The
  // negated range test also rejects NaN, and 65535 is the largest value the 16-bit header field
  // takes.
  const double intervalPs = profile.timeWindowNs * 1000 / samples;
  if (!(intervalPs >= 1 && intervalPs <= 65535))
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: sample interval out of the 16-bit range"), {name}));
  const int interval = static_cast<int>(std::lround(intervalPs));

  // All writing goes to this file. The target is replaced only after the block below closes the
  // segyio handle.
  const std::string temporary = path + ".part";
  std::size_t leftOut = 0;
  {
    TSegyHandle file(segy_open(temporary.c_str(), "w+b"));
    if (!file) throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: cannot be created"), {name}));
    Check(segy_write_textheader(file.get(), 0, TextHeader(profile, interval, leftOut).c_str()), name, "text header");
    char binary[SEGY_BINARY_HEADER_SIZE] = {};
    segy_set_bfield(binary, SEGY_BIN_TRACES, 1);
    segy_set_bfield(binary, SEGY_BIN_INTERVAL, interval);
    segy_set_bfield(binary, SEGY_BIN_INTERVAL_ORIG, interval);
    segy_set_bfield(binary, SEGY_BIN_SAMPLES, samples);
    segy_set_bfield(binary, SEGY_BIN_SAMPLES_ORIG, samples);
    segy_set_bfield(binary, SEGY_BIN_FORMAT, SEGY_SIGNED_SHORT_2_BYTE);
    segy_set_bfield(binary, SEGY_BIN_SORTING_CODE, 1);
    segy_set_bfield(binary, SEGY_BIN_MEASUREMENT_SYSTEM, 1);
    segy_set_bfield(binary, SEGY_BIN_SEGY_REVISION, kRevision1);
    segy_set_bfield(binary, SEGY_BIN_TRACE_FLAG, 1);
    Check(segy_write_binheader(file.get(), binary), name, "binary header");
    // The handle is told that elements are 2 bytes wide; the samples themselves are packed
    // big-endian by hand below.
    Check(segy_set_format(file.get(), SEGY_SIGNED_SHORT_2_BYTE), name, "sample format");
    // With no extended headers, the first trace starts after the 3200-byte text and 400-byte
    // binary headers.
    const long trace0 = segy_trace0(binary);
    const int traceBytes = segy_trsize(SEGY_SIGNED_SHORT_2_BYTE, samples);
    std::vector<std::uint8_t> data(static_cast<std::size_t>(traceBytes));
    for (int t = 0; t < profile.Traces(); ++t) {
      char header[SEGY_TRACE_HEADER_SIZE] = {};
      // The sequence numbers count from 1.
      for (int field : {SEGY_TR_SEQ_LINE, SEGY_TR_SEQ_FILE, SEGY_TR_NUMBER_ORIG_FIELD, SEGY_TR_ENSEMBLE})
        segy_set_field(header, field, t + 1);
      segy_set_field(header, SEGY_TR_FIELD_RECORD, 1);
      segy_set_field(header, SEGY_TR_TRACE_ID, 1);
      // Unknown stacking (0) is written as 1.
      segy_set_field(header, SEGY_TR_SUMMED_TRACES, std::max(profile.stacks, 1));
      segy_set_field(header, SEGY_TR_SAMPLE_COUNT, samples);
      segy_set_field(header, SEGY_TR_SAMPLE_INTER, interval);
      if (profile.stepMm > 0) {
        // The distance along the line is in millimetres, capped at the largest int32: a 20 mm step
        // at trace 50 gives 1000, which reads as 1.0 m with the scalar.
        const double distance = std::min(profile.stepMm * t, 2147483647.0);
        segy_set_field(header, SEGY_TR_SOURCE_GROUP_SCALAR, kCoordinateScalar);
        segy_set_field(header, SEGY_TR_COORD_UNITS, 1);
        for (int field : {SEGY_TR_SOURCE_X, SEGY_TR_GROUP_X, SEGY_TR_CDP_X})
          segy_set_field(header, field, static_cast<std::int32_t>(std::lround(distance)));
      }
      Check(segy_write_traceheader(file.get(), t, header, trace0, traceBytes), name, "trace header");
      const std::int16_t* trace = profile.samples.data() + static_cast<std::size_t>(t) * samples;
      for (int s = 0; s < samples; ++s) {
        // The cast to uint16 keeps the two's complement bits, and the high byte goes first: -2 is
        // 0xFFFE, written as FF FE.
        const auto value = static_cast<std::uint16_t>(trace[s]);
        data[2 * s] = static_cast<std::uint8_t>(value >> 8);
        data[2 * s + 1] = static_cast<std::uint8_t>(value);
      }
      Check(segy_writetrace(file.get(), t, data.data(), trace0, traceBytes), name, "samples");
    }
    // The flush happens here; the handle closes at the end of the block, before the rename.
    Check(segy_flush(file.get(), false), name, "file");
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  // A failed rename removes the temporary file, and the error names only the target.
  if (error) {
    std::filesystem::remove(temporary, error);
    throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: cannot be replaced"), {name}));
  }
  // At most one report line is returned, about the lines that did not fit.
  if (leftOut == 0) return {};
  return {FormatText(QT_TRANSLATE_NOOP("Core", "%1 markers beyond the 40 lines of the text header"),
                     {std::to_string(leftOut)})};
}

namespace {

// ---- import ----

double IbmToDouble(std::uint32_t word) {
  // The IBM word is a sign bit, a 7-bit base-16 exponent biased by 64, and a 24-bit fraction. For
  // example, 0x42640000 has exponent 66 − 64 = 2 and fraction 0x640000 / 2^24 = 0.390625, and
  // 0.390625 × 16^2 gives 100.
  const double mantissa = word & 0x00FFFFFF;
  const int exponent = static_cast<int>((word >> 24) & 0x7F) - 64;
  const double value = mantissa / 16777216.0 * std::pow(16.0, exponent);
  return (word & 0x80000000u) ? -value : value;
}

std::uint32_t BigEndian32(const std::uint8_t* p) {
  // The four bytes are assembled most significant first.
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A width of 0 marks a format this reader does not take; Layout rejects it.
int BytesPerSample(int format) {
  switch (format) {
    case SEGY_SIGNED_CHAR_1_BYTE: return 1;
    case SEGY_SIGNED_SHORT_2_BYTE: return 2;
    case SEGY_IBM_FLOAT_4_BYTE:
    case SEGY_SIGNED_INTEGER_4_BYTE:
    case SEGY_IEEE_FLOAT_4_BYTE: return 4;
    default: return 0;
  }
}

double SampleValue(int format, const std::uint8_t* p) {
  switch (format) {
    case SEGY_SIGNED_CHAR_1_BYTE: return static_cast<std::int8_t>(p[0]);
    // Big-endian: the first byte is the high byte.
    case SEGY_SIGNED_SHORT_2_BYTE: return static_cast<std::int16_t>(p[0] << 8 | p[1]);
    case SEGY_SIGNED_INTEGER_4_BYTE: return static_cast<std::int32_t>(BigEndian32(p));
    // bit_cast reinterprets the assembled bits as an IEEE single.
    case SEGY_IEEE_FLOAT_4_BYTE: return std::bit_cast<float>(BigEndian32(p));
    // Only IBM float reaches the default, since Layout has rejected every format without a width.
    default: return IbmToDouble(BigEndian32(p));
  }
}

// Filled once by TSegyReader::Layout. trace0 and traceBytes locate every later trace and header
// read.
struct TSegyLayout {
  int format = 0;
  int samples = 0;
  int traces = 0;
  long trace0 = 0;
  int traceBytes = 0;
  int intervalPs = 0;
};

// Owns the segyio handle and the file's name and size. Layout must run before any trace read,
// because it sets the sample format on the handle. Every failure goes through Fail, naming the
// file and the field.
class TSegyReader {
 public:
  explicit TSegyReader(const std::string& path) : name_(FileNameOf(path)) {
    // If the size cannot be found, the constructor still throws after the open, and file_'s
    // destructor closes any handle already opened.
    const auto size = std::filesystem::file_size(path, sizeError_);
    fileSize_ = sizeError_ ? 0 : size;
    file_.reset(segy_open(path.c_str(), "rb"));
    if (!file_ || sizeError_)
      throw TFormatError(FormatText(QT_TRANSLATE_NOOP("Core", "%1: cannot be opened"), {name_}));
  }

  TSegyLayout Layout() {
    // A file of fewer than 3600 bytes cannot hold the text and binary headers.
    if (fileSize_ < SEGY_TEXT_HEADER_SIZE + SEGY_BINARY_HEADER_SIZE)
      Fail("binary header", FormatText(QT_TRANSLATE_NOOP("Core", "lies beyond the end of the file")));
    char binary[SEGY_BINARY_HEADER_SIZE];
    if (segy_binheader(file_.get(), binary) != SEGY_OK)
      Fail("binary header", FormatText(QT_TRANSLATE_NOOP("Core", "cannot be read")));
    TSegyLayout layout;
    layout.format = segy_format(binary);
    if (BytesPerSample(layout.format) == 0)
      Fail("sample format (binary header byte 3225)",
           FormatText(QT_TRANSLATE_NOOP("Core", "%1 is not one we read (1, 2, 3, 5, 8)"),
                      {std::to_string(layout.format)}));
    // segyio reads whole elements of the format's width; without this it takes 4 bytes and drops the tail of
    // traces of an odd count of 1- or 2-byte samples.
    if (segy_set_format(file_.get(), layout.format) != SEGY_OK)
      Fail("sample format (binary header byte 3225)", FormatText(QT_TRANSLATE_NOOP("Core", "cannot be set")));
    std::int32_t extended = 0;
    // Each extended text header moves the first trace, through segy_trace0, so an absurd count is
    // refused first.
    segy_get_bfield(binary, SEGY_BIN_EXT_HEADERS, &extended);
    if (extended < 0 || extended > 100)
      Fail("extended text headers (byte 3505)", FormatText(QT_TRANSLATE_NOOP("Core", "out of range")));
    layout.trace0 = segy_trace0(binary);
    if (layout.trace0 + SEGY_TRACE_HEADER_SIZE > static_cast<long>(fileSize_))
      Fail("first trace header", FormatText(QT_TRANSLATE_NOOP("Core", "lies beyond the end of the file")));
    // The sample count comes from the binary header; when it is not positive, the first trace
    // header's count is used.
    layout.samples = segy_samples(binary);
    std::int32_t interval = 0;
    segy_get_bfield(binary, SEGY_BIN_INTERVAL, &interval);
    char header[SEGY_TRACE_HEADER_SIZE];
    // Trace 0 sits at trace0 whatever the trace size, so its header can be read with a size of 0
    // before the sample count is known.
    if (segy_traceheader(file_.get(), 0, header, layout.trace0, 0) != SEGY_OK)
      Fail("first trace header", FormatText(QT_TRANSLATE_NOOP("Core", "cannot be read")));
    if (layout.samples <= 0) {
      std::int32_t count = 0;
      segy_get_field(header, SEGY_TR_SAMPLE_COUNT, &count);
      layout.samples = count;
    }
    if (layout.samples <= 0 || layout.samples > kMaxSamplesPerTrace)
      Fail("samples per trace (byte 3221)",
           FormatText(QT_TRANSLATE_NOOP("Core", "out of range (%1)"), {std::to_string(layout.samples)}));
    // The interval likewise falls back to the first trace header.
    if (interval <= 0) segy_get_field(header, SEGY_TR_SAMPLE_INTER, &interval);
    if (interval <= 0) Fail("sample interval (byte 3217)", FormatText(QT_TRANSLATE_NOOP("Core", "is not positive")));
    layout.intervalPs = interval;
    layout.traceBytes = segy_trsize(layout.format, layout.samples);
    const std::uint64_t traceSize = SEGY_TRACE_HEADER_SIZE + static_cast<std::uint64_t>(layout.traceBytes);
    // Only whole traces count: a size of 3600 + 10 × (240 + 1024) bytes with 512 two-byte samples
    // gives 10 traces, and any partial trace at the end is ignored.
    const std::uint64_t traces = (fileSize_ - layout.trace0) / traceSize;
    if (traces == 0) Fail("traces", FormatText(QT_TRANSLATE_NOOP("Core", "hold no whole trace")));
    // The check is done in 64 bits. Since traces × samples ≤ 2^30 and samples ≥ 1, the cast to int
    // below cannot overflow.
    if (traces * layout.samples > static_cast<std::uint64_t>(kMaxSamples))
      Fail("traces", FormatText(QT_TRANSLATE_NOOP("Core", "hold more samples than a profile can keep")));
    layout.traces = static_cast<int>(traces);
    return layout;
  }

  std::string Text() {
    // The extra zeroed byte terminates the 3200 characters. A failed read returns empty text,
    // which leaves the default comment.
    char text[SEGY_TEXT_HEADER_SIZE + 1] = {};
    if (segy_read_textheader(file_.get(), text) != SEGY_OK) return {};
    return text;
  }

  void TraceHeader(const TSegyLayout& layout, int trace, char* header) {
    if (segy_traceheader(file_.get(), trace, header, layout.trace0, layout.traceBytes) != SEGY_OK)
      Fail("trace header " + std::to_string(trace + 1), FormatText(QT_TRANSLATE_NOOP("Core", "cannot be read")));
  }

  void Trace(const TSegyLayout& layout, int trace, std::uint8_t* data) {
    if (segy_readtrace(file_.get(), trace, data, layout.trace0, layout.traceBytes) != SEGY_OK)
      Fail("trace " + std::to_string(trace + 1), FormatText(QT_TRANSLATE_NOOP("Core", "cannot be read")));
  }

  [[noreturn]] void Fail(const std::string& field, const TUserText& problem) const {
    throw TFormatError(FieldMessage(name_, field, problem));
  }
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::error_code sizeError_;
  std::uintmax_t fileSize_ = 0;
  TSegyHandle file_;
};

// Largest magnitude over the file, for the one factor that brings wider samples into 16 bits.
double ScaleInto16Bit(TSegyReader& reader, const TSegyLayout& layout, std::vector<std::uint8_t>& data) {
  // 1- and 2-byte integers already fit 16 bits and are taken unscaled.
  if (layout.format == SEGY_SIGNED_SHORT_2_BYTE || layout.format == SEGY_SIGNED_CHAR_1_BYTE) return 1.0;
  const int width = BytesPerSample(layout.format);
  double largest = 0;
  for (int t = 0; t < layout.traces; ++t) {
    // This is a full extra pass over every trace. Values that are not finite are skipped so they
    // cannot set the scale.
    reader.Trace(layout, t, data.data());
    for (int s = 0; s < layout.samples; ++s) {
      const double value = std::abs(SampleValue(layout.format, data.data() + s * width));
      if (std::isfinite(value)) largest = std::max(largest, value);
    }
  }
  // The largest magnitude maps to 32767: 2.5e6 gives 0.0131. All-zero data keeps a scale of 1.
  return largest > 0 ? 32767.0 / largest : 1.0;
}

double StepFromCoordinates(const char* first, const char* second) {
  std::int32_t scalar = 0, units = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Unit code 0 is treated as a length, like 1.
  segy_get_field(first, SEGY_TR_COORD_UNITS, &units);
  if (units > 1) return 0;  // angles, not lengths
  segy_get_field(first, SEGY_TR_SOURCE_GROUP_SCALAR, &scalar);
  segy_get_field(first, SEGY_TR_GROUP_X, &x0);
  segy_get_field(first, SEGY_TR_GROUP_Y, &y0);
  segy_get_field(second, SEGY_TR_GROUP_X, &x1);
  segy_get_field(second, SEGY_TR_GROUP_Y, &y1);
  // A negative scalar divides, a positive one multiplies, and 0 means 1. With the writer's output,
  // scalar -1000 and a group X difference of 20 give 0.02 m, which becomes 20 mm.
  const double factor = scalar < 0 ? -1.0 / scalar : scalar > 0 ? scalar : 1.0;
  return std::hypot(double(x1) - x0, double(y1) - y0) * factor * 1000;  // millimetres, for coordinates in metres
}

void ReadTextHeader(const std::string& text, TForeignProfile& profile) {
  std::string comment;
  // Only whole 80-column lines are read, and each line's 4-column "Cnn " prefix is skipped.
  for (std::size_t at = 0; at + kTextColumns <= text.size(); at += kTextColumns) {
    std::string line = text.substr(at + 4, kTextColumns - 4);
    // On an all-space line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.rfind(kCommentKey, 0) == 0) {
      // Comment pieces are joined without a separator, which restores the 68-character chunks of
      // the writer.
      comment += line.substr(std::strlen(kCommentKey));
    } else if (line.rfind(kMarkKey, 0) == 0) {
      std::istringstream fields(line.substr(std::strlen(kMarkKey)));
      int trace = -1;
      // Markers are kept only for traces inside the profile, so Traces() must already be known:
      // samples and samplesPerTrace are set before this runs.
      if (fields >> trace && trace >= 0 && trace < profile.Traces()) {
        std::string description;
        // The rest of the line after the trace number and its spaces is the description.
        std::getline(fields >> std::ws, description);
        profile.markers.push_back({trace, description});
      }
    }
  }
  profile.comment = comment.empty() ? "SEG-Y " + profile.name : comment;
}

}  // namespace

TForeignProfile ReadSegY(const std::string& path) {
  TSegyReader reader(path);
  const TSegyLayout layout = reader.Layout();
  std::vector<std::uint8_t> data(static_cast<std::size_t>(layout.traceBytes));
  // The scan comes first so that one factor applies to every trace.
  const double scale = ScaleInto16Bit(reader, layout, data);
  TForeignProfile profile;
  profile.name = reader.Name();
  profile.samplesPerTrace = layout.samples;
  profile.samples.resize(static_cast<std::size_t>(layout.traces) * layout.samples);
  const int width = BytesPerSample(layout.format);
  std::int16_t* out = profile.samples.data();
  for (int t = 0; t < layout.traces; ++t) {
    reader.Trace(layout, t, data.data());
    for (int s = 0; s < layout.samples; ++s) {
      const double value = SampleValue(layout.format, data.data() + s * width) * scale;
      *out++ = static_cast<std::int16_t>(std::isfinite(value) ? std::lround(std::clamp(value, -32768.0, 32767.0)) : 0);
    }
  }
  // Window = interval × samples: 98 ps × 512 gives 50.176 ns.
  profile.timeWindowNs = layout.intervalPs / 1000.0 * layout.samples;
  profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "sample interval %1 ps -> survey window %2 ns"),
                                      {std::to_string(layout.intervalPs), NumberText(profile.timeWindowNs)}));
  if (scale != 1.0)
    profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "samples scaled by %1 into 16 bits (in the comment)"),
                                        {NumberText(scale)}));
  char first[SEGY_TRACE_HEADER_SIZE], second[SEGY_TRACE_HEADER_SIZE];
  reader.TraceHeader(layout, 0, first);
  std::int32_t stacks = 0;
  segy_get_field(first, SEGY_TR_SUMMED_TRACES, &stacks);
  if (stacks > 0) {
    profile.stacks = stacks;
    profile.mapped.push_back(
        FormatText(QT_TRANSLATE_NOOP("Core", "vertically summed traces %1 -> stacking"), {std::to_string(stacks)}));
  }
  if (layout.traces > 1) {
    // The step comes from the first two traces only; a single-trace file has none.
    reader.TraceHeader(layout, 1, second);
    const double step = StepFromCoordinates(first, second);
    if (step > 0 && std::isfinite(step)) {
      profile.stepMm = step;
      profile.mapped.push_back(
          FormatText(QT_TRANSLATE_NOOP("Core", "group coordinates -> step %1 mm"), {NumberText(step)}));
    }
  }
  if (profile.stepMm == 0)
    profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "step: the trace coordinates give none")));
  profile.unmapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "speed: not in the file")));
  // The text header is read after the samples are filled, since its marker check needs Traces().
  // It replaces the comment, which is why the scale is appended only afterwards.
  ReadTextHeader(reader.Text(), profile);
  if (scale != 1.0) profile.comment += ", samples x" + NumberText(scale);
  profile.mapped.push_back(FormatText(QT_TRANSLATE_NOOP("Core", "%1 markers from the text header"),
                                      {std::to_string(profile.markers.size())}));
  return profile;
}

}  // namespace dorvane::formats
