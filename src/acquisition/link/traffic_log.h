// The serial traffic recorded in memory while logging is on, appended to the ".log" file when the link
// closes. One entry per read or write, at most 30000 entries.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorvane {

class TTrafficLog {
 public:
  static constexpr std::size_t kEntryLimit = 30000;
  enum class TDirection { Sent, Received };
  struct TEntry {
    std::int64_t timeMs;
    TDirection direction;
    std::vector<std::uint8_t> bytes;
  };

  bool Logging() const { return logging_; }
  void SetLogging(bool on) { logging_ = on; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& path) { fileName_ = path; }
  void Record(TDirection direction, std::span<const std::uint8_t> bytes, std::int64_t timeMs);
  // Appends the recording to the file, clears it and stops logging. Throws TFileError.
  void AppendToFileAndStop();
  // "12.345 Tx 72 65 71 |req|": time in seconds, direction, hex bytes and their printable text.
  static std::string FormatEntry(const TEntry& entry);

 private:
  bool logging_ = false;
  std::string fileName_;
  std::vector<TEntry> entries_;
};

// The program's path with its extension replaced by ".log" and its file name in lower case; the folder
// stays as it is spelt (a case-sensitive file system has no other).
std::string TrafficLogPath(const std::string& programPath);

}  // namespace dorvane
