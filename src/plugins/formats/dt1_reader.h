// ".DT1" sample files with their ".HD" text header: traces of a 128-byte header and 16-bit samples.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

TForeignProfile ReadDt1(std::span<const std::uint8_t> dt1, const std::string& hdText, const std::string& dt1Name,
                        const std::string& hdName);

}  // namespace dorvane::formats
