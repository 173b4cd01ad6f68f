// Builds profile-file bytes of any header version field by field, as older and later programs wrote them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_stream.h"

namespace dorvane::test {

// The defaults make a version-8 header with every field present.
struct THeaderFields {
  int version = 8;
  std::string caption = "line 7";
  std::uint8_t span = 5;
  std::int32_t start = 0, stop = 1022, longTrace = 4, overStep = 2, sum = 1, speed = 100;
  std::vector<std::uint16_t> table = std::vector<std::uint16_t>(15, 300);
  std::vector<std::pair<std::int32_t, std::int32_t>> gain = {{0, 100}, {1020, 200}};
  struct TMarker {
    std::int16_t trace, shiftHor, shiftVer;
    std::string description;
  };
  std::vector<TMarker> markers;
  std::uint8_t typeGPR = 2;
  std::int32_t wheel = 25, nullShift = 7;
  std::uint8_t direction = 1;
  int extraHeaderBytes = 0;      // what a later version adds after the version-8 fields
  std::vector<std::int16_t> samples;
};

// Writes the signature, then two zeros for the total length and the header length. These are
// patched once the samples are written.
inline std::vector<std::uint8_t> BuildProfile(const THeaderFields& f) {
  TMemoryStream s;
  s.Write("ZARN", 4);
  s.WriteI32(0);
  s.WriteI32(0);
  s.WriteU8(static_cast<std::uint8_t>(f.version));
  s.WriteU8(static_cast<std::uint8_t>(f.caption.size()));
  s.Write(f.caption.data(), f.caption.size());
  s.WriteU8(f.span);
  for (auto v : {f.start, f.stop, f.longTrace, f.overStep, f.sum, f.speed}) s.WriteI32(v);
  s.WriteI32(static_cast<std::int32_t>(f.table.size()));
  for (auto v : f.table) s.WriteU16(v);
  // The gain block's size is written in bytes, 8 for each point of two 32-bit values.
  s.WriteI32(static_cast<std::int32_t>(8 * f.gain.size()));
  for (auto [x, y] : f.gain) {
    s.WriteI32(x);
    s.WriteI32(y);
  }
  // The count is written in every version, but before version 2 no marker body follows it.
  s.WriteI32(static_cast<std::int32_t>(f.markers.size()));
  for (const auto& m : f.markers) {
    if (f.version < 2) break;
    s.WriteI16(m.trace);
    if (f.version >= 4) {
      s.WriteI16(m.shiftHor);
      s.WriteI16(m.shiftVer);
    }
    if (f.version >= 3) {
      s.WriteU8(static_cast<std::uint8_t>(m.description.size()));
      s.Write(m.description.data(), m.description.size());
    }
  }
  // Version 5 adds the radar type and 6 the wheel. Version 8 adds the null shift and direction,
  // and version 7 adds nothing here.
  if (f.version >= 5) s.WriteU8(f.typeGPR);
  if (f.version >= 6) s.WriteI32(f.wheel);
  if (f.version >= 8) {
    s.WriteI32(f.nullShift);
    s.WriteU8(f.direction);
  }
  for (int i = 0; i < f.extraHeaderBytes; ++i) s.WriteU8(0xAA);
  // The header length is where the samples begin, so any extra bytes count in it.
  const auto headerLength = static_cast<std::int32_t>(s.Position());
  for (auto v : f.samples) s.WriteI16(v);
  const auto length = static_cast<std::int32_t>(s.Position());
  // Offset 4 is right after the signature, where the two placeholders sit.
  s.Seek(4);
  s.WriteI32(length);
  s.WriteI32(headerLength);
  return s.Bytes();
}

}  // namespace dorvane::test
