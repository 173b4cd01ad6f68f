// Writes a tool list holding tools with their default parameters, in the order given, for the manual's
// pictures of each tool and for measuring chains: dorvane_make_tool_list PLUGIN_FOLDER "TOOL NAME"... OUT.tls
#include <iostream>

#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: dorvane_make_tool_list PLUGIN_FOLDER \"TOOL NAME\"... OUT.tls\n";
    return 2;
  }
  try {
    dorvane::T2Dview profile;
    dorvane::TListOfTools registry;
    registry.ScanFolder(argv[1], false);
    dorvane::TProfileHost host(profile);
    dorvane::TChainRunState state;
    dorvane::TToolChain chain(profile, host, registry, state);
    for (int i = 2; i < argc - 1; ++i) {
      dorvane::TToolPtr tool = registry.CreateTool(argv[i], &host);
      if (!tool) {
        std::cerr << "dorvane_make_tool_list: no tool \"" << argv[i] << "\" in " << argv[1] << "\n";
        return 1;
      }
      chain.Append(std::move(tool));
    }
    chain.SaveToolList(argv[argc - 1]);
  } catch (const std::exception& error) {
    std::cerr << "dorvane_make_tool_list: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
