#include "cli/commands.h"

#include "cli/command_info.h"
#include "cli/command_process.h"

namespace dorvane {

const std::vector<TZarnCommand>& ZarnCommands() {
  static const std::vector<TZarnCommand> commands = {
      {"info", "zarn info FILE [--json]", RunInfo},
      {"process", "zarn process IN.zarn [--tools LIST.tls] [--plugins DIR] [--dat OUT.dat] [-o OUT.zarn]", RunProcess},
  };
  return commands;
}

}  // namespace dorvane
