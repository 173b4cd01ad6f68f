/*
 * Gives a settings record its defaults and setters. Most setters go through Store, which marks the
 * record unsaved only on a real change. Start, Stop, OverStep and Sum are clamped against each
 * other, the palette name is cut to 120 characters, and positions and samples are converted to
 * nanoseconds through the span table. That table is loaded for the current radar type from the
 * program's folder.
 */
#include "profile/settings_data.h"

#include <chrono>
#include <climits>
#include <cstdint>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "base/ini_file.h"
#include "base/rounding.h"
#include "profile/span_table.h"

namespace dorvane {

const char* const kNotValid = QT_TRANSLATE_NOOP("Core", "Not Valid");

// Takes the integer value of TTypeGPR; anything other than 0 to 2 is named Unknown.
TUserText TypeGPRName(int type) {
  switch (type) {
    case 0: return TUserText::Plain("JEB2-125");
    case 1: return TUserText::Plain("JEB2-300");
    case 2: return TUserText::Plain("JEB2-700");
    default: return TUserText(QT_TRANSLATE_NOOP("Core", "Unknown"));
  }
}

std::string TodayCaption() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  // localtime_r fills a caller-owned struct instead of a shared one.
  localtime_r(&now, &local);
  char text[16];
  // Day, month and year joined by underscores take ten characters, which fits in 16 with the
  // terminator.
  std::strftime(text, sizeof text, "%d_%m_%Y", &local);
  return text;
}

TSettingData::TSettingData(const TProfileEnvironment* environment)
    : environment_(environment ? environment : &TProfileEnvironment::Current()) {
  // Deleting a marker marks the record unsaved.
  markers_.OnDeleted = [this] { needForSave_ = true; };
  Init();
}

void TSettingData::Init() {
  caption_ = TodayCaption();
  grid_.fill(0);
  span_ = 5;
  start_ = 0;
  stop_ = 1022;
  sum_ = 1;
  overStep_ = 2;
  speedLight_ = 299;
  gainPoints_.Clear();
  gainPoints_.Put(0, TDot{0, 100});
  gainPoints_.Put(1, TDot{1020, 100});
  longTrace_ = stop_ - start_;
  // Without a preferred type, typeGPR_ keeps its current value. It is set before LoadSpanTable,
  // which reads the table for that type.
  if (environment_->preferredType) typeGPR_ = *environment_->preferredType;
  LoadSpanTable();
  direction_ = TDirection::forth;
  nullShift_ = 0;
  // Init assigns the fields directly, so a freshly reset record counts as saved.
  needForSave_ = false;
}

template <typename T>
void TSettingData::Store(T& field, const T& value) {
  if (field != value) needForSave_ = true;
  field = value;
}

void TSettingData::SetFileName(const std::string& value) { Store(fileName_, value); }
void TSettingData::SetCaption(const std::string& value) { Store(caption_, value); }
void TSettingData::SetSpan(std::uint8_t value) { Store(span_, value); }
void TSettingData::SetSpeedLight(std::int32_t value) { Store(speedLight_, value); }
void TSettingData::SetTypeGPR(TTypeGPR value) { Store(typeGPR_, value); }
void TSettingData::SetStartXShift(std::int32_t value) { Store(startXShift_, value); }
void TSettingData::SetStartYShift(std::int32_t value) { Store(startYShift_, value); }
void TSettingData::SetNullShift(std::int32_t value) { Store(nullShift_, value); }
void TSettingData::SetDirection(TDirection value) { Store(direction_, value); }

void TSettingData::SetStart(std::int32_t value) {
  // Clamped to 0..stop_, but the save flag compares the requested value: start_ 0 and a request of
  // -5 store 0 yet mark the record unsaved.
  const std::int32_t clamped = value <= 0 ? 0 : value >= stop_ ? stop_ : value;
  if (value != start_) needForSave_ = true;
  start_ = clamped;
}

void TSettingData::SetStop(std::int32_t value) {
  // Clamped to start_..1022: 2000 stores 1022.
  const std::int32_t clamped = value <= start_ ? start_ : value >= 1023 ? 1022 : value;
  if (value != stop_) needForSave_ = true;
  stop_ = clamped;
}

