// 2-D SEG-Y files through segyio: export writes revision 1 with 16-bit samples, the sample interval in
// picoseconds (the GPR habit; microseconds would round to zero), trace numbers, distances along the line
// and the comment and markers in the text header; import reads that and ordinary GPR SEG-Y.
#pragma once
#include <string>
#include <vector>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

// Replaces `path` once the whole file is written; throws TFormatError on failure. Returns what the file
// could not keep, one line each.
std::vector<TUserText> WriteSegY(const TForeignProfile& profile, const std::string& path);
// Throws TFormatError naming the file and the field when it cannot be read.
TForeignProfile ReadSegY(const std::string& path);

}  // namespace dorvane::formats
