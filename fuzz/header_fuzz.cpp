// Fuzz target: any bytes as a profile file. The reader must reject or accept them without reading past the
// end, allocating more than the file holds, or crashing; the probe must agree with it on signature and version.
#include <cstdint>

#include "fuzz_input_file.h"
#include "profile/header_probe.h"
#include "profile/profile_container.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dorvane::fuzz::WriteInputFile(data, size, ".zarn");
  static dorvane::TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  dorvane::T2Dview profile(&environment);
  const dorvane::TLoadResult result = profile.LoadFromFile(path);
  if (profile.RawSize() > static_cast<std::int64_t>(size)) __builtin_trap();
  const dorvane::THeaderProbe probe = dorvane::ProbeHeader(path);
  if (probe.isZarnFile != (result.status != dorvane::TLoadStatus::NotZarnFile)) __builtin_trap();
  if (result.Loaded() && probe.version != profile.Settings().Version()) __builtin_trap();
  return 0;
}
