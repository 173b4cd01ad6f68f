/*
 * Splits header text into key/value entries and free lines, then answers lookups on them. Value
 * finds a key ignoring letter case and returns the text stored under it. Number parses that text.
 * Required adds a check for absence and an inclusive range. Every failure throws TFormatError
 * built by FieldMessage from the file name given at construction and the key.
 */
#include "plugins/formats/text_header.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "plugins/formats/byte_reader.h"
#include "plugins/formats/unit_text.h"

namespace dorvane::formats {
namespace {

// Strips spaces, tabs, CR and LF from both ends, so a CRLF line's trailing '\r' left by getline is
// dropped: " KEY \r" gives "KEY". A line of only whitespace gives "".
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The four-iterator std::equal also requires equal lengths. Characters pass through unsigned char
// so toupper never sees a negative value.
bool SameKey(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::toupper(x) == std::toupper(y);
  });
}

}  // namespace

TTextHeader::TTextHeader(const std::string& text, char separator, std::string fileName) : fileName_(std::move(fileName)) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Only the first separator splits, so with '=' the line "A = b = c" gives key "A" and value "b
    // = c".
    const auto at = line.find(separator);
    if (at == std::string::npos) {
      // Blank lines are dropped and are not kept as free text.
      if (!Trimmed(line).empty()) freeLines_.push_back(Trimmed(line));
    } else {
      entries_.emplace_back(Trimmed(line.substr(0, at)), Trimmed(line.substr(at + 1)));
    }
  }
}

std::optional<std::string> TTextHeader::Value(const std::string& key) const {
  // When a key repeats, the first entry in file order wins.
  for (const auto& [name, value] : entries_)
    if (SameKey(name, key)) return value;
  return std::nullopt;
}

std::optional<double> TTextHeader::Number(const std::string& key) const {
  const auto value = Value(key);
  if (!value) return std::nullopt;
  double number = 0;
  const char* end = value->data() + value->size();
  // The value is already trimmed, so leading spaces do not matter. An empty value or one that does
  // not start with a number throws. So do "inf" and "nan", which from_chars accepts but isfinite
  // rejects.
  const auto [rest, error] = std::from_chars(value->data(), end, number);
  if (error != std::errc() || rest == value->data() || !std::isfinite(number))
    throw TFormatError(
        FieldMessage(fileName_, key, FormatText(QT_TRANSLATE_NOOP("Core", "is not a number: \"%1\""), {*value})));
  return number;
}

double TTextHeader::Required(const std::string& key, double low, double high) const {
  const auto number = Number(key);
  if (!number) throw TFormatError(FieldMessage(fileName_, key, FormatText(QT_TRANSLATE_NOOP("Core", "is missing"))));
  // Both bounds are inclusive. With low 1 and high 10, the value 0 throws "is out of range (0,
  // expected 1 to 10)".
  if (*number < low || *number > high) {
    throw TFormatError(FieldMessage(fileName_, key,
                                    FormatText(QT_TRANSLATE_NOOP("Core", "is out of range (%1, expected %2 to %3)"),
                                               {NumberText(*number), NumberText(low), NumberText(high)})));
  }
  return *number;
}

}  // namespace dorvane::formats
