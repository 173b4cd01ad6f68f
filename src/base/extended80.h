// The 10-byte x87 extended layout that binary streams store, converted without relying on the host's long double.
#pragma once
#include <array>
#include <cstdint>

namespace dorvane {

using TExtended80 = std::array<std::uint8_t, 10>;

TExtended80 ToExtended80(long double value);
long double FromExtended80(const TExtended80& bytes);

}  // namespace dorvane
