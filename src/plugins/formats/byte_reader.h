// Little-endian fields of a file held in memory, each checked against what remains before it is read.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "plugins/formats/foreign_profile.h"

namespace dorvane::formats {

class TByteReader {
 public:
  TByteReader(std::span<const std::uint8_t> bytes, std::string fileName)
      : bytes_(bytes), fileName_(std::move(fileName)) {}

  std::size_t Size() const { return bytes_.size(); }
  const std::string& FileName() const { return fileName_; }
  // Throws TFormatError naming the file and the field when [offset, offset + count) is not in the file.
  void Need(std::uint64_t offset, std::uint64_t count, const char* field) const;
  std::span<const std::uint8_t> Bytes(std::uint64_t offset, std::uint64_t count, const char* field) const;
  std::uint8_t U8(std::uint64_t offset, const char* field) const { return Bytes(offset, 1, field)[0]; }
  std::uint16_t U16(std::uint64_t offset, const char* field) const;
  std::int16_t I16(std::uint64_t offset, const char* field) const { return static_cast<std::int16_t>(U16(offset, field)); }
  std::uint32_t U32(std::uint64_t offset, const char* field) const;
  float F32(std::uint64_t offset, const char* field) const;
  double F64(std::uint64_t offset, const char* field) const;
  [[noreturn]] void Fail(const std::string& field, const TUserText& problem) const;

 private:
  std::span<const std::uint8_t> bytes_;
  std::string fileName_;
};

// "FILE: FIELD PROBLEM", the one line every reader reports.
TUserText FieldMessage(const std::string& fileName, const std::string& field, const TUserText& problem);

}  // namespace dorvane::formats
