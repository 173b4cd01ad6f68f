/*
 * Derives names from paths: IncrementFileName increments the number in the name part of a path and
 * leaves the folders untouched, and WithoutExtension strips the last extension of the name part
 * only.
 */
#include "profile/file_names.h"

#include <cctype>

namespace dorvane {
namespace {

std::size_t NameStart(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // Only '/' is treated as a folder separator.
  return slash == std::string::npos ? 0 : slash + 1;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The run of digits that ends at the name's last digit, incremented, replaces its first occurrence.
std::string IncrementName(std::string name) {
  const auto lastDigit = name.find_last_of("0123456789");
  if (lastDigit == std::string::npos) {
    const auto dot = name.find_last_of('.');
    // With no digit, '1' goes before the last dot, or at the front when there is none: 'scan.dat'
    // becomes 'scan1.dat' and 'scan' becomes '1scan'.
    name.insert(dot == std::string::npos ? 0 : dot, "1");
    return name;
  }
  std::size_t runStart = lastDigit;
  while (runStart > 0 && IsDigit(name[runStart - 1])) --runStart;
  const std::string digits = name.substr(runStart, lastDigit - runStart + 1);
  std::string next = digits;  // decimal increment of an arbitrarily long run, without leading zeros
  int i = static_cast<int>(next.size()) - 1;
  // Trailing nines roll over to zero: '199' becomes '200', and '99' gains a leading one to become
  // '100'.
  for (; i >= 0 && next[i] == '9'; --i) next[i] = '0';
  if (i < 0) next.insert(next.begin(), '1');
  else ++next[i];
  // Leading zeros are dropped but at least one digit stays: '009' becomes '010' and then '10', and
  // '00' becomes '1'.
  next.erase(0, std::min(next.find_first_not_of('0'), next.size() - 1));
  // The first occurrence of the digit string may lie before the run itself: in 'a12b12', the first
  // '12' becomes '13', giving 'a13b12'.
  return name.replace(name.find(digits), digits.size(), next);
}

}  // namespace

std::string IncrementFileName(const std::string& path) {
  const std::size_t start = NameStart(path);
  return path.substr(0, start) + IncrementName(path.substr(start));
}

std::string WithoutExtension(const std::string& path) {
  const std::size_t start = NameStart(path);
  const auto dot = path.find_last_of('.');
  // A dot before the name part, in a folder name, is ignored: 'a.b/c' is returned whole.
  return dot == std::string::npos || dot < start ? path : path.substr(0, dot);
}

}  // namespace dorvane
