/*
 * Keeps an initialisation file as its list of lines, each with its text and the section, key and
 * value parsed from it, so comments, blank lines and order survive rewrites. A section is a header
 * line plus the lines up to the next header. Lookups scan in order with case folding, so the first
 * matching section and key win. Every change edits the list and then saves the whole file.
 */
#include "base/ini_file.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <sstream>

#include "base/cp1251.h"
#include "base/file_stream.h"

namespace dorvane {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Case-insensitive for ASCII and for Cyrillic in UTF-8, enough for the names this program uses.
std::string Folded(const std::string& text) {
  std::string out = text;
  // Example: "ЗНАЧ" in UTF-8 (D0 97 D0 9D D0 90 D0 A7) folds to "знач" (D0 B7 D0 BD D0 B0 D1 87);
  // other non-ASCII bytes are left as they are.
  for (std::size_t i = 0; i < out.size(); ++i) {
    auto c = static_cast<unsigned char>(out[i]);
    if (c < 0x80) {
      out[i] = static_cast<char>(std::tolower(c));
    } else if (c == 0xD0 && i + 1 < out.size()) {
      auto n = static_cast<unsigned char>(out[i + 1]);
      if (n >= 0x90 && n <= 0x9F) out[i + 1] = static_cast<char>(n + 0x20);  // А..П -> а..п
      else if (n >= 0xA0 && n <= 0xAF) {                                       // Р..Я -> р..я
        out[i] = static_cast<char>(0xD1);
        out[i + 1] = static_cast<char>(n - 0x20);
      }
      ++i;
    }
  }
  return out;
}

bool SameName(const std::string& a, const std::string& b) { return Folded(a) == Folded(b); }

// Callers also require a key-less line; any such line whose trimmed text starts with '[' ends a
// section.
bool IsSectionHeader(const std::string& text) { return Trim(text).starts_with('['); }

}  // namespace

// Examples: " -$1F " gives -31 and "0x10" gives 16. "", "+", "$", "0x", "1e3" and values above
// LLONG_MAX give nullopt.
std::optional<long long> ParseInteger(const std::string& raw) {
  const std::string text = Trim(raw);
  std::size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
  int base = 10;
  if (pos < text.size() && text[pos] == '$') {
    base = 16;
    ++pos;
  } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  }
  if (pos >= text.size()) return std::nullopt;
  long long value = 0;
  for (; pos < text.size(); ++pos) {
    const int c = std::tolower(static_cast<unsigned char>(text[pos]));
    const int digit = std::isdigit(c) ? c - '0' : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    // value*base + digit stays within LLONG_MAX exactly when value <= (LLONG_MAX - digit) / base,
    // and this is checked before multiplying. So the text of LLONG_MIN is rejected too.
    if (value > (LLONG_MAX - digit) / base) return std::nullopt;
    value = value * base + digit;
  }
  return negative ? -value : value;
}

// A file that cannot be opened leaves lines_ empty. A trailing '\r' is dropped from each line, so
// CRLF files read like LF ones, but Save writes LF only.
TIniFile::TIniFile(std::string path, TIniEncoding encoding) : path_(std::move(path)), encoding_(encoding) {
  std::ifstream in(path_, std::ios::binary);
  std::string raw, section;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    TLine line;
    line.text = encoding_ == TIniEncoding::Cp1251 ? Cp1251ToUtf8(raw) : raw;
    const std::string trimmed = Trim(line.text);
    // A header needs at least two characters; without a ']' the name runs to the end, so "[Main"
    // names section Main.
    if (trimmed.size() >= 2 && trimmed.front() == '[') {
      const auto close = trimmed.find(']');
      section = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      line.section = section;
    } else if (const auto eq = trimmed.find('='); eq != std::string::npos && trimmed.front() != ';') {
      line.section = section;
      line.key = Trim(trimmed.substr(0, eq));
      line.value = Trim(trimmed.substr(eq + 1));
      if (line.value.size() >= 2 && (line.value.front() == '"' || line.value.front() == '\'') &&
          line.value.back() == line.value.front())
        line.value = line.value.substr(1, line.value.size() - 2);
    } else {
      line.section = section;
    }
    lines_.push_back(std::move(line));
  }
}

