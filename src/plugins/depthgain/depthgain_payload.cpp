/*
 * Writes and reads the curve points as a 32-bit count followed by a 32-bit x and y for each point.
 */
#include "plugins/depthgain/depthgain_payload.h"

namespace dorvane::depthgain {

namespace {
constexpr std::int64_t kPointBytes = 8;
}

void WritePoints(TByteStream& stream, const std::vector<TDot>& points) {
  stream.WriteI32(static_cast<std::int32_t>(points.size()));
  for (const TDot& point : points) {
    stream.WriteI32(point.x);
    stream.WriteI32(point.y);
  }
}

std::vector<TDot> ReadPoints(TByteStream& stream) {
  const std::int32_t count = stream.ReadI32();
  // Each point takes 8 bytes, so with 40 bytes left at most 5 points pass; the check runs before
  // the vector is allocated.
  if (count < 0 || count > stream.Remaining() / kPointBytes) throw TStreamError("Stream read error");
  std::vector<TDot> points(static_cast<std::size_t>(count));
  for (TDot& point : points) {
    point.x = stream.ReadI32();
    point.y = stream.ReadI32();
  }
  return points;
}

}  // namespace dorvane::depthgain
