/*
 * Reads and writes the fixed fields of a tool block. Every read goes through ReadExact, which
 * throws TToolStreamError when the block ends before the field does.
 */
#include "plugins/common/tool_stream.h"

namespace dorvane {

void ReadExact(plugin::IStream& stream, void* buffer, std::int64_t count) {
  // Checking the remaining length first refuses a read past the end before any bytes are taken.
  if (count > stream.Size() - stream.Position() || stream.Read(buffer, count) != count) throw TToolStreamError();
}

std::uint8_t ReadToolU8(plugin::IStream& stream) {
  std::uint8_t value = 0;
  ReadExact(stream, &value, 1);
  return value;
}

std::int32_t ReadToolI32(plugin::IStream& stream) {
  std::uint8_t bytes[4];
  ReadExact(stream, bytes, 4);
  // Little-endian: the bytes 1, 2, 0, 0 give 513.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                   static_cast<std::uint32_t>(bytes[2]) << 16 |
                                   static_cast<std::uint32_t>(bytes[3]) << 24);
}

void WriteToolU8(plugin::IStream& stream, std::uint8_t value) { stream.Write(&value, 1); }

void WriteToolI32(plugin::IStream& stream, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                                 static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
  stream.Write(bytes, 4);
}

std::string ReadShortString(plugin::IStream& stream) {
  const std::uint8_t length = ReadToolU8(stream);
  std::string bytes(length, '\0');
  ReadExact(stream, bytes.data(), length);
  return bytes;
}

void WriteShortString(plugin::IStream& stream, const std::string& bytes) {
  // A 300-character text writes length 44 and only its first 44 characters, so reading it back
  // gives the shortened text.
  WriteToolU8(stream, static_cast<std::uint8_t>(bytes.size() % 256));
  stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size() % 256));
}

}  // namespace dorvane
