// Fuzz target: any bytes as a profile file previewed by the open dialog. The preview reads the header and the
// samples it draws; it must never read past the end, draw beyond its frame or crash.
#include <cstdint>

#include "fuzz_input_file.h"
#include "shell/zarn_preview.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dorvane::fuzz::WriteInputFile(data, size, ".zarn");
  static dorvane::TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  const auto preview = dorvane::MakeZarnPreview(path, environment);
  const auto& thumbnail = preview.thumbnail;
  if (thumbnail.width > dorvane::TThumbnail::kFrameWidth || thumbnail.height > dorvane::TThumbnail::kFrameHeight ||
      thumbnail.pixels.size() != static_cast<std::size_t>(thumbnail.width) * thumbnail.height)
    __builtin_trap();
  return 0;
}
