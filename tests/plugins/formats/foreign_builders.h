// Small foreign files built in the tests: DZT with any bits and channels, RD3 + RAD pairs.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace dorvane::test {

// With the defaults, sample 3 of scan 2 in channel 0 reads 100 × 2 + 0 + 3 = 203.
struct TDztLayout {
  int samples = 6;
  int scans = 4;
  int bits = 16;
  int channels = 1;
  float rangeNs = 40;
  float scansPerMetre = 50;
  std::string text = "line 7";
  // Raw value of sample s of scan t in channel c (before the two header words are written).
  std::int64_t (*value)(int t, int c, int s) = [](int t, int c, int s) -> std::int64_t { return 100 * t + 10 * c + s; };
};

// Writes the low size bytes of value, least significant first; bytes must already reach at + size.
inline void PutLittle(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The float's bit pattern is copied into an integer and stored little-endian.
inline void PutFloat(std::vector<std::uint8_t>& bytes, std::size_t at, float value) {
  std::uint32_t word;
  std::memcpy(&word, &value, 4);
  PutLittle(bytes, at, word, 4);
}

// Writes one 1024-byte header per channel, with the text at offset 128, then the scans with the
// channels interleaved within each scan.
inline std::vector<std::uint8_t> BuildDzt(const TDztLayout& layout) {
  std::vector<std::uint8_t> bytes(1024 * static_cast<std::size_t>(layout.channels));
  for (int c = 0; c < layout.channels; ++c) {
    const std::size_t at = 1024 * static_cast<std::size_t>(c);
    PutLittle(bytes, at, 0x00FF, 2);
    PutLittle(bytes, at + 2, 1024, 2);
    PutLittle(bytes, at + 4, layout.samples, 2);
    PutLittle(bytes, at + 6, layout.bits, 2);
    PutFloat(bytes, at + 14, layout.scansPerMetre);
    PutFloat(bytes, at + 26, layout.rangeNs);
    PutLittle(bytes, at + 44, 128, 2);
    PutLittle(bytes, at + 46, layout.text.size(), 2);
    PutLittle(bytes, at + 52, layout.channels, 2);
    PutFloat(bytes, at + 54, 9);
    std::memcpy(&bytes[at + 128], layout.text.data(), layout.text.size());
  }
  // Each sample takes bits / 8 bytes, so 16 bits give 2.
  const int width = layout.bits / 8;
  for (int t = 0; t < layout.scans; ++t) {
    for (int c = 0; c < layout.channels; ++c) {
      for (int s = 0; s < layout.samples; ++s) {
        // The first word of every scan is the scan number and the second is 0xE8 in scan 1 and 0
        // elsewhere; only the remaining samples come from value.
        const std::int64_t value = s == 0 ? t : s == 1 ? (t == 1 ? 0xE8 : 0) : layout.value(t, c, s);
        const std::size_t at = bytes.size();
        bytes.resize(at + width);
        PutLittle(bytes, at, static_cast<std::uint64_t>(value), width);
      }
    }
  }
  return bytes;
}

}  // namespace dorvane::test
