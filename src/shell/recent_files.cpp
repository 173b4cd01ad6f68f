/*
 * Keeps the Reopen history in a fixed array of nine slots and converts between a path and its menu
 * caption.
 */
#include "shell/recent_files.h"

#include <algorithm>

namespace dorvane {
namespace {

// The two-range std::equal fails on differing lengths. Only A–Z are folded to lower case, so other
// bytes must match exactly.
bool SameTextAscii(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(x) == lower(y);
  });
}

}  // namespace

void TRecentFiles::AddToHistory(const std::string& path) {
  // With no match, k stays at the last slot, so the shift drops the oldest entry. With a match at
  // slot i, only slots 0..i-1 move down and the match is overwritten. For example, a match at 3
  // moves slots 0–2 to 1–3 and puts the new spelling at 0.
  int k = kCapacity - 1;
  for (int i = 0; i < kCapacity; ++i) {
    if (!paths_[i].empty() && SameTextAscii(paths_[i], path)) {
      k = i;
      break;
    }
  }
  for (int i = k; i >= 1; --i) paths_[i] = paths_[i - 1];
  paths_[0] = path;
}

std::vector<std::string> TRecentFiles::Paths() const {
  std::vector<std::string> result;
  for (const auto& path : paths_) {
    if (!path.empty()) result.push_back(path);
  }
  return result;
}

void TRecentFiles::Clear() { paths_.fill({}); }

std::string HistoryCaption(int position, const std::string& path) {
  return "&" + std::to_string(position) + " " + path;
}

// Drops exactly three characters, which fits captions for positions 1 to 9. A caption of three
// characters or fewer gives an empty path.
std::string HistoryPathFromCaption(const std::string& caption) { return caption.size() > 3 ? caption.substr(3) : ""; }

}  // namespace dorvane
