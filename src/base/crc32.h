// CRC-32 (the polynomial of zip and PNG): the checksum of journal records.
#pragma once
#include <cstdint>
#include <span>

namespace dorvane {

// Continues `crc` (0 to begin) over `bytes`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);

}  // namespace dorvane
