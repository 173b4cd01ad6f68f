/*
 * Reads span.cfg from the program folder. LoadSpanTable builds fifteen survey-window lengths for
 * one GPR type and puts a computed default in place of each missing or invalid entry. LoadMedia
 * lists named media with integer speeds from a section chosen by language.
 */
#include "profile/span_table.h"

#include <filesystem>

#include "base/ini_file.h"

namespace dorvane {
namespace {

const char* SpanSection(TTypeGPR type) {
  switch (type) {
    case TTypeGPR::JEB2_125: return "spanJEB2_125";
    case TTypeGPR::JEB2_300: return "spanJEB2_300";
    case TTypeGPR::JEB2_700: return "spanJEB2_700";
    // Types other than these three have no section, so every index of their table takes the
    // default.
    default: return nullptr;
  }
}

// A survey window the header can store: a whole number of nanoseconds from 1 to 65535.
bool IsSurveyWindow(const std::string& text) {
  const auto value = ParseInteger(text);
  return value && *value >= 1 && *value <= 65535;
}

}  // namespace

std::string SpanConfigPath(const std::string& programDir) {
  return (std::filesystem::path(programDir) / "span.cfg").string();
}

std::vector<std::string> LoadSpanTable(const std::string& programDir, TTypeGPR type) {
  const TIniFile ini(SpanConfigPath(programDir));
  const char* section = SpanSection(type);
  std::vector<std::string> table;
  for (int n = 0; n < kSpanCount; ++n) {
    // Default for index n: 750 at n = 0, 600 at n = 3, down to 50 at n = 14.
    const std::string fallback = std::to_string(750 - 50 * n);
    const std::string text = section ? ini.ReadString(section, std::to_string(n), fallback) : fallback;
    table.push_back(IsSurveyWindow(text) ? text : fallback);
  }
  return table;
}

std::vector<TMedium> LoadMedia(const std::string& programDir, int languageId) {
  const TIniFile ini(SpanConfigPath(programDir));
  const std::string section = languageId == kLanguageRussian ? "mediumRU" : "mediumEN";
  std::vector<TMedium> media;
  for (const auto& key : ini.ReadSection(section)) {
    // Checked before each push, so the list stops at kMaxMedia entries even when the section holds
    // more keys.
    if (static_cast<int>(media.size()) == kMaxMedia) break;
    media.push_back(TMedium{key, ini.ReadInteger(section, key, 0)});
  }
  return media;
}

}  // namespace dorvane
