// A small reader of placeable metafiles for read-back tests: checks the headers and the record chain and
// gives every record with its parameters, the texts and the pictures.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvane::test {

// One record: its function code and its parameter bytes, without the record's size and function
// words.
struct TWmfRecord {
  std::uint16_t function = 0;
  std::vector<std::uint8_t> parameters;

  // Reads parameter word `word` as a signed little-endian value and throws when the word lies past
  // the record's end.
  int I16(std::size_t word) const {
    if (2 * word + 1 >= parameters.size()) throw std::runtime_error("parameter beyond the record");
    return static_cast<std::int16_t>(parameters[2 * word] | (parameters[2 * word + 1] << 8));
  }
};

struct TWmfPicture {
  int bboxWidth = 0;
  int bboxHeight = 0;
  int unitsPerInch = 0;
  int objects = 0;
  std::vector<TWmfRecord> records;

  // In each record with that function code, word 0 is the text's length, and its characters start
  // at byte 2.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const TWmfRecord& r : records)
      if (r.function == 0x0521) texts.emplace_back(r.parameters.begin() + 2, r.parameters.begin() + 2 + r.I16(0));
    return texts;
  }
  std::size_t Count(std::uint16_t function) const {
    std::size_t n = 0;
    for (const TWmfRecord& r : records) n += r.function == function;
    return n;
  }
};

// Reads the placeable header and its checksum, then the standard header, then records until one
// with function 0. That record must close the file exactly.
inline TWmfPicture ReadWmf(const std::vector<std::uint8_t>& bytes) {
  std::size_t at = 0;
  auto need = [&](std::size_t n) {
    // Because `at` never passes the end, the subtraction cannot wrap.
    if (bytes.size() - at < n) throw std::runtime_error("metafile cut short");
  };
  auto u16 = [&] {
    need(2);
    const auto v = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    at += 2;
    return v;
  };
  auto u32 = [&] {
    // The low word is read in its own statement, so it is surely read before the high word.
    const std::uint32_t low = u16();
    return low | (static_cast<std::uint32_t>(u16()) << 16);
  };
  TWmfPicture picture;
  if (u32() != 0x9AC6CDD7u) throw std::runtime_error("not a placeable metafile");
  // The checksum starts from the XOR of the key's two halves and folds in each of the next eight
  // words.
  std::uint16_t checksum = 0x9AC6 ^ 0xCDD7;
  std::vector<int> box;
  for (int i = 0; i < 8; ++i) {
    const std::uint16_t word = u16();
    checksum ^= word;
    // Words 1 to 4 are the bounding box as signed values, and word 5 is the units per inch.
    if (i >= 1 && i <= 4) box.push_back(static_cast<std::int16_t>(word));
    if (i == 5) picture.unitsPerInch = word;
  }
  if (u16() != checksum) throw std::runtime_error("placeable header checksum");
  picture.bboxWidth = box[2] - box[0];
  picture.bboxHeight = box[3] - box[1];
  const std::size_t headerStart = at;
  if (u16() != 1 || u16() != 9 || u16() != 0x0300) throw std::runtime_error("metafile header");
  const std::uint32_t totalWords = u32();
  picture.objects = u16();
  const std::uint32_t maxRecord = u32();
  u16();
  // The total word count covers the file from the standard header onwards, so it must match the
  // bytes left after the placeable header.
  if (headerStart + 2ull * totalWords != bytes.size()) throw std::runtime_error("file size differs from the header");
  for (;;) {
    const std::uint32_t words = u32();
    const std::uint16_t function = u16();
    // A record's size counts its own three header words. A size of 5 therefore carries 4 parameter
    // bytes, and a size below 3 is rejected.
    if (words < 3 || words > maxRecord) throw std::runtime_error("record size");
    need(2ull * (words - 3));
    if (function == 0) {
      if (at != bytes.size()) throw std::runtime_error("bytes after the end record");
      return picture;
    }
    picture.records.push_back({function, {bytes.begin() + at, bytes.begin() + at + 2 * (words - 3)}});
    at += 2ull * (words - 3);
  }
}

}  // namespace dorvane::test
