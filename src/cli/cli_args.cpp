/*
 * Parses command-line words in one pass into positionals, flags and option values. It throws
 * TUsageError on an unknown option or a missing value, and IntOption then checks an option's text
 * against a range. Any word that is not two dashes followed by more, including "-" and "--", is a
 * positional.
 */
#include "cli/cli_args.h"

#include "base/ini_file.h"

namespace dorvane {

TCliArgs::TCliArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
                   const std::set<std::string>& options) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    if (arg == "-o" && options.count("--output")) arg = "--output";
    if (arg.size() > 2 && arg.starts_with("--")) {
      std::string value;
      bool inlineValue = false;
      if (const auto eq = arg.find('='); eq != std::string::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
        inlineValue = true;
      }
      // A flag given with "=value" falls through to the option check and is rejected unless it is
      // also an option.
      if (flags.count(arg) && !inlineValue) {
        present_.insert(arg);
      } else if (options.count(arg)) {
        if (!inlineValue) {
          if (i + 1 >= args.size()) throw TUsageError("missing value for " + arg);
          // The next word is taken as the value even if it starts with dashes: "--port --baud"
          // gives the port "--baud".
          value = args[++i];
        }
        // A repeated option keeps its last value.
        values_[arg] = value;
        present_.insert(arg);
      } else {
        throw TUsageError("unknown option " + arg);
      }
    } else {
      positionals_.push_back(arg);
    }
  }
}

std::optional<std::string> TCliArgs::Option(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<long long> TCliArgs::IntOption(const std::string& name, long long min, long long max) const {
  const auto text = Option(name);
  if (!text) return std::nullopt;
  const auto value = ParseInteger(*text);
  if (!value || *value < min || *value > max)
    throw TUsageError(name + " takes a whole number from " + std::to_string(min) + " to " + std::to_string(max));
  return value;
}

}  // namespace dorvane
