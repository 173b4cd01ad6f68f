/*
 * Builds the key/value rows shown for a project: one profile in the tree's list, the project
 * summary, and the file property dialog. HeadRows gives the first five rows that the profile list
 * and the dialog share. Keys stay marked English literals and are translated only when displayed.
 * Numbers are formatted with the decimal separator the caller passes in.
 */
#include "slicer3d/property_rows.h"

#include "base/number_format.h"
#include "slicer3d/3d_view.h"

namespace dorvane {
namespace {

std::string SurveyWindowText(const TSettingData& settings) {
  const auto& table = settings.SpanTable();
  // Span indexes SpanTable; an index past the end gives an empty value instead of a table entry.
  return settings.Span() < table.size() ? table[settings.Span()] : std::string();
}

// Rows shared by the tree's property list and the file property dialog up to the survey window in ns.
TPropertyRows HeadRows(T3Dview& project, int n) {
  const TSettingData& settings = project.Profile(n).Settings();
  return {{QT_TRANSLATE_NOOP("Core", "Num in project"), std::to_string(n)},
          {QT_TRANSLATE_NOOP("Core", "File Name"), settings.FileName()},
          {QT_TRANSLATE_NOOP("Core", "Type of GPR"), TypeGPRName(static_cast<int>(settings.TypeGPR()))},
          {QT_TRANSLATE_NOOP("Core", "Comments"), settings.Caption()},
          {QT_TRANSLATE_NOOP("Core", "Surwey Window, ns"), SurveyWindowText(settings)}};
}

// Rounds to the given number of decimals with the caller's separator.
std::string Metres(long double value, int decimals, char separator) { return FormatFixed(value, decimals, separator); }

}  // namespace

TPropertyRows ProfileRows(T3Dview& project, int n, char separator) {
  const TSettingData& settings = project.Profile(n).Settings();
  TPropertyRows rows = HeadRows(project, n);
  const long double span = SurveyWindowNs(settings);
  // The survey window in metres here is span × (LongTrace × speed / 2000) × OverStep / 1023.
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Surwey Window, m"),
                  Metres(span * (settings.LongTrace() * static_cast<long double>(settings.SpeedLight()) / 2000) *
                             settings.OverStep() / 1023,
                         2, separator)});
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Step Increment"), std::to_string(settings.OverStep())});
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Trace Stacking"), std::to_string(settings.Sum())});
  rows.push_back({QT_TRANSLATE_NOOP("Core", "SpeedLight"), std::to_string(settings.SpeedLight())});
  // StepofWheell is divided by 100 and shown with two decimals, so 250 is shown as "2.50".
  rows.push_back(
      {QT_TRANSLATE_NOOP("Core", "Step of Wheel, "), Metres(settings.StepofWheell() / 100.0L, 2, separator)});
  // StartYShift is held in millimetres and shown in metres with three decimals, so 1500 is shown
  // as "1.500".
  rows.push_back(
      {QT_TRANSLATE_NOOP("Core", "Shift in Y direction, m"), Metres(settings.StartYShift() / 1000.0L, 3, separator)});
  return rows;
}

TPropertyRows ProjectRows(const T3Dview& project, char separator) {
  // A negative LongTrace gives no rows at all.
  if (project.LongTrace() < 0) return {};
  return {{QT_TRANSLATE_NOOP("Core", "Type of GPR"), TypeGPRName(static_cast<int>(project.TypeGPR()))},
          {QT_TRANSLATE_NOOP("Core", "LongTrace"), std::to_string(project.LongTrace())},
          {QT_TRANSLATE_NOOP("Core", "Surwey Window, ns"), std::to_string(project.WindowWidth())},
          {QT_TRANSLATE_NOOP("Core", "Surwey Window, m"),
           Metres(project.WindowWidth() * (project.LongTrace() * static_cast<long double>(project.SpeedLight()) / 2000) *
                      project.Overstep() / 1023, 2, separator)},
          {QT_TRANSLATE_NOOP("Core", "SpeedLight"), std::to_string(project.SpeedLight())}};
}

TPropertyRows FilePropertyRows(T3Dview& project, int n, char separator) {
  const TSettingData& settings = project.Profile(n).Settings();
  TPropertyRows rows = HeadRows(project, n);
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Surwey Window, m"),
                  Metres(SurveyWindowNs(settings) * static_cast<long double>(settings.SpeedLight()) / 2000, 2, separator)});
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Step Increment"), std::to_string(settings.OverStep())});
  rows.push_back({QT_TRANSLATE_NOOP("Core", "Trace Stacking"), std::to_string(settings.Sum())});
  rows.push_back(
      {QT_TRANSLATE_NOOP("Core", "Step of Wheel, "), Metres(settings.StepofWheell() / 100.0L, 2, separator)});
  rows.push_back(
      {QT_TRANSLATE_NOOP("Core", "Shift in Y direction, m"), Metres(settings.StartYShift() / 1000.0L, 3, separator)});
  // The X shift row must come last and carry kShiftXKey, because TFilePropertyForm finds it by
  // this key and reads its value on Save.
  rows.push_back({kShiftXKey, Metres(settings.StartXShift() / 1000.0L, 3, separator)});
  return rows;
}

}  // namespace dorvane
