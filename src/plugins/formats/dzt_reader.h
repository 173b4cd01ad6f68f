// Files of radars that write ".DZT": 1024-byte headers, one per channel, then scans of 8-, 16- or 32-bit
// samples with the channels interleaved scan by scan. One profile per channel.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

std::vector<TForeignProfile> ReadDzt(std::span<const std::uint8_t> bytes, const std::string& fileName);

}  // namespace dorvane::formats
