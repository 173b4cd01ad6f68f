// Fuzz target: any bytes as a profile file. The reader must reject or accept them without reading past the
// end, allocating more than the file holds, or crashing.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "profile/profile_container.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("dorvane_fuzz_" + std::to_string(::getpid()) + ".zarn")).string();
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
  static dorvane::TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  dorvane::T2Dview profile(&environment);
  profile.LoadFromFile(path);
  if (profile.RawSize() > static_cast<std::int64_t>(size)) __builtin_trap();
  return 0;
}
