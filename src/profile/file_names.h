// Names derived from a profile's path: the next name of a series, and the name without its extension.
#pragma once
#include <string>

namespace dorvane {

// line12.zarn -> line13.zarn, line.stt -> line1.stt, 12_line12.zarn -> 13_line12.zarn, line09 -> line10;
// the folder is kept.
std::string IncrementFileName(const std::string& path);
// Everything from the last dot of the file name on is removed; a name without a dot stays whole.
std::string WithoutExtension(const std::string& path);

}  // namespace dorvane
