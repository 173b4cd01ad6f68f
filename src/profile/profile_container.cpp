/*
 * Loads, saves and grows the in-memory profile. A load reads the header through
 * TSettingData::ReadHeader and takes every byte after the data offset as raw samples; a save
 * writes the header, appends the sample bytes and then patches the file length. Appending keeps
 * raw_, rawSize_ and LongTrace in step, and grows the working copy too when one exists. The
 * working copy is built from raw_ only on first request, and ResetExDat drops it again.
 */
#include "profile/profile_container.h"

#include <climits>
#include <stdexcept>

#include "base/file_stream.h"
#include "base/rounding.h"

namespace dorvane {
namespace {

constexpr const char* kUnnamedProfile = "ZarnScan";
constexpr std::int64_t kFileLengthOffset = 4;

}  // namespace

T2Dview::T2Dview(const TProfileEnvironment* environment) : settings_(environment) {}

void T2Dview::SetBrightness(std::int32_t value) {
  brightness_ = value;
  if (OnDisplayChanged) OnDisplayChanged();
}

void T2Dview::SetContrast(std::int32_t value) {
  contrast_ = value;
  if (OnDisplayChanged) OnDisplayChanged();
}

// Bytes a working copy would take, 10 per sample: 2044 raw bytes give 10220.
std::int64_t T2Dview::SizeExDat() const { return RoundHalfEven(rawSize_ * 10.0L / 2); }

// Half-even rounding for an odd byte count: 2045 bytes give 1022.5, so 1022, while 2047 give
// 1023.5, so 1024.
std::int32_t T2Dview::NumSamples() const { return static_cast<std::int32_t>(RoundHalfEven(rawSize_ / 2.0L)); }

int T2Dview::NumTraces() const {
  const std::int32_t longTrace = settings_.LongTrace();
  // Computed in 64 bits; a partial last trace is dropped: 4100 bytes with LongTrace 1022 give 4100
  // / 2044 = 2.
  return longTrace > 0 ? static_cast<int>(rawSize_ / (2LL * longTrace)) : 0;
}

TLoadResult T2Dview::LoadFromFile(const std::string& path, TSampleLoading loading) {
  TLoadResult result;
  if (path.empty()) {
    settings_.SetFileName(kUnnamedProfile);
  } else {
    // Opened before anything is cleared, so an open failure leaves the previous samples in place.
    TFileStream stream = TFileStream::OpenRead(path);
    // Set before the header is read, so even a rejected file leaves HasData true with no samples.
    hasData_ = true;
    raw_.clear();
    ResetExDat();
    rawSize_ = 0;
    result = settings_.ReadHeader(path, stream);
    // When two or fewer bytes follow the header, RawSize stays 0.
    if (result.Loaded() && stream.Remaining() > 2) {
      const std::int64_t remaining = stream.Remaining();
      if (remaining > INT32_MAX)
        throw TFileError(TUserText(QT_TRANSLATE_NOOP("Core", "File is too large: \"%1\""), {TUserText::Plain(path)}));
      rawSize_ = static_cast<std::int32_t>(remaining);
      if (loading == TSampleLoading::All) {
        // For 2045 bytes there are 1023 slots, and the byte of the last slot that is not read
        // stays zero.
        raw_.assign(static_cast<std::size_t>((rawSize_ + 1) / 2), 0);  // an odd last byte keeps its slot
        stream.Read(raw_.data(), static_cast<std::size_t>(rawSize_));
      }
    }
  }
  // Both flags are cleared whatever the result, also after an empty path has set the name.
  dataChanged_ = false;
  settings_.SetNeedForSave(false);
  return result;
}

void WriteProfileFile(const std::string& path, TSettingData& settings, std::span<const std::byte> rawBytes) {
  TReplacingFileStream stream(path);
  settings.WriteHeader(stream);
  stream.Write(rawBytes.data(), rawBytes.size());
  const std::int64_t length = stream.Position();
  stream.Seek(kFileLengthOffset);
  stream.WriteI32(static_cast<std::int32_t>(length));
  stream.Commit();
}

void T2Dview::SaveToFile(const std::string& path) {
  // Only rawSize_ bytes are written, so the padding byte of an odd-sized file is not added.
  WriteProfileFile(path, settings_, std::as_bytes(std::span(raw_)).first(static_cast<std::size_t>(rawSize_)));
  settings_.SetFileName(path);
  settings_.SetNeedForSave(false);
  dataChanged_ = false;
}

void T2Dview::AppendTrace(std::span<const std::int16_t> samples) {
  const auto byteCount = static_cast<std::int64_t>(samples.size()) * 2;
  // Checked before anything changes, so a refused trace leaves the profile as it was.
  if (rawSize_ + byteCount > INT32_MAX) throw std::length_error("The profile cannot hold more samples");
  raw_.insert(raw_.end(), samples.begin(), samples.end());
  if (workingCopied_) {
    // Cut to the raw count before this append, so the new trace lands at the same indices as in
    // raw_.
    exDat_.resize(raw_.size() - samples.size());
    exDat_.insert(exDat_.end(), samples.begin(), samples.end());
  }
  rawSize_ += static_cast<std::int32_t>(byteCount);
  // Each append sets the trace length to the appended sample count.
  settings_.SetLongTrace(static_cast<std::int32_t>(samples.size()));
  if (OnTraceAppended) OnTraceAppended();
  dataChanged_ = true;
  hasData_ = true;
}

void T2Dview::AppendLastTrace() {
  const std::int32_t longTrace = settings_.LongTrace();
  // Needs at least one whole trace. The copy is made first because AppendTrace inserts into raw_,
  // which would invalidate iterators into it.
  if (longTrace > 0 && rawSize_ >= 2LL * longTrace) {
    const std::vector<std::int16_t> last(raw_.end() - longTrace, raw_.end());
    AppendTrace(last);
  }
  // The sound plays even when no trace was repeated.
  if (settings_.Environment().playTraceSound) settings_.Environment().playTraceSound();
}

void T2Dview::ResetExDat() {
  exDat_.clear();
  workingCopied_ = false;
}

std::vector<TSample>& T2Dview::WorkingCopy() const {
  if (!workingCopied_) {
    // Each 16-bit sample is converted to TSample; exDat_ is mutable so that const callers can
    // build it too.
    exDat_.assign(raw_.begin(), raw_.end());
    workingCopied_ = true;
  }
  return exDat_;
}

}  // namespace dorvane