std::optional<std::size_t> TIniFile::FindSection(const std::string& section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].key.empty() && IsSectionHeader(lines_[i].text) && SameName(lines_[i].section, section))
      return i;
  return std::nullopt;
}

std::size_t TIniFile::SectionEnd(std::size_t header) const {
  // Starts after the header itself; comment and blank lines before the next header count as part
  // of this section.
  std::size_t end = header + 1;
  while (end < lines_.size() && !(lines_[end].key.empty() && IsSectionHeader(lines_[end].text))) ++end;
  return end;
}

std::optional<std::size_t> TIniFile::FindKey(const std::string& section, const std::string& key) const {
  const auto start = FindSection(section);
  if (!start) return std::nullopt;
  for (std::size_t i = *start + 1; i < SectionEnd(*start); ++i)
    if (!lines_[i].key.empty() && SameName(lines_[i].key, key)) return i;
  return std::nullopt;
}

std::optional<std::string> TIniFile::Lookup(const std::string& section, const std::string& key) const {
  if (const auto i = FindKey(section, key)) return lines_[*i].value;
  return std::nullopt;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const {
  return Lookup(section, key).value_or(defaultValue);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int defaultValue) const {
  const auto text = Lookup(section, key);
  if (!text) return defaultValue;
  const auto value = ParseInteger(*text);
  // Non-numbers and values outside int give the default; "$FFFFFFFF" is 4294967295, so it gives
  // the default too.
  if (!value || *value < INT_MIN || *value > INT_MAX) return defaultValue;
  return static_cast<int>(*value);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool defaultValue) const {
  // Any non-zero integer is true; text such as "yes" is not a number and gives the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const std::string& section) const { return FindSection(section).has_value(); }

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const {
  return FindKey(section, key).has_value();
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const {
  std::vector<std::string> keys;
  const auto start = FindSection(section);
  if (!start) return keys;
  for (std::size_t i = *start + 1; i < SectionEnd(*start); ++i)
    if (!lines_[i].key.empty()) keys.push_back(lines_[i].key);
  return keys;
}

std::vector<std::string> TIniFile::ReadSections() const {
  std::vector<std::string> sections;
  for (const auto& line : lines_)
    if (line.key.empty() && IsSectionHeader(line.text)) sections.push_back(line.section);
  return sections;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  const std::string text = key + "=" + value;
  if (const auto i = FindKey(section, key)) {
    lines_[*i].text = lines_[*i].key + "=" + value;  // the key keeps its spelling
    lines_[*i].value = value;
  } else if (const auto start = FindSection(section)) {
    // A new key goes after the section's last key, so comments or blank lines trailing the section
    // stay after it.
    std::size_t insertAt = *start + 1;
    for (std::size_t i = *start + 1; i < SectionEnd(*start); ++i)
      if (!lines_[i].key.empty()) insertAt = i + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), TLine{text, lines_[*start].section, key, value});
  } else {
    // A missing section is appended at the end of the file, with its name as the caller spelled
    // it.
    lines_.push_back(TLine{"[" + section + "]", section, {}, {}});
    lines_.push_back(TLine{text, section, key, value});
  }
  Save();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
  WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void TIniFile::EraseSection(const std::string& section) {
  const auto start = FindSection(section);
  if (!start) return;
  const auto end = SectionEnd(*start);
  // The header and everything up to the next header go, comments included.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*start), lines_.begin() + static_cast<std::ptrdiff_t>(end));
  Save();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key) {
  if (const auto i = FindKey(section, key)) {
    // Only the first matching key is removed, and nothing is saved when none matches.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*i));
    Save();
  }
}

void TIniFile::Save() {
  std::string content;
  for (const auto& line : lines_) content += line.text + "\n";
  if (encoding_ == TIniEncoding::Cp1251) content = Utf8ToCp1251(content);
  try {
    ReplaceFileContent(path_, content);
  } catch (const std::exception&) {
    throw TIniWriteError(TUserText(QT_TRANSLATE_NOOP("Core", "Unable to write to %1"), {TUserText::Plain(path_)}));
  }
}

}  // namespace dorvane
