// Fuzz target: any bytes as a SEG-Y file. The reader must reject them with a message or give a profile the
// file could hold; what it reads is written again and must read back with the same samples.
#include <cstdint>

#include "fuzz_input_file.h"
#include "plugins/formats/segy_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dorvane::fuzz::WriteInputFile(data, size, ".sgy");
  dorvane::formats::TForeignProfile profile;
  try {
    profile = dorvane::formats::ReadSegY(path);
  } catch (const dorvane::formats::TFormatError&) {
    return 0;
  }
  if (profile.samples.size() > size) __builtin_trap();
  const std::string copy = dorvane::fuzz::WriteInputFile(nullptr, 0, "-copy.sgy");
  try {
    dorvane::formats::WriteSegY(profile, copy);
  } catch (const dorvane::formats::TFormatError&) {
    return 0;  // a window the writer cannot express (interval beyond 16 bits)
  }
  if (dorvane::formats::ReadSegY(copy).samples != profile.samples) __builtin_trap();
  return 0;
}
