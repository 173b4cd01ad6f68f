// The survey-window and media table span.cfg beside the program (read only).
#pragma once
#include <string>
#include <vector>

#include "profile/profile_environment.h"

namespace dorvane {

constexpr int kSpanCount = 15;
constexpr int kMaxMedia = 33;
constexpr int kLanguageRussian = 1049;

// Survey-window lengths in nanoseconds as texts, index 0..14; missing entries, and entries that are not a
// whole number from 1 to 65535, 750 - 50 n.
std::vector<std::string> LoadSpanTable(const std::string& programDir, TTypeGPR type);

struct TMedium {
  std::string name;
  int speed = 0;  // m/µs
};
// Media in file order from "mediumRU" for 1049, otherwise "mediumEN"; at most 33.
std::vector<TMedium> LoadMedia(const std::string& programDir, int languageId);

std::string SpanConfigPath(const std::string& programDir);

}  // namespace dorvane
