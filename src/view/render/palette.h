// TPalette: the 256 colours of a radargram, held exactly as a .pal file stores them: the 1032-byte record of a
// Windows LOGPALETTE (version, entry count, 256 × red, green, blue, flags) and the 4 bytes that close it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace dorvane {

class TSettingData;

constexpr int kPaletteEntries = 256;
constexpr int kPaletteFileBytes = 1032;
constexpr std::uint16_t kPaletteVersion = 0x0300;

struct TPaletteEntry {
  std::uint8_t red = 0, green = 0, blue = 0, flags = 0;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

struct TPalette {
  std::uint16_t version = kPaletteVersion;
  std::uint16_t count = kPaletteEntries;
  std::array<TPaletteEntry, kPaletteEntries> entries{};
  std::array<std::uint8_t, 4> tail{};  // after the entries; kept as read
  friend bool operator==(const TPalette&, const TPalette&) = default;
};

// Index 0 black, index 255 white, each entry (i, i, i, 1).
TPalette MakeDefaultPalette();
// Reads the first 1032 bytes of the file; throws TFileError when it cannot be opened and TStreamError when it
// is shorter.
TPalette LoadPalette(const std::string& path);
// Writes the 1032 bytes through a temporary file.
void SavePalette(const std::string& path, const TPalette& palette);

// The palette a profile names, read from the program's pal folder; the grey ramp when it names none, and when
// the file is missing, after `missing` was told the name. An unreadable file throws as LoadPalette does.
TPalette PaletteOfProfile(const TSettingData& settings, const std::function<void(const std::string& name)>& missing);

// Colour table of the index image as opaque ARGB (0xAARRGGBB): the record as stored, entries beyond its count
// black.
using TColorTable = std::array<std::uint32_t, kPaletteEntries>;
TColorTable ColorTable(const TPalette& palette);

}  // namespace dorvane
