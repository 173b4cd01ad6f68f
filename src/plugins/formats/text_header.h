// The text headers beside the sample files of some radars (".HD": "KEY = value", ".RAD": "KEY:value"):
// keys in file order, looked up without regard to case, numbers checked for range.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dorvane::formats {

class TTextHeader {
 public:
  // Splits every line at the first `separator`; lines without one are kept as free text.
  TTextHeader(const std::string& text, char separator, std::string fileName);

  std::optional<std::string> Value(const std::string& key) const;
  // The number under `key`, or nullopt when the key is absent; throws TFormatError when it is no number.
  std::optional<double> Number(const std::string& key) const;
  // Throws TFormatError naming the file and the key when it is absent, no number, or outside [low, high].
  double Required(const std::string& key, double low, double high) const;
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }
  const std::vector<std::string>& FreeLines() const { return freeLines_; }
  const std::string& FileName() const { return fileName_; }

 private:
  std::vector<std::pair<std::string, std::string>> entries_;
  std::vector<std::string> freeLines_;
  std::string fileName_;
};

}  // namespace dorvane::formats
