// TCaptureFile: the service terminal's record of the bytes received from the unit, written as they come
// so that it survives a crash. Each start creates the file anew; a file that cannot be created or written
// is reported with the system's reason and leaves the capture stopped.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>

namespace dorvane {

// The capture file of a program: beside it, its own file name in lower case with ".trm" appended
// ("/opt/gpr/Dorvane2" gives "/opt/gpr/dorvane2.trm", "P.EXE" gives "p.exe.trm").
std::string CaptureFilePath(const std::string& programPath);

class TCaptureFile {
 public:
  // Throws std::system_error naming the file.
  void Start(const std::string& path);
  void Stop();
  bool Capturing() const { return file_ != nullptr; }
  // Throws std::system_error naming the file; the capture is stopped then.
  void Write(std::span<const std::uint8_t> bytes);

 private:
  struct TCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  [[noreturn]] void Fail(const std::string& what, int error);

  std::unique_ptr<std::FILE, TCloser> file_;
  std::string path_;
};

}  // namespace dorvane
