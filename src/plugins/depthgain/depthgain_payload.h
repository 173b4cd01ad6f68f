// The Depthgain part of its tool-list block: the number of curve points, then x and y of each.
#pragma once
#include <vector>

#include "base/byte_stream.h"
#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {

void WritePoints(TByteStream& stream, const std::vector<TDot>& points);
// Throws TStreamError when the count is negative or more points are declared than the stream holds.
std::vector<TDot> ReadPoints(TByteStream& stream);

}  // namespace dorvane::depthgain
