#include "cli/commands.h"

#include "cli/command_info.h"
#include "cli/command_render.h"

namespace dorvane {

const std::vector<TZarnCommand>& ZarnCommands() {
  static const std::vector<TZarnCommand> commands = {
      {"info", "zarn info FILE [--json]", RunInfo},
      {"render", "zarn render IN.zarn -o OUT.png [--zoom PERCENT] [--palette FILE.pal] [--brightness B] "
                 "[--contrast C] [--proportional] [--no-tools]", RunRender},
  };
  return commands;
}

}  // namespace dorvane
