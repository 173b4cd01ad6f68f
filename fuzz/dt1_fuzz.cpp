// Fuzz target: a ".HD" text and ".DT1" bytes. The reader must reject them with a message naming the field or
// give a profile the sample file could hold.
#include "plugins/formats/dt1_reader.h"
#include "text_pair_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = dorvane::fuzz::SplitTextPair(data, size);
  try {
    const auto profile = dorvane::formats::ReadDt1(input.data, input.text, "fuzz.dt1", "fuzz.hd");
    if (profile.samples.size() * 2 > input.data.size()) __builtin_trap();
  } catch (const dorvane::formats::TFormatError&) {
  }
  return 0;
}
