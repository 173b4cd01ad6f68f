// Writes a tool list of the five tools set up as the peer benchmark runs them, in the order given, so that
// the chain's memory and time can be measured on a long profile in the programs themselves:
// peer_tool_list OUT.tls "TOOL NAME"...   (Abs, Comparator, "Adaptive Filter", Depthgain, "Wavelet Filter")
#include <iostream>
#include <string>

#include "base/file_stream.h"
#include "peer/peer_set_up.h"
#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_stream.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: peer_tool_list OUT.tls \"TOOL NAME\"...\n";
    return 2;
  }
  try {
    dorvane::peer::TSetUp setUp(nullptr);
    dorvane::TReplacingFileStream stream(argv[1]);
    dorvane::WriteToolsHeader(stream, dorvane::T2Dview());
    dorvane::TPluginStream pluginStream(stream);
    for (int i = 2; i < argc; ++i) {
      dorvane::TCommonTool* found = nullptr;
      for (dorvane::TCommonTool* tool : setUp.Chain())
        if (tool->ToolName() == argv[i]) found = tool;
      if (found == nullptr) {
        std::cerr << "peer_tool_list: no tool \"" << argv[i] << "\"\n";
        return 1;
      }
      found->SaveToStream(pluginStream);
    }
    stream.Commit();
  } catch (const std::exception& error) {
    std::cerr << "peer_tool_list: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
