// Fuzz target: any bytes as a DZT file. The reader must reject them with a message or give profiles whose
// samples the file could hold, without reading past the end or crashing.
#include <cstdint>
#include <span>

#include "plugins/formats/dzt_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const auto& profile : dorvane::formats::ReadDzt(std::span(data, size), "fuzz.dzt")) {
      if (profile.samples.size() > size || profile.Traces() * static_cast<std::size_t>(profile.samplesPerTrace) !=
                                                profile.samples.size())
        __builtin_trap();
    }
  } catch (const dorvane::formats::TFormatError&) {
  }
  return 0;
}
