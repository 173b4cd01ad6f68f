// Command-line arguments of zarn: positionals, "--flag" switches and "--option VALUE" pairs.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace dorvane {

// A usage error: zarn prints it and exits with status 2.
class TUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCliArgs {
 public:
  // `flags` take no value, `options` take one; "-o" is accepted as "--output" where that option exists.
  TCliArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
           const std::set<std::string>& options);
  const std::vector<std::string>& Positionals() const { return positionals_; }
  bool Has(const std::string& flag) const { return present_.count(flag) != 0; }
  std::optional<std::string> Option(const std::string& name) const;
  // Integer option with a range; throws TUsageError for text that is no integer or is out of range.
  std::optional<long long> IntOption(const std::string& name, long long min, long long max) const;

 private:
  std::vector<std::string> positionals_;
  std::set<std::string> present_;
  std::map<std::string, std::string> values_;
};

}  // namespace dorvane
