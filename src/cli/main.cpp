// zarn: batch work on profiles without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_args.h"
#include "cli/commands.h"

namespace {

void PrintUsage(std::ostream& out) {
  out << "usage: zarn COMMAND [ARGS]\n\ncommands:\n";
  for (const auto& command : dorvane::ZarnCommands()) out << "  " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // With no arguments the usage goes to standard error and the exit code is 2; an explicit help
  // request prints it to standard output and exits with 0.
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintUsage(args.empty() ? std::cerr : std::cout);
    return args.empty() ? 2 : 0;
  }
  for (const auto& command : dorvane::ZarnCommands()) {
    if (command.name != args[0]) continue;
    // Exceptions become exit codes: a usage error gives 2 and repeats the command's usage line,
    // and any other std::exception gives 1 with only its message.
    try {
      return command.run({args.begin() + 1, args.end()}, std::cout, std::cerr);
    } catch (const dorvane::TUsageError& error) {
      std::cerr << "zarn " << command.name << ": " << error.what() << "\nusage: " << command.usage << "\n";
      return 2;
    } catch (const std::exception& error) {
      std::cerr << "zarn " << command.name << ": " << error.what() << "\n";
      return 1;
    }
  }
  // An unknown command word exits with 2 after the full usage listing.
  std::cerr << "zarn: unknown command '" << args[0] << "'\n";
  PrintUsage(std::cerr);
  return 2;
}
