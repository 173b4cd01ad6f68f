// Which reader a file needs, found from its extension, and the file pairs (".DT1" + ".HD", ".RD3" + ".RAD")
// found beside each other whatever the letter case.
#pragma once
#include <string>
#include <vector>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

enum class TForeignFormat { dzt, dt1, rd3, segy, none };

// From the extension of `path`, without regard to letter case; ".HD" counts as DT1 and ".RAD" as RD3.
TForeignFormat FormatOfPath(const std::string& path);
// Reads every profile of a DZT, DT1 or RD3 file (one per channel); throws TFormatError naming the file and
// the field. SEG-Y is read by its own library.
std::vector<TForeignProfile> ReadForeignFile(const std::string& path);

}  // namespace dorvane::formats
