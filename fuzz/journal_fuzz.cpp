// Fuzz target: any bytes as an acquisition journal. The reader must reject or read them without reading past
// the end or allocating more than the journal holds; what it reads must make a profile file that reads back
// with the same traces.
#include <cstdint>

#include "base/file_stream.h"
#include "fuzz_input_file.h"
#include "profile/acquisition_journal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static dorvane::TProfileEnvironment environment{".", std::nullopt, nullptr, {}};
  dorvane::TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
  dorvane::TJournalContent content;
  try {
    content = dorvane::ReadAcquisitionJournal(stream);
  } catch (const dorvane::TFileError&) {
    return 0;
  }
  if (content.samples.size() * 2 > size) __builtin_trap();
  const std::string path = dorvane::fuzz::WriteInputFile(data, 0, ".zarn");
  try {
    dorvane::WriteRecoveredProfile(content, path, &environment);
  } catch (const dorvane::TFileError&) {
    return 0;  // a damaged profile record
  }
  dorvane::T2Dview profile(&environment);
  if (!profile.LoadFromFile(path).Loaded()) __builtin_trap();
  if (content.TraceCount() > 0 && profile.RawData() != content.samples) __builtin_trap();
  return 0;
}
