// Fields of a tool's block in a tool-list stream: little-endian integers and short strings (a length byte,
// then that many 8-bit characters), read and written through the plug-in stream.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "tools/plugin_api.h"

namespace dorvane {

// The stream ended before a field was complete.
class TToolStreamError : public std::runtime_error {
 public:
  TToolStreamError() : std::runtime_error("Stream read error") {}
};

void ReadExact(plugin::IStream& stream, void* buffer, std::int64_t count);
std::uint8_t ReadToolU8(plugin::IStream& stream);
std::int32_t ReadToolI32(plugin::IStream& stream);
void WriteToolU8(plugin::IStream& stream, std::uint8_t value);
void WriteToolI32(plugin::IStream& stream, std::int32_t value);
// 8-bit text as stored; the length byte holds the length modulo 256.
std::string ReadShortString(plugin::IStream& stream);
void WriteShortString(plugin::IStream& stream, const std::string& bytes);

}  // namespace dorvane
