// Fuzz target: any bytes as the program's configuration file, read the way the program starts up.
#include <cstdint>

#include "fuzz_input_file.h"
#include "shell/configuration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = dorvane::fuzz::WriteInputFile(data, size, ".ini");
  const dorvane::TConfiguration configuration(path, ".", {1600, 1000});
  dorvane::TShellSettings settings;
  dorvane::TRecentFiles history;
  configuration.ReadMain(settings);
  configuration.ReadWindowState();
  configuration.ReadAxisLabelsAndHistory(settings, history);
  configuration.ReadInitialDir();
  for (const std::string& section : configuration.Ini().ReadSections()) configuration.Ini().ReadSection(section);
  return 0;
}