void TSettingData::SetOverStep(std::int32_t value) {
  // Clamped to 0..1022.
  const std::int32_t clamped = value <= 0 ? 0 : value >= 1023 ? 1022 : value;
  if (value != overStep_) needForSave_ = true;
  overStep_ = clamped;
}

// Stacking is limited so that one trace never needs more than 10000 sweeps' worth of samples.
void TSettingData::SetSum(std::int32_t value) {
  if (value != sum_) needForSave_ = true;
  const std::int32_t range = stop_ - start_;
  // With start equal to stop the limit below would divide by 0, so the value is stored as given.
  if (range == 0) {
    sum_ = value;
    return;
  }
  // Sweeps per trace: range 1022, OverStep 2, value 30 give n = 15330, above 10000, so Sum becomes
  // trunc(2 * 10000 / 1022) = 19. OverStep 0 with a nonzero value gives an infinite n and so Sum
  // 0; value 0 with OverStep 0 gives NaN and keeps 0.
  const long double n = static_cast<long double>(value) * range / overStep_;
  const bool tooMany = std::isinf(n) || (!std::isnan(n) && RoundHalfEven(n) > 10000);
  sum_ = tooMany ? static_cast<std::int32_t>(Truncate(static_cast<long double>(overStep_) * 10000 / range)) : value;
}

void TSettingData::SetPalName(const std::string& value) {
  std::string name = value;
  std::size_t characters = 0, pos = 0;
  for (; pos < name.size(); ++pos) {
    // UTF-8 continuation bytes are skipped, so the limit counts characters; the loop stops at the
    // first byte of the 121st character, and the cut keeps whole characters.
    if ((static_cast<unsigned char>(name[pos]) & 0xC0) == 0x80) continue;
    if (characters == kPaletteNameLimit) break;
    ++characters;
  }
  if (pos < name.size()) {
    environment_->ShowInfo(TUserText(QT_TRANSLATE_NOOP("Core", "Name file of palette can not be more 120 chars!")));
    name.resize(pos);
  }
  // Stored without Store, so the save flag is untouched, and the callback fires even when the name
  // is the same.
  palName_ = name;
  if (OnPaletteNameChanged) OnPaletteNameChanged();
}

void TSettingData::SetGridByte(int pos, std::uint8_t value) {
  // A position outside 0..127 is ignored, and GetGridByte returns 0 for one.
  if (pos < 0 || pos >= kGridBytes) return;
  Store(grid_[pos], value);
}

std::uint8_t TSettingData::GetGridByte(int pos) const { return pos >= 0 && pos < kGridBytes ? grid_[pos] : 0; }

void TSettingData::ClearGrid() {
  // Goes through Store, so only a byte that was nonzero marks the record unsaved.
  for (int pos = 0; pos < kGridBytes; ++pos) SetGridByte(pos, 0);
}

void TSettingData::LoadSpanTable() { spanTable_ = dorvane::LoadSpanTable(environment_->programDir, typeGPR_); }

int TSettingData::SpanTableValue(int index) const {
  if (index < 0 || index >= static_cast<int>(spanTable_.size()))
    throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
  // A value outside the 32-bit range is refused like a text that is no number.
  const auto value = ParseInteger(spanTable_[index]);
  if (!value || *value < INT32_MIN || *value > INT32_MAX)
    throw std::invalid_argument("'" + spanTable_[index] + "' is not a valid integer value");
  return static_cast<int>(*value);
}

int TSettingData::PosToTime(int pos) const {
  // Maps a position of 0..1023 onto the survey window: entry 100 and pos 512 give 51200 / 1023 =
  // 50.05, so 50.
  return static_cast<int>(RoundHalfEven(static_cast<long double>(pos) * SpanTableValue(span_) / 1023));
}

long double TSettingData::SampleToTime(long double sample) const {
  // Sample index times window times OverStep over 1023: sample 10, window 100 and OverStep 2 give
  // 2000 / 1023 ≈ 1.955, which the rounded form turns into 2.
  return sample * SpanTableValue(span_) * overStep_ / 1023;
}

int TSettingData::SampleToTimeRounded(long double sample) const {
  return static_cast<int>(RoundHalfEven(SampleToTime(sample)));
}

}  // namespace dorvane
