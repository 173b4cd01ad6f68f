/*
 * Converts long doubles to 64-bit integers: nearest with halves to even, or toward zero.
 */
#include "base/rounding.h"

#include <cfenv>
#include <cmath>

namespace dorvane {

std::int64_t RoundHalfEven(long double value) {
  const long double floorValue = std::floor(value);
  const long double fraction = value - floorValue;
  auto result = static_cast<std::int64_t>(floorValue);
  // 2.5 stays 2; -2.5: floor -3 is odd, so it becomes -2.
  if (fraction > 0.5L || (fraction == 0.5L && (result & 1) != 0)) ++result;
  return result;
}

std::int64_t Truncate(long double value) { return static_cast<std::int64_t>(std::trunc(value)); }

}  // namespace dorvane
