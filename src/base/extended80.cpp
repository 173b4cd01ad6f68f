/*
 * Converts between long double and the 10-byte x87 extended layout. Bytes 0-7 hold a 64-bit
 * mantissa with its integer bit explicit, and bytes 8-9 hold the sign and a 15-bit exponent biased
 * by 16383, all little-endian.
 */
#include "base/extended80.h"

#include <cmath>
#include <limits>

namespace dorvane {

TExtended80 ToExtended80(long double value) {
  TExtended80 bytes{};
  std::uint16_t signExponent = std::signbit(value) ? 0x8000 : 0;
  std::uint64_t mantissa = 0;
  const long double magnitude = std::fabs(value);
  if (std::isnan(value)) {
    signExponent |= 0x7FFF;
    mantissa = 0xC000000000000000ULL;
  } else if (std::isinf(value)) {
    signExponent |= 0x7FFF;
    mantissa = 0x8000000000000000ULL;
  } else if (magnitude != 0) {
    int exponent = 0;
    // fraction*2^exponent equals (2*fraction)*2^(exponent-1), and scaling by 2^64 puts the leading
    // bit at bit 63; 1.0 gives fraction 0.5, exponent 1, biased 16383, mantissa
    // 0x8000000000000000.
    const long double fraction = std::frexp(magnitude, &exponent);  // [0.5, 1)
    int biased = exponent - 1 + 16383;
    long double scaled = std::ldexp(fraction, 64);
    if (biased <= 0) {  // denormal
      scaled = std::ldexp(scaled, biased - 1);
      biased = 0;
    }
    mantissa = static_cast<std::uint64_t>(scaled);
    signExponent |= static_cast<std::uint16_t>(biased);
  }
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
  bytes[8] = static_cast<std::uint8_t>(signExponent);
  bytes[9] = static_cast<std::uint8_t>(signExponent >> 8);
  return bytes;
}

long double FromExtended80(const TExtended80& bytes) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  const std::uint16_t signExponent = static_cast<std::uint16_t>(bytes[8] | (bytes[9] << 8));
  const bool negative = (signExponent & 0x8000) != 0;
  const int biased = signExponent & 0x7FFF;
  long double value;
  if (biased == 0x7FFF) {
    // With the integer bit dropped, an empty fraction is infinity and anything else is NaN.
    value = (mantissa << 1) == 0 ? std::numeric_limits<long double>::infinity()
                                 : std::numeric_limits<long double>::quiet_NaN();
  } else {
    // The value is mantissa*2^(biased-16383-63); field 0 uses exponent 1, the same as the smallest
    // normal.
    value = std::ldexp(static_cast<long double>(mantissa), (biased == 0 ? 1 : biased) - 16383 - 63);
  }
  return negative ? -value : value;
}

}  // namespace dorvane
