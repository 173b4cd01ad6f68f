// T2Dview: the in-memory profile. Raw signed 16-bit samples exactly as acquired or read, a working copy in
// TSample that the tools rewrite in place, the display brightness and contrast, and the settings. The working
// copy is made when first asked for: until then the working samples are the raw ones.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "base/sample.h"
#include "profile/settings_data.h"

namespace dorvane {

constexpr int kWorkingSampleBytes = 10;  // one 80-bit extended value per raw sample

// Whether a load reads the samples or only the header and the size of the samples (reports on a file).
enum class TSampleLoading { All, SizeOnly };

class T2Dview {
 public:
  explicit T2Dview(const TProfileEnvironment* environment = nullptr);
  T2Dview(const T2Dview&) = delete;
  T2Dview& operator=(const T2Dview&) = delete;

  std::int32_t Brightness() const { return brightness_; }
  std::int32_t Contrast() const { return contrast_; }
  void SetBrightness(std::int32_t value);
  void SetContrast(std::int32_t value);

  TSettingData& Settings() { return settings_; }
  const TSettingData& Settings() const { return settings_; }

  bool HasData() const { return hasData_; }
  bool DataChanged() const { return dataChanged_; }
  void SetDataChanged(bool value) { dataChanged_ = value; }
  std::int32_t RawSize() const { return rawSize_; }
  // RawSize / 2 samples (rounded), trace after trace.
  const std::vector<std::int16_t>& RawData() const { return raw_; }
  std::vector<TSample>& ExDat() { return WorkingCopy(); }
  const std::vector<TSample>& ExDat() const { return WorkingCopy(); }
  // False while the working samples are the raw ones and no copy of them is held (then ExDat makes it).
  bool HasWorkingCopy() const { return workingCopied_; }
  std::int64_t SizeExDat() const;
  std::int32_t NumSamples() const;
  // Whole traces held: RawSize / (2 LongTrace), 0 when LongTrace is not positive.
  int NumTraces() const;

  // An empty path names the container "ZarnScan" without touching a file. Throws TFileError when the file
  // cannot be opened; a rejected header leaves no samples and is told in the result, not to the user.
  // With SizeOnly, RawSize and NumTraces tell what the file holds while no sample is in memory.
  TLoadResult LoadFromFile(const std::string& path, TSampleLoading loading = TSampleLoading::All);
  // Writes header and samples; the file is replaced only once the whole content is on disk.
  void SaveToFile(const std::string& path);
  void AppendTrace(std::span<const std::int16_t> samples);
  // Repeats the last whole trace (wheel acquisition) and plays the short sound.
  void AppendLastTrace();
  // The working samples become the raw ones again; the copy's memory is kept for the next run of tools.
  void ResetExDat();

  // Called after a trace is appended and before the flags are set: the window draws the column and
  // places a requested marker.
  std::function<void()> OnTraceAppended;
  // Called when brightness or contrast is stored.
  std::function<void()> OnDisplayChanged;

 private:
  std::int32_t brightness_ = 0;
  std::int32_t contrast_ = 100;
  TSettingData settings_;
  bool hasData_ = false;
  std::int32_t rawSize_ = 0;
  std::vector<std::int16_t> raw_;
  std::vector<TSample>& WorkingCopy() const;

  // Made on first use, also by a const caller: the copy is a cache of the raw samples until tools write it.
  mutable std::vector<TSample> exDat_;
  mutable bool workingCopied_ = false;
  bool dataChanged_ = false;
};

// A whole profile file from a settings record and the raw sample bytes, replacing `path` once complete; the
// record's state (file name, save flag) is left as it is. The converters write their profiles with it.
void WriteProfileFile(const std::string& path, TSettingData& settings, std::span<const std::byte> rawBytes);

}  // namespace dorvane
