// The header of profile and settings files: writing version 8, reading versions 0 to 9 and above.
#include <cmath>
#include <stdexcept>

#include "base/byte_stream.h"
#include "base/file_stream.h"
#include "base/ini_file.h"
#include "base/rounding.h"
#include "profile/header_probe.h"
#include "profile/settings_data.h"
#include "profile/stream_string.h"

namespace dorvane {
namespace {

// Every written header carries exactly this many span table entries; a read count above it, or a
// span_ not below it, rejects the header.
constexpr int kMaxTableEntries = 15;
// The file length field sits right after the four-byte signature, and the data offset follows it
// at byte 8.
constexpr std::int64_t kLengthFieldOffset = 4;

const char* const kFormatNotCorrect = QT_TRANSLATE_NOOP("Core", "Format is not correct");
const char* const kLengthMismatch = QT_TRANSLATE_NOOP("Core", "File is destroyed or format is not correct!");
const char* const kDestroyed = QT_TRANSLATE_NOOP("Core", "File is destroyed or format is not correct");

// A header that claims more than the file holds, or a field outside what any writer produces.
class THeaderDamaged : public std::runtime_error {
 public:
  THeaderDamaged() : std::runtime_error(kDestroyed) {}
};

// The exception is caught in ReadHeader and becomes a Damaged result.
void Require(bool condition) {
  if (!condition) throw THeaderDamaged();
}

// Smallest size in the file of one marker entry of a header version; a count the file cannot hold is refused
// before the entries are read and sorted in.
int MarkerEntrySize(int version) {
  // Versions 0 and 1 read no marker entries, so any non-negative count passes the size check.
  if (version <= 1) return 0;
  if (version == 2) return 2;
  if (version == 3) return 3;
  return 7;
}

// Written in the layout that ReadMarker expects from version 4 on: trace, horizontal shift,
// vertical shift, description.
void WriteMarker(TByteStream& stream, const TMarkTopo& marker) {
  stream.WriteI16(marker.Trace);
  stream.WriteI16(marker.ShiftHor);
  stream.WriteI16(marker.ShiftVer);
  WriteStreamString(stream, marker.Description);
}

void ReadMarker(TByteStream& stream, int version, TTopoData& markers) {
  // Older versions lack the fields, so the shifts stay 0 and the description empty.
  std::int16_t trace = stream.ReadI16(), shiftHor = 0, shiftVer = 0;
  std::string description;
  if (version >= 4) {
    shiftHor = stream.ReadI16();
    shiftVer = stream.ReadI16();
  }
  if (version >= 3) description = ReadStreamString(stream);
  // AddMarker takes the vertical shift last, unlike the order in the file.
  markers.AddMarker(trace, shiftHor, description, shiftVer);
}

}  // namespace

void TSettingData::WriteHeader(TByteStream& stream) {
  // Always the current version, and the record follows it, so Version() matches what was written.
  version_ = kHeaderVersion;
  stream.Seek(0);
  stream.Write(kZarnSignature, sizeof kZarnSignature);
  // Placeholders for the file length and the data offset; both are filled once the header's end is
  // known.
  stream.WriteI32(0);
  stream.WriteI32(0);
  stream.WriteU8(version_);
  WriteStreamString(stream, caption_);
  stream.WriteU8(span_);
  for (std::int32_t value : {start_, stop_, longTrace_, overStep_, sum_, speedLight_}) stream.WriteI32(value);
  stream.WriteI32(kMaxTableEntries);
  for (int i = 0; i < kMaxTableEntries; ++i)
    stream.WriteU16(static_cast<std::uint16_t>(i < static_cast<int>(spanTable_.size()) ? SpanTableValue(i) : 0));
  // A byte count, not a point count: 8 bytes per point, so 2 points are written as 16.
  stream.WriteI32(8 * gainPoints_.Count());
  for (const TDot& dot : gainPoints_.Items()) {
    stream.WriteI32(dot.x);
    stream.WriteI32(dot.y);
  }
  stream.WriteI32(markers_.Count());
  for (const TMarkTopo& marker : markers_.TopoDataArray()) WriteMarker(stream, marker);
  stream.WriteU8(static_cast<std::uint8_t>(typeGPR_));
  stream.WriteI32(stepOfWheel_);
  stream.WriteI32(nullShift_);
  stream.WriteU8(static_cast<std::uint8_t>(direction_));

  const std::int64_t headerLength = stream.Position();
  stream.Seek(kLengthFieldOffset);
  // Both fields get the header length: for a settings file that is the whole file, with data
  // starting at its end; WriteProfileFile later rewrites the first field after the samples.
  stream.WriteI32(static_cast<std::int32_t>(headerLength));
  stream.WriteI32(static_cast<std::int32_t>(headerLength));
  // The stream is left at the header's end so that samples can follow it.
  stream.Seek(headerLength);
  needForSave_ = false;
  isNew_ = false;
}

TLoadResult TSettingData::Reject(TLoadStatus status, const char* message) {
  // Assigned directly, not through SetCaption, so this alone does not set needForSave_.
  caption_ = kNotValid;
  return {status, TUserText(message)};
}

TLoadResult TSettingData::ReadHeader(const std::string& path, TByteStream& stream) {
  // Checked outside the try; on success the stream stands at byte 4, the file length field.
  if (!ReadZarnSignature(stream)) return Reject(TLoadStatus::NotZarnFile, kFormatNotCorrect);
  try {
    // The stored length must equal the real size, so a truncated or extended file is refused
    // before any field is read.
    if (stream.ReadI32() != stream.Size()) return Reject(TLoadStatus::LengthMismatch, kLengthMismatch);
    ReadFields(stream);
  } catch (const std::exception&) {
    return Reject(TLoadStatus::Damaged, kDestroyed);
  }
  // The file name is taken only when the header was accepted.
  fileName_ = path;
  needForSave_ = false;
  return {};
}

// Everything after the file length field, up to the seek to the data offset. A failure keeps what was read
// before it; no count is trusted for an allocation.
void TSettingData::ReadFields(TByteStream& stream) {
  const std::int32_t dataOffset = stream.ReadI32();
  version_ = stream.ReadU8();
  SetCaption(ReadStreamString(stream));
  span_ = stream.ReadU8();
  start_ = stream.ReadI32();
  stop_ = stream.ReadI32();
  longTrace_ = stream.ReadI32();
  overStep_ = stream.ReadI32();
  sum_ = stream.ReadI32();
  speedLight_ = stream.ReadI32();

  const std::int32_t tableCount = stream.ReadI32();
  Require(tableCount >= 0 && tableCount <= kMaxTableEntries);
  // at() throws when the loaded table is shorter than the count, which rejects the header.
  for (int i = 0; i < tableCount; ++i) spanTable_.at(i) = std::to_string(stream.ReadU16());

  const std::int32_t gainBytes = stream.ReadI32();
  gainPoints_.Clear();
  Require(gainBytes >= 0);
  // Ties round to even: 20 bytes give 2.5 and so 2 points, 28 bytes give 3.5 and so 4 points.
  const auto pointCount = RoundHalfEven(gainBytes / 8.0L);
  for (int i = 0; i < pointCount; ++i) {
    const std::int32_t x = stream.ReadI32();
    gainPoints_.Put(i, TDot{x, stream.ReadI32()});
  }

  const std::int32_t markerCount = stream.ReadI32();
  markers_.Clear();
  // Set before the version checks, so headers below version 5 end with an unknown radar type.
  SetTypeGPR(TTypeGPR::unknown);
  // Computed in 64 bits: 100 markers of a version 8 header need at least 700 bytes left.
  Require(markerCount >= 0 && static_cast<std::int64_t>(markerCount) * MarkerEntrySize(version_) <= stream.Remaining());
  if (version_ >= 2)
    for (int i = 0; i < markerCount; ++i) ReadMarker(stream, version_, markers_);

  if (version_ >= 5) SetTypeGPR(static_cast<TTypeGPR>(stream.ReadU8()));
  if (version_ == 6) stepOfWheel_ = static_cast<std::int32_t>(10LL * stream.ReadI32());  // stored in 10 mm
  if (version_ >= 7) stepOfWheel_ = stream.ReadI32();
  if (version_ >= 8) {
    nullShift_ = stream.ReadI32();
    SetDirection(static_cast<TDirection>(stream.ReadU8()));
  }
  // Any stored byte other than 0 or 1 falls back to forth.
  if (direction_ != TDirection::forth && direction_ != TDirection::back) SetDirection(TDirection::forth);

  // Checked last, so that a rejected file still shows every field it holds.
  Require(span_ < kMaxTableEntries);
  // The data offset may neither point into the fields just read nor past the file's end; for a
  // settings file it equals the size.
  Require(dataOffset >= stream.Position() && dataOffset <= stream.Size());
  stream.Seek(dataOffset);
}

void TSettingData::SaveToFile(const std::string& path) {
  // A settings file is the header alone; fileName_ is assigned directly and needForSave_ is
  // cleared again after Commit.
  TReplacingFileStream stream(path);
  fileName_ = path;
  WriteHeader(stream);
  stream.Commit();
  needForSave_ = false;
}

TLoadResult TSettingData::LoadFromFile(const std::string& path) {
  TFileStream stream = TFileStream::OpenRead(path);
  return ReadHeader(path, stream);
}

}  // namespace dorvane
