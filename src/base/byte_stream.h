// Seekable byte streams with little-endian field access: the one interface every binary reader and writer uses.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_text.h"

namespace dorvane {

// A read past the end, or a write the medium refused.
class TStreamError : public TUserError {
 public:
  using TUserError::TUserError;
};

class TByteStream {
 public:
  virtual ~TByteStream() = default;
  // Reads up to n bytes; returns how many were read.
  virtual std::size_t ReadSome(void* destination, std::size_t n) = 0;
  virtual void Write(const void* source, std::size_t n) = 0;
  virtual void Seek(std::int64_t position) = 0;
  virtual std::int64_t Position() const = 0;
  virtual std::int64_t Size() const = 0;

  std::int64_t Remaining() const;
  // Reads exactly n bytes or throws TStreamError without reading past the end.
  void Read(void* destination, std::size_t n);

  std::uint8_t ReadU8();
  std::int16_t ReadI16();
  std::uint16_t ReadU16();
  std::int32_t ReadI32();
  void WriteU8(std::uint8_t value);
  void WriteI16(std::int16_t value);
  void WriteU16(std::uint16_t value);
  void WriteI32(std::int32_t value);
};

class TMemoryStream final : public TByteStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
  std::size_t ReadSome(void* destination, std::size_t n) override;
  void Write(const void* source, std::size_t n) override;
  void Seek(std::int64_t position) override;
  std::int64_t Position() const override { return position_; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(bytes_.size()); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
  std::int64_t position_ = 0;
};

}  // namespace dorvane
