// Fuzz target: a ".RAD" text and ".RD3" bytes. The reader must reject them with a message naming the field
// or give a profile the sample file could hold.
#include "plugins/formats/rd3_reader.h"
#include "text_pair_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input = dorvane::fuzz::SplitTextPair(data, size);
  try {
    const auto profile = dorvane::formats::ReadRd3(input.data, input.text, "fuzz.rd3", "fuzz.rad");
    if (profile.samples.size() * 2 > input.data.size()) __builtin_trap();
  } catch (const dorvane::formats::TFormatError&) {
  }
  return 0;
}
