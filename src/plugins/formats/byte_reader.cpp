/*
 * Reads little-endian integers and floats from a byte span, checking the bounds of each read
 * first. Every typed read goes through Bytes, which calls Need. Need throws a TFormatError, built
 * by FieldMessage, that names the file and the field.
 */
#include "plugins/formats/byte_reader.h"

#include <bit>

namespace dorvane::formats {

TUserText FieldMessage(const std::string& fileName, const std::string& field, const TUserText& problem) {
  return TUserText(QT_TRANSLATE_NOOP("Core", "%1: %2 %3"),
                   {TUserText::Plain(fileName), TUserText::Plain(field), problem});
}

void TByteReader::Fail(const std::string& field, const TUserText& problem) const {
  throw TFormatError(FieldMessage(fileName_, field, problem));
}

void TByteReader::Need(std::uint64_t offset, std::uint64_t count, const char* field) const {
  // Comparing count with what remains after offset cannot wrap, unlike offset + count; a zero
  // count at exactly the end passes.
  if (offset > bytes_.size() || count > bytes_.size() - offset)
    Fail(field, FormatText(QT_TRANSLATE_NOOP("Core", "lies beyond the end of the file")));
}

std::span<const std::uint8_t> TByteReader::Bytes(std::uint64_t offset, std::uint64_t count, const char* field) const {
  Need(offset, count, field);
  return bytes_.subspan(offset, count);
}

std::uint16_t TByteReader::U16(std::uint64_t offset, const char* field) const {
  const auto b = Bytes(offset, 2, field);
  // Bytes 0x34, 0x12 give 0x1234.
  return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

std::uint32_t TByteReader::U32(std::uint64_t offset, const char* field) const {
  const auto b = Bytes(offset, 4, field);
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

float TByteReader::F32(std::uint64_t offset, const char* field) const { return std::bit_cast<float>(U32(offset, field)); }

double TByteReader::F64(std::uint64_t offset, const char* field) const {
  // The low word comes first; the second half is checked on its own, so a double cut short after
  // four bytes still fails.
  const std::uint64_t low = U32(offset, field), high = U32(offset + 4, field);
  return std::bit_cast<double>(low | high << 32);
}

}  // namespace dorvane::formats
