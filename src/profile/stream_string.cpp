/*
 * Converts between UTF-8 text and length-prefixed Windows-1251 byte strings on a TByteStream.
 */
#include "profile/stream_string.h"

#include "base/byte_stream.h"
#include "base/cp1251.h"

namespace dorvane {

std::string ReadStreamString(TByteStream& stream) {
  const std::uint8_t length = stream.ReadU8();
  std::string bytes(length, '\0');
  stream.Read(bytes.data(), length);
  return Cp1251ToUtf8(bytes);
}

void WriteStreamString(TByteStream& stream, const std::string& text) {
  std::string bytes = Utf8ToCp1251(text);
  // The limit counts encoded bytes: 300 Cyrillic letters encode to 300 bytes, and only the first
  // 255 are kept.
  if (bytes.size() > kStreamStringLimit) bytes.resize(kStreamStringLimit);
  stream.WriteU8(static_cast<std::uint8_t>(bytes.size()));
  stream.Write(bytes.data(), bytes.size());
}

}  // namespace dorvane
