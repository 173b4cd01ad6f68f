/*
 * Keeps traffic entries in memory and writes them out as formatted lines appended to the log file.
 */
#include "acquisition/link/traffic_log.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/file_stream.h"

namespace dorvane {

void TTrafficLog::Record(TDirection direction, std::span<const std::uint8_t> bytes, std::int64_t timeMs) {
  // Once 30000 entries are held, further reads and writes are not recorded.
  if (!logging_ || bytes.empty() || entries_.size() >= kEntryLimit) return;
  entries_.push_back({timeMs, direction, {bytes.begin(), bytes.end()}});
}

std::string TTrafficLog::FormatEntry(const TEntry& entry) {
  char head[48];
  // 12345 ms prints as "12.345".
  std::snprintf(head, sizeof head, "%lld.%03lld %s", static_cast<long long>(entry.timeMs / 1000),
                static_cast<long long>(entry.timeMs % 1000), entry.direction == TDirection::Sent ? "Tx" : "Rx");
  std::string line = head;
  std::string text;
  for (const std::uint8_t byte : entry.bytes) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", byte);
    line += hex;
    text += std::isprint(byte) ? static_cast<char>(byte) : '.';
  }
  return line + " |" + text + "|\n";
}

void TTrafficLog::AppendToFileAndStop() {
  logging_ = false;
  // Without a file name the recording is discarded.
  if (fileName_.empty()) {
    entries_.clear();
    return;
  }
  std::string content;
  // The old content is read and the whole file rewritten with it plus the new lines. Entries are
  // cleared before the write, so a write that throws loses them, with logging already off.
  if (std::filesystem::exists(fileName_)) {
    std::ifstream in(fileName_, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    content = old.str();
  }
  for (const TEntry& entry : entries_) content += FormatEntry(entry);
  entries_.clear();
  ReplaceFileContent(fileName_, content);
}

std::string TrafficLogPath(const std::string& programPath) {
  const std::filesystem::path path(programPath);
  // "/data/Tools/Survey.BIN" becomes "/data/Tools/survey.log".
  std::string name = std::filesystem::path(path.filename()).replace_extension(".log").string();
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return (path.parent_path() / name).string();
}

}  // namespace dorvane
