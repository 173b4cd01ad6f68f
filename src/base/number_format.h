// Fixed-point text of a value with two decimals, at most 5 significant digits, as the text export writes it.
#pragma once
#include <string>

namespace dorvane {

// 12.345 -> "12.35", -3 -> "-3.00", 1234.567 -> "1234.60"; more than 5 integer digits -> "1.2346E5".
std::string FormatFixed2(long double value, char decimalSeparator);
// The same with another number of decimals (the 3D windows show shifts with three).
std::string FormatFixed(long double value, int decimals, char decimalSeparator);
// FormatFixed2 of a double appended to `out`: the same text, fast enough for millions of samples.
void AppendFixed2(double value, char decimalSeparator, std::string& out);
// Decimal digits of an integer appended to `out`, without a temporary string.
void AppendInteger(int value, std::string& out);

}  // namespace dorvane
