// The recent-file list of File > Reopen: nine places, the most recent first, no path twice.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace dorvane {

class TRecentFiles {
 public:
  static constexpr int kCapacity = 9;

  // Moves a path already listed (compared without regard to ASCII case) to the top, otherwise pushes it
  // in at the top and lets the oldest fall out.
  void AddToHistory(const std::string& path);
  // The filled places, most recent first.
  std::vector<std::string> Paths() const;
  void Clear();

 private:
  std::array<std::string, kCapacity> paths_;  // empty = place not shown
};

// The caption of a Reopen entry: "&1 " followed by the path.
std::string HistoryCaption(int position, const std::string& path);
// The path of a Reopen entry: the caption without "&", the digit and the space.
std::string HistoryPathFromCaption(const std::string& caption);

}  // namespace dorvane
