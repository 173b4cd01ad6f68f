#include "cli/commands.h"

#include "cli/command_info.h"

namespace dorvane {

const std::vector<TZarnCommand>& ZarnCommands() {
  static const std::vector<TZarnCommand> commands = {
      {"info", "zarn info FILE [--json]", RunInfo},
  };
  return commands;
}

}  // namespace dorvane
