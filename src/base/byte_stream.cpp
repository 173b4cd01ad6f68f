/*
 * Builds exact reads and little-endian integer fields on four stream primitives, with an in-memory
 * stream as one implementation. Read checks Remaining before calling ReadSome, so a request longer
 * than what is left throws without consuming bytes. Each field reader and writer goes through Read
 * or Write.
 */
#include "base/byte_stream.h"

#include <algorithm>
#include <cstring>

namespace dorvane {

// Clamped at 0 because a position past the end is allowed.
std::int64_t TByteStream::Remaining() const { return std::max<std::int64_t>(0, Size() - Position()); }

void TByteStream::Read(void* destination, std::size_t n) {
  if (static_cast<std::int64_t>(n) > Remaining() || ReadSome(destination, n) != n)
    throw TStreamError(TUserText(QT_TRANSLATE_NOOP("Core", "Stream read error")));
}

std::uint8_t TByteStream::ReadU8() {
  std::uint8_t b[1];
  Read(b, 1);
  return b[0];
}

std::uint16_t TByteStream::ReadU16() {
  std::uint8_t b[2];
  Read(b, 2);
  // Low byte first: bytes 34 12 give 0x1234.
  return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

std::int16_t TByteStream::ReadI16() { return static_cast<std::int16_t>(ReadU16()); }

std::int32_t TByteStream::ReadI32() {
  std::uint8_t b[4];
  Read(b, 4);
  // Each byte is widened to 32 bits before shifting so the top byte cannot overflow int; bytes FF
  // FF FF FF give -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                   (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
}

void TByteStream::WriteU8(std::uint8_t value) { Write(&value, 1); }

void TByteStream::WriteU16(std::uint16_t value) {
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
  Write(b, 2);
}

void TByteStream::WriteI16(std::int16_t value) { WriteU16(static_cast<std::uint16_t>(value)); }

void TByteStream::WriteI32(std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  const std::uint8_t b[4] = {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                             static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24)};
  Write(b, 4);
}

std::size_t TMemoryStream::ReadSome(void* destination, std::size_t n) {
  const auto count = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), Remaining()));
  if (count) std::memcpy(destination, bytes_.data() + position_, count);
  position_ += static_cast<std::int64_t>(count);
  return count;
}

void TMemoryStream::Write(const void* source, std::size_t n) {
  const auto end = static_cast<std::size_t>(position_) + n;
  // Writing past the end grows the buffer, and any gap left by an earlier Seek is zero-filled by
  // resize.
  if (end > bytes_.size()) bytes_.resize(end);
  if (n) std::memcpy(bytes_.data() + position_, source, n);
  position_ = static_cast<std::int64_t>(end);
}

// Negative positions become 0; positions past the end are kept.
void TMemoryStream::Seek(std::int64_t position) { position_ = std::max<std::int64_t>(0, position); }

}  // namespace dorvane
