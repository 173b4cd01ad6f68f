#include "base/number_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dorvane {
namespace {

constexpr int kPrecision = 5;  // significant digits
constexpr int kExactDigits = 18;  // what an 80-bit extended holds in decimal

// Decimal digits of |value| and the position of the decimal point (value = 0.d1d2d3... × 10^exponent; zero
// has exponent 0).
struct TDecimal {
  std::array<char, 32> digits{};
  int count = 0;
  int exponent = 0;
  bool negative = false;
};

// Reads the digits and exponent of "d.ddde±x" (what %e and std::to_chars scientific write).
void ParseScientific(const char* text, const char* end, TDecimal& d) {
  const char* p = text;
  for (; p != end && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9' && d.count < static_cast<int>(d.digits.size())) d.digits[d.count++] = *p;
  int exponent = 0;
  if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);
  d.exponent = exponent + 1;
}

// The value's decimal expansion to 18 significant digits: exact for every double.
TDecimal ExactDecimal(long double value) {
  TDecimal d;
  d.negative = std::signbit(value);
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*Le", kExactDigits - 1, std::fabs(value));
  ParseScientific(text, text + std::min<int>(length, sizeof text - 1), d);
  if (value == 0) d.exponent = 0;
  return d;
}

// The shortest digits that read back as the same double. Rounding them to `keep` digits gives what rounding
// the exact expansion gives, unless they end exactly on the half (a tie they may only seem to be) or are a
// power of ten (the exact expansion may carry into it).
TDecimal ShortestDecimal(double value) {
  TDecimal d;
  d.negative = std::signbit(value);
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
  ParseScientific(text, result.ptr, d);
  if (value == 0) d.exponent = 0;
  return d;
}

bool IsPowerOfTen(const TDecimal& d) { return d.count == 1 && d.digits[0] == '1'; }

bool EndsOnHalf(const TDecimal& d, int keep) { return keep >= 0 && d.count == keep + 1 && d.digits[keep] == '5'; }

// Rounds half away from zero on the decimal digits, keeping `keep` of them.
void RoundDigits(TDecimal& d, int keep) {
  if (keep < 0) {
    d.count = 0;
    return;
  }
  if (keep >= d.count) return;
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (!up) return;
  int i = keep - 1;
  for (; i >= 0 && d.digits[i] == '9'; --i) d.digits[i] = '0';
  if (i >= 0) {
    ++d.digits[i];
  } else {
    // 99.9 -> 100: one more integer digit, the same number of digits kept
    if (d.count > 0) std::copy_backward(d.digits.begin(), d.digits.begin() + d.count - 1, d.digits.begin() + d.count);
    d.digits[0] = '1';
    if (d.count == 0) d.count = 1;
    ++d.exponent;
  }
}

bool IsZero(const TDecimal& d) {
  return std::all_of(d.digits.begin(), d.digits.begin() + d.count, [](char c) { return c == '0'; });
}

char DigitAt(const TDecimal& d, int pos) { return pos >= 0 && pos < d.count ? d.digits[pos] : '0'; }

void AppendScientific(TDecimal d, char separator, std::string& out) {
  RoundDigits(d, kPrecision);
  while (d.count > 1 && d.digits[d.count - 1] == '0') --d.count;
  if (d.negative) out += '-';
  out += d.digits[0];
  if (d.count > 1) {
    out += separator;
    out.append(d.digits.data() + 1, d.count - 1);
  }
  out += 'E';
  AppendInteger(d.exponent - 1, out);
}

// `d` holds the value's digits.
void AppendFixed(TDecimal d, int decimals, char separator, std::string& out) {
  if (d.exponent > kPrecision) return AppendScientific(d, separator, out);
  RoundDigits(d, std::min(kPrecision, d.exponent + decimals));
  if (d.exponent > kPrecision) return AppendScientific(d, separator, out);
  if (d.negative && !IsZero(d)) out += '-';
  if (d.exponent <= 0) out += '0';
  for (int pos = 0; pos < d.exponent; ++pos) out += DigitAt(d, pos);
  out += separator;
  for (int pos = d.exponent; pos < d.exponent + decimals; ++pos) out += DigitAt(d, pos);
}

void AppendNonFinite(long double value, std::string& out) {
  out += std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
}

}  // namespace

void AppendInteger(int value, std::string& out) {
  char text[16];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string FormatFixed(long double value, int decimals, char decimalSeparator) {
  std::string text;
  if (!std::isfinite(value)) {
    AppendNonFinite(value, text);
    return text;
  }
  AppendFixed(ExactDecimal(value), decimals, decimalSeparator, text);
  return text;
}

std::string FormatFixed2(long double value, char decimalSeparator) { return FormatFixed(value, 2, decimalSeparator); }

void AppendFixed2(double value, char decimalSeparator, std::string& out) {
  constexpr int kDecimals = 2;
  if (!std::isfinite(value)) return AppendNonFinite(value, out);
  TDecimal d = ShortestDecimal(value);
  const int keep = std::min(kPrecision, d.exponent + kDecimals);
  if (IsPowerOfTen(d) || EndsOnHalf(d, keep)) d = ExactDecimal(value);
  AppendFixed(d, kDecimals, decimalSeparator, out);
}

}  // namespace dorvane
