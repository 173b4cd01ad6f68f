#include "base/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dorvane {
namespace {

constexpr int kPrecision = 5;  // significant digits
constexpr int kExactDigits = 18;  // what an 80-bit extended holds in decimal

// Decimal digits of |value| and the position of the decimal point (value = 0.d1d2d3... × 10^exponent).
struct TDecimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;
};

TDecimal ToDecimal(long double value) {
  TDecimal d;
  d.negative = std::signbit(value);
  char text[64];
  std::snprintf(text, sizeof text, "%.*Le", kExactDigits - 1, std::fabs(value));
  const char* p = text;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  d.exponent = std::atoi(p + 1) + 1;
  return d;
}

// Rounds half away from zero on the decimal digits, keeping `keep` of them.
void RoundDigits(TDecimal& d, int keep) {
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  if (keep >= static_cast<int>(d.digits.size())) return;
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    d.digits.insert(d.digits.begin(), '1');
    d.digits.pop_back();
    ++d.exponent;
    if (d.digits.empty()) d.digits = "1";
  }
}

bool IsZero(const TDecimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

std::string Scientific(TDecimal d, char separator) {
  RoundDigits(d, kPrecision);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  std::string text = d.negative ? "-" : "";
  text += d.digits[0];
  if (d.digits.size() > 1) text += separator + d.digits.substr(1);
  return text + "E" + std::to_string(d.exponent - 1);
}

}  // namespace

std::string FormatFixed(long double value, int decimals, char decimalSeparator) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  TDecimal d = ToDecimal(value);
  if (value == 0) d.exponent = 0;
  if (d.exponent > kPrecision) return Scientific(d, decimalSeparator);
  const int keep = std::min(kPrecision, d.exponent + decimals);
  RoundDigits(d, keep);
  if (d.exponent > kPrecision) return Scientific(d, decimalSeparator);

  std::string integerPart, fraction;
  for (int pos = 0; pos < d.exponent; ++pos)
    integerPart += pos < static_cast<int>(d.digits.size()) ? d.digits[pos] : '0';
  if (integerPart.empty()) integerPart = "0";
  for (int pos = d.exponent; pos < d.exponent + decimals; ++pos)
    fraction += (pos >= 0 && pos < static_cast<int>(d.digits.size())) ? d.digits[pos] : '0';
  const bool negative = d.negative && !IsZero(d);
  return (negative ? "-" : "") + integerPart + decimalSeparator + fraction;
}

std::string FormatFixed2(long double value, char decimalSeparator) { return FormatFixed(value, 2, decimalSeparator); }

}  // namespace dorvane
