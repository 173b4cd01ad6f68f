/*
 * Creates, reads, writes and converts TPalette records. LoadPalette takes the fixed 1032-byte
 * record, reading header fields low byte first, and SavePalette writes the same layout back.
 * PaletteOfProfile picks the file a profile names, or falls back to the grey ramp. ColorTable
 * turns entries into the ARGB table used for drawing.
 */
#include "view/render/palette.h"

#include <algorithm>
#include <filesystem>

#include "base/file_stream.h"
#include "profile/settings_data.h"

namespace dorvane {

TPalette MakeDefaultPalette() {
  TPalette palette;
  for (int i = 0; i < kPaletteEntries; ++i) {
    const auto level = static_cast<std::uint8_t>(i);
    palette.entries[i] = {level, level, level, 1};
  }
  return palette;
}

TPalette LoadPalette(const std::string& path) {
  TFileStream stream = TFileStream::OpenRead(path);
  std::array<std::uint8_t, kPaletteFileBytes> bytes{};
  stream.Read(bytes.data(), bytes.size());
  TPalette palette;
  palette.version = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  palette.count = static_cast<std::uint16_t>(bytes[2] | bytes[3] << 8);
  for (int i = 0; i < kPaletteEntries; ++i) {
    // Entries follow the 4 header bytes, 4 bytes each, so the tail starts at offset 1028.
    const std::uint8_t* entry = bytes.data() + 4 + i * 4;
    palette.entries[i] = {entry[0], entry[1], entry[2], entry[3]};
  }
  std::copy_n(bytes.data() + 4 + kPaletteEntries * 4, palette.tail.size(), palette.tail.begin());
  return palette;
}

void SavePalette(const std::string& path, const TPalette& palette) {
  TReplacingFileStream stream(path);
  stream.WriteU16(palette.version);
  stream.WriteU16(palette.count);
  for (const TPaletteEntry& entry : palette.entries) {
    const std::uint8_t bytes[4] = {entry.red, entry.green, entry.blue, entry.flags};
    stream.Write(bytes, sizeof bytes);
  }
  stream.Write(palette.tail.data(), palette.tail.size());
  stream.Commit();
}

TColorTable ColorTable(const TPalette& palette) {
  TColorTable table;
  table.fill(0xFF000000u);
  // Only the first `count` entries are used: count 16 leaves entries 16..255 opaque black. The
  // flags byte is ignored.
  const int used = std::min<int>(palette.count, kPaletteEntries);
  for (int i = 0; i < used; ++i) {
    const TPaletteEntry& e = palette.entries[i];
    table[i] = 0xFF000000u | std::uint32_t{e.red} << 16 | std::uint32_t{e.green} << 8 | e.blue;
  }
  return table;
}

TPalette PaletteOfProfile(const TSettingData& settings, const std::function<void(const std::string& name)>& missing) {
  const std::string& name = settings.PalName();
  if (name.empty()) return MakeDefaultPalette();
  // Names are looked up in the pal folder of the program's directory, never as paths of their own.
  const std::string path = settings.Environment().programDir + "/pal/" + name;
  if (!std::filesystem::exists(path)) {
    missing(name);
    return MakeDefaultPalette();
  }
  return LoadPalette(path);
}

}  // namespace dorvane
