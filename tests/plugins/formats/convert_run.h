// Runs `zarn convert` in the test process with the built converter libraries, and reads the bytes of files.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_convert.h"
#include "support/test_dir.h"

namespace dorvane::test {

struct TConvertRun {
  int status = 0;
  std::string out, err;
};

// As zarn's main does: a failure that throws is one line on the error stream and status 1.
inline TConvertRun Convert(const std::string& input, const std::string& output) {
  std::ostringstream out, err;
  TConvertRun run;
  try {
    run.status = RunConvert({input, "-o", output, "--plugins", std::string(DORVANE_BIN_DIR) + "/plugins"}, out, err);
  } catch (const std::exception& error) {
    err << "zarn convert: " << error.what() << "\n";
    run.status = 1;
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

inline std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ForeignSample(const std::string& name) { return std::string(DORVANE_TEST_DATA) + "/foreign/" + name; }

}  // namespace dorvane::test
