// Fuzz targets of readers that take a text header and a sample file: the input is the text, one zero byte,
// then the sample file's bytes (all text when there is no zero byte).
#pragma once
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

namespace dorvane::fuzz {

struct TTextPair {
  std::string text;
  std::span<const std::uint8_t> data;
};

inline TTextPair SplitTextPair(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t* end = data + size;
  const std::uint8_t* zero = std::find(data, end, 0);
  return {std::string(data, zero), zero == end ? std::span<const std::uint8_t>() : std::span(zero + 1, end)};
}

}  // namespace dorvane::fuzz
