// Runs an independent program (ImageMagick, libwmf, poppler) on a file a test wrote: its standard output,
// or nothing when it failed.
#pragma once
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <sys/wait.h>

namespace dorvane::test {

inline std::optional<std::string> RunTool(const std::string& command) {
  struct TCloser {
    int* status;
    void operator()(std::FILE* f) const { *status = pclose(f); }
  };
  int status = -1;
  std::string out;
  {
    std::unique_ptr<std::FILE, TCloser> pipe(popen((command + " 2>/dev/null").c_str(), "r"), TCloser{&status});
    if (!pipe) return std::nullopt;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get())) out.append(buffer, n);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return out;
}

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace dorvane::test
