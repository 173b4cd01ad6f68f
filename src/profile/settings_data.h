// TSettingData: how a profile was (or is to be) acquired and how its samples map to time and depth.
// Its persistent part is the header of profile files and the whole of settings files.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "profile/load_result.h"
#include "profile/profile_environment.h"
#include "profile/topo_data.h"
#include "profile/value_lists.h"

namespace dorvane {

class TByteStream;

constexpr int kGridBytes = 128;
constexpr int kPositions = 1024;
constexpr int kPaletteNameLimit = 120;
constexpr std::uint8_t kHeaderVersion = 8;
extern const char* const kNotValid;  // the caption of a record whose file was rejected

TUserText TypeGPRName(int type);

class TSettingData {
 public:
  explicit TSettingData(const TProfileEnvironment* environment = nullptr);
  TSettingData(const TSettingData&) = delete;
  TSettingData& operator=(const TSettingData&) = delete;

  void Init();

  const std::string& FileName() const { return fileName_; }
  const std::string& Caption() const { return caption_; }
  std::uint8_t Span() const { return span_; }
  std::int32_t Start() const { return start_; }
  std::int32_t Stop() const { return stop_; }
  std::int32_t OverStep() const { return overStep_; }
  std::int32_t Sum() const { return sum_; }
  std::int32_t LongTrace() const { return longTrace_; }
  const std::string& PalName() const { return palName_; }
  bool NeedForSave() const { return needForSave_; }
  std::uint8_t Version() const { return version_; }
  std::int32_t SpeedLight() const { return speedLight_; }
  TTypeGPR TypeGPR() const { return typeGPR_; }
  std::int32_t StepofWheell() const { return stepOfWheel_; }
  std::int32_t StartXShift() const { return startXShift_; }
  std::int32_t StartYShift() const { return startYShift_; }
  std::int32_t NullShift() const { return nullShift_; }
  TDirection Direction() const { return direction_; }
  bool IsNew() const { return isNew_; }

  void SetFileName(const std::string& value);
  void SetCaption(const std::string& value);
  void SetSpan(std::uint8_t value);
  void SetStart(std::int32_t value);
  void SetStop(std::int32_t value);
  void SetOverStep(std::int32_t value);
  void SetSum(std::int32_t value);
  void SetLongTrace(std::int32_t value) { longTrace_ = value; }
  void SetPalName(const std::string& value);
  void SetNeedForSave(bool value) { needForSave_ = value; }
  void SetSpeedLight(std::int32_t value);
  void SetTypeGPR(TTypeGPR value);
  void SetStepofWheell(std::int32_t value) { stepOfWheel_ = value; }
  void SetStartXShift(std::int32_t value);
  void SetStartYShift(std::int32_t value);
  void SetNullShift(std::int32_t value);
  void SetDirection(TDirection value);
  void SetIsNew(bool value) { isNew_ = value; }

  // Sampling mask, one bit per position; never stored in a file.
  const std::array<std::uint8_t, kGridBytes>& GridOfDots() const { return grid_; }
  int SizeGridOfDots() const { return kGridBytes; }
  void SetGridByte(int pos, std::uint8_t value);
  std::uint8_t GetGridByte(int pos) const;
  void ClearGrid();

  TDotArray& GainPoints() { return gainPoints_; }
  const TDotArray& GainPoints() const { return gainPoints_; }
  TTopoData& Markers() { return markers_; }
  const TTopoData& Markers() const { return markers_; }
  const std::vector<std::string>& SpanTable() const { return spanTable_; }
  void SetSpanEntry(int index, const std::string& text) { spanTable_.at(index) = text; }
  void LoadSpanTable();

  // Survey window of entry `index` in nanoseconds; throws std::invalid_argument for a text that is no integer.
  int SpanTableValue(int index) const;
  int PosToTime(int pos) const;
  long double SampleToTime(long double sample) const;
  int SampleToTimeRounded(long double sample) const;

  // Settings files: the header alone. Save replaces the file only once it is complete. Load throws
  // TFileError when the file cannot be opened.
  void SaveToFile(const std::string& path);
  TLoadResult LoadFromFile(const std::string& path);
  void WriteHeader(TByteStream& stream);
  // A rejected header marks the record "Not Valid" and keeps the fields read before the failure; nothing is
  // shown to the user.
  TLoadResult ReadHeader(const std::string& path, TByteStream& stream);

  // Called when the palette name is stored, so the profile window can offer to save its tool list.
  std::function<void()> OnPaletteNameChanged;
  const TProfileEnvironment& Environment() const { return *environment_; }

 private:
  template <typename T>
  void Store(T& field, const T& value);
  TLoadResult Reject(TLoadStatus status, const char* message);
  void ReadFields(TByteStream& stream);

  const TProfileEnvironment* environment_;
  std::string fileName_;
  std::string caption_;
  std::array<std::uint8_t, kGridBytes> grid_{};
  std::uint8_t span_ = 5;
  std::int32_t start_ = 0;
  std::int32_t stop_ = 1022;
  std::int32_t overStep_ = 2;
  std::int32_t sum_ = 1;
  std::int32_t longTrace_ = 1022;
  std::string palName_;
  bool needForSave_ = false;
  std::uint8_t version_ = kHeaderVersion;
  std::int32_t speedLight_ = 299;
  TTypeGPR typeGPR_ = TTypeGPR::JEB2_125;
  std::int32_t stepOfWheel_ = 0;
  std::int32_t startXShift_ = 0;
  std::int32_t startYShift_ = 0;
  std::int32_t nullShift_ = 0;
  TDirection direction_ = TDirection::forth;
  TDotArray gainPoints_;
  TTopoData markers_;
  std::vector<std::string> spanTable_;
  bool isNew_ = false;
};

std::string TodayCaption();

}  // namespace dorvane
