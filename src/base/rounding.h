// Integer conversions used throughout: round to nearest with halves to even, and truncation toward zero.
#pragma once
#include <cstdint>

namespace dorvane {

std::int64_t RoundHalfEven(long double value);
std::int64_t Truncate(long double value);

}  // namespace dorvane
