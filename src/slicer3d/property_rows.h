// The key/value rows the 3D windows show: one profile of a project, the project's summary and the file
// property dialog's rows, in the profile's or project's units.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace dorvane {

class T3Dview;

using TPropertyRows = std::vector<std::pair<std::string, std::string>>;

// Profile n of the project, as the property list of the 3D view shows it.
TPropertyRows ProfileRows(T3Dview& project, int n, char decimalSeparator);
// The project's summary; empty while it has never held a profile.
TPropertyRows ProjectRows(const T3Dview& project, char decimalSeparator);
// Profile n in detail, with its horizontal placement last.
TPropertyRows FilePropertyRows(T3Dview& project, int n, char decimalSeparator);

constexpr char kShiftXKey[] = "Shift in X direction, m";

}  // namespace dorvane
