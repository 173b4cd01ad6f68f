// The key/value rows the 3D windows show: one profile of a project, the project's summary and the file
// property dialog's rows, in the profile's or project's units.
#pragma once
#include <string>
#include <vector>

#include "base/user_text.h"

namespace dorvane {

class T3Dview;

// A key (a marked English literal) and its value; numbers and names are plain values.
struct TPropertyRow {
  TPropertyRow(const char* key, std::string value) : key(key), value(TUserText::Plain(std::move(value))) {}
  TPropertyRow(const char* key, TUserText value) : key(key), value(std::move(value)) {}
  const char* key;
  TUserText value;
};
using TPropertyRows = std::vector<TPropertyRow>;

// Profile n of the project, as the property list of the 3D view shows it.
TPropertyRows ProfileRows(T3Dview& project, int n, char decimalSeparator);
// The project's summary; empty while it has never held a profile.
TPropertyRows ProjectRows(const T3Dview& project, char decimalSeparator);
// Profile n in detail, with its horizontal placement last.
TPropertyRows FilePropertyRows(T3Dview& project, int n, char decimalSeparator);

constexpr char kShiftXKey[] = QT_TRANSLATE_NOOP("Core", "Shift in X direction, m");

}  // namespace dorvane
