// Writes a tool list of the given tools, in order, for the manual's pictures of each tool and for measuring
// chains: dorvane_make_tool_list PLUGIN_FOLDER "TOOL[:NAME=VALUE...]"... OUT.tls (see cli/tool_list_writer.h).
#include <iostream>

#include "cli/tool_list_writer.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: dorvane_make_tool_list PLUGIN_FOLDER \"TOOL[:NAME=VALUE...]\"... OUT.tls\n";
    return 2;
  }
  try {
    std::vector<dorvane::TToolSetting> tools;
    for (int i = 2; i < argc - 1; ++i) tools.push_back(dorvane::ParseToolSetting(argv[i]));
    dorvane::WriteToolList(argv[1], tools, argv[argc - 1]);
  } catch (const std::exception& error) {
    std::cerr << "dorvane_make_tool_list: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
