/*
 * Helpers shared by the format readers. They wrap arguments into a translatable message, print
 * numbers for reports, and turn a unit name into millimetres per unit.
 */
#include "plugins/formats/unit_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

TUserText FormatText(const char* pattern, const std::vector<std::string>& arguments) {
  std::vector<TUserText> plain;
  plain.reserve(arguments.size());
  // Each argument is wrapped with TUserText::Plain, so only the pattern goes through translation.
  for (const std::string& argument : arguments) plain.push_back(TUserText::Plain(argument));
  return TUserText(pattern, std::move(plain));
}

std::string NumberText(double value) {
  std::ostringstream text;
  // Default stream formatting keeps six significant digits: 0.1234567 prints as "0.123457" and 1e7
  // as "1e+07".
  text << value;
  return text.str();
}

std::optional<double> MillimetresPer(const std::string& unit) {
  std::string lower = unit;
  // Lowercasing makes "CM" and "Cm" match "cm". The match is still exact, so " m" with a space
  // gives nullopt.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "m" || lower == "metres" || lower == "meters") return 1000.0;
  if (lower == "cm") return 10.0;
  if (lower == "mm") return 1.0;
  if (lower == "ft" || lower == "feet") return 304.8;
  if (lower == "in" || lower == "inch" || lower == "inches") return 25.4;
  return std::nullopt;
}

}  // namespace dorvane::formats
