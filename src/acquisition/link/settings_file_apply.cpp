#include "acquisition/link/settings_file_apply.h"

#include <cctype>
#include <filesystem>

namespace dorvane {

std::string IncrementFileName(const std::string& fileName) {
  const std::size_t last = fileName.find_last_of("0123456789");
  if (last == std::string::npos) {
    const std::size_t dot = fileName.rfind('.');
    std::string name = fileName;
    name.insert(dot == std::string::npos ? 0 : dot, "1");
    return name;
  }
  std::size_t first = last;
  while (first > 0 && std::isdigit(static_cast<unsigned char>(fileName[first - 1]))) --first;
  const std::string digits = fileName.substr(first, last - first + 1);
  std::string next = digits;
  // Decimal increment of any length, without leading zeros.
  int carry = 1;
  for (std::size_t i = next.size(); i-- > 0 && carry;) {
    const int d = next[i] - '0' + carry;
    next[i] = static_cast<char>('0' + d % 10);
    carry = d / 10;
  }
  if (carry) next.insert(next.begin(), '1');
  next.erase(0, std::min(next.find_first_not_of('0'), next.size() - 1));
  std::string name = fileName;
  name.replace(name.find(digits), digits.size(), next);
  return name;
}

void ApplySettingsFile(TSettingData& settings, const std::string& path) {
  if (path.empty()) return;
  const std::string caption = settings.Caption();
  const std::vector<std::string> spanTable = settings.SpanTable();
  const TTypeGPR type = settings.TypeGPR();
  settings.LoadFromFile(path);
  for (int i = 0; i < static_cast<int>(spanTable.size()); ++i) settings.SetSpanEntry(i, spanTable[i]);
  const std::filesystem::path loaded(settings.FileName());
  settings.SetFileName((loaded.parent_path() / IncrementFileName(loaded.filename().string())).string());
  settings.Markers().Clear();
  settings.SetStepofWheell(0);
  settings.SetTypeGPR(type);
  settings.SetCaption(caption);
  if (settings.Direction() != TDirection::forth && settings.Direction() != TDirection::back)
    settings.SetDirection(TDirection::forth);
}

}  // namespace dorvane
