// Fuzz target: any bytes as a .pal file. A short file must be refused; a long one is read to its 1032 bytes only.
#include <cstdint>

#include "base/byte_stream.h"
#include "fuzz_input_file.h"
#include "view/render/palette.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dorvane::fuzz::WriteInputFile(data, size, ".pal");
  try {
    const dorvane::TPalette palette = dorvane::LoadPalette(path);
    if (size < static_cast<std::size_t>(dorvane::kPaletteFileBytes)) __builtin_trap();
    const dorvane::TColorTable table = dorvane::ColorTable(palette);
    for (const std::uint32_t colour : table)
      if (colour >> 24 != 0xFF) __builtin_trap();
  } catch (const dorvane::TStreamError&) {
    if (size >= static_cast<std::size_t>(dorvane::kPaletteFileBytes)) __builtin_trap();
  }
  return 0;
}
