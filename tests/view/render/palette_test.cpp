/*
 * Checks palettes: the default grey ramp and its expansion to opaque 32-bit colours, and the
 * 1032-byte file made of a four-byte header and 256 four-byte entries. A saved palette must read
 * back byte for byte. Longer files are read only up to their first record, and short or missing
 * files raise errors. The shipped palette folder must hold only whole records, and its grey file
 * must equal the default.
 */
#include "view/render/palette.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/byte_stream.h"
#include "base/file_stream.h"
#include "profile/profile_fixture.h"

namespace dorvane {
namespace {

using PaletteTest = test::ProfileTest;

TEST(Palette, DefaultIsTheGreyRamp) {
  const TPalette palette = MakeDefaultPalette();
  EXPECT_EQ(palette.version, 0x0300);
  EXPECT_EQ(palette.count, 256);
  EXPECT_EQ(palette.entries[0], (TPaletteEntry{0, 0, 0, 1}));
  EXPECT_EQ(palette.entries[200], (TPaletteEntry{200, 200, 200, 1}));
  const TColorTable colors = ColorTable(palette);
  EXPECT_EQ(colors[0], 0xFF000000u);
  EXPECT_EQ(colors[255], 0xFFFFFFFFu);
}

TEST_F(PaletteTest, SavedPaletteReadsBackByteForByte) {
  TPalette palette;
  for (int i = 0; i < 256; ++i) palette.entries[i] = {static_cast<std::uint8_t>(255 - i), 0, static_cast<std::uint8_t>(i), 0};
  const std::string path = (dir / "blue.pal").string();
  SavePalette(path, palette);
  const std::vector<std::uint8_t> bytes = Read(path);
  // The file holds 4 + 256 × 4 = 1032 bytes. The header stores version 0x0300 and count 0x0100 =
  // 256, each low byte first.
  ASSERT_EQ(bytes.size(), 1032u);
  EXPECT_EQ(bytes[0], 0x00);
  EXPECT_EQ(bytes[1], 0x03);
  EXPECT_EQ(bytes[2], 0x00);
  EXPECT_EQ(bytes[3], 0x01);
  // Byte 4 + 4 × 10 is the first byte of entry 10, which holds 255 − 10 = 245.
  EXPECT_EQ(bytes[4 + 4 * 10], 245);
  EXPECT_EQ(LoadPalette(path), palette);
}

TEST_F(PaletteTest, OnlyTheFirst1032BytesCount) {
  std::vector<std::uint8_t> bytes(1100, 7);
  bytes[0] = 0x00, bytes[1] = 0x03, bytes[2] = 0x00, bytes[3] = 0x01;
  const TPalette palette = LoadPalette(Write("long.pal", bytes));
  // The last entry comes from bytes 1028..1031, which are all 7; the 68 bytes after them are
  // ignored.
  EXPECT_EQ(palette.entries[255], (TPaletteEntry{7, 7, 7, 7}));
}

TEST_F(PaletteTest, ShortOrMissingFilesFailWithTheSystemsError) {
  // 1031 bytes is one short of a record, which is a stream error. A missing file is a file error
  // that carries the system's message.
  const std::string path = Write("short.pal", std::vector<std::uint8_t>(1031, 0));
  EXPECT_THROW(LoadPalette(path), TStreamError);
  try {
    LoadPalette((dir / "none.pal").string());
    FAIL();
  } catch (const TFileError& error) {
    EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos);
  }
}

TEST(Palette, EntriesBeyondTheStoredCountAreBlack) {
  TPalette palette = MakeDefaultPalette();
  palette.count = 16;
  const TColorTable colors = ColorTable(palette);
  // With a count of 16, entries 0..15 keep their grey (15 → 0xFF0F0F0F), and every entry from 16
  // on is opaque black.
  EXPECT_EQ(colors[15], 0xFF0F0F0Fu);
  EXPECT_EQ(colors[16], 0xFF000000u);
}

TEST(Palette, ShippedPalettesAreWholeRecords) {
  const std::filesystem::path folder = std::filesystem::path(DORVANE_BIN_DIR) / "pal";
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".pal") continue;
    ++found;
    EXPECT_EQ(std::filesystem::file_size(entry.path()), 1032u) << entry.path();
    const TPalette palette = LoadPalette(entry.path().string());
    EXPECT_EQ(palette.version, 0x0300) << entry.path();
    EXPECT_EQ(palette.count, 256) << entry.path();
  }
  // The folder must hold at least four palettes.
  EXPECT_GE(found, 4);
  EXPECT_EQ(LoadPalette((folder / "Grey.pal").string()), MakeDefaultPalette());
}

}  // namespace
}  // namespace dorvane
