// ".RD3" sample files with their ".RAD" text header: 16-bit samples, trace after trace, nothing else.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

TForeignProfile ReadRd3(std::span<const std::uint8_t> rd3, const std::string& radText, const std::string& rd3Name,
                        const std::string& radName);

}  // namespace dorvane::formats
