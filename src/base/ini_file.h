// Initialisation files with the rules of the Windows profile functions: sections and keys matched without
// regard to case, keys listed in file order, values trimmed, every write on disk at once.
#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/user_text.h"

namespace dorvane {

// A write the file system refused; the text is "Unable to write to <path>".
class TIniWriteError : public TUserError {
 public:
  using TUserError::TUserError;
};

enum class TIniEncoding { Cp1251, Utf8 };

class TIniFile {
 public:
  // A missing file reads as empty; it is created by the first write.
  explicit TIniFile(std::string path, TIniEncoding encoding = TIniEncoding::Cp1251);

  const std::string& Path() const { return path_; }
  std::string ReadString(const std::string& section, const std::string& key, const std::string& defaultValue) const;
  int ReadInteger(const std::string& section, const std::string& key, int defaultValue) const;
  bool ReadBool(const std::string& section, const std::string& key, bool defaultValue) const;
  bool SectionExists(const std::string& section) const;
  bool ValueExists(const std::string& section, const std::string& key) const;
  std::vector<std::string> ReadSection(const std::string& section) const;  // keys in file order
  std::vector<std::string> ReadSections() const;

  void WriteString(const std::string& section, const std::string& key, const std::string& value);
  void WriteInteger(const std::string& section, const std::string& key, int value);
  void WriteBool(const std::string& section, const std::string& key, bool value);
  void EraseSection(const std::string& section);
  void DeleteKey(const std::string& section, const std::string& key);

 private:
  struct TLine {
    std::string text;     // the line as held in the file, converted to UTF-8
    std::string section;  // for a section header: its name
    std::string key;      // for a key line: its key
    std::string value;
  };
  std::optional<std::size_t> FindSection(const std::string& section) const;
  std::size_t SectionEnd(std::size_t header) const;  // index after the section's last line
  std::optional<std::size_t> FindKey(const std::string& section, const std::string& key) const;
  std::optional<std::string> Lookup(const std::string& section, const std::string& key) const;
  void Save();

  std::string path_;
  TIniEncoding encoding_;
  std::vector<TLine> lines_;
};

// Integer text as the Windows conversion reads it: optional sign, decimal or hexadecimal ("$1F", "0x1F").
std::optional<long long> ParseInteger(const std::string& text);

}  // namespace dorvane
