#include "cli/command_process.h"

#include <filesystem>

#include "base/file_stream.h"
#include "cli/cli_args.h"
#include "profile/profile_container.h"
#include "tools/dat_export.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {

int RunProcess(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TCliArgs parsed(args, {}, {"--tools", "--plugins", "--dat", "--output"});
  if (parsed.Positionals().size() != 1) throw TUsageError("one input profile expected");
  const auto datPath = parsed.Option("--dat");
  const auto outputPath = parsed.Option("--output");
  if (!datPath && !outputPath) throw TUsageError("nothing to write: give --dat and/or -o");
  const std::string& input = parsed.Positionals()[0];

  TCollectedMessages messages;
  TProfileEnvironment environment = TProfileEnvironment::Current();
  environment.messages = &messages;
  T2Dview profile(&environment);
  profile.LoadFromFile(input);
  if (!profile.HasData()) {
    err << "zarn process: " << (messages.texts.empty() ? input + " holds no samples" : messages.texts.front())
        << "\n";
    return 1;
  }

  TListOfTools registry;
  registry.ScanFolder(parsed.Option("--plugins").value_or(
                          (std::filesystem::path(ExecutableDir()) / kPluginFolder).string()),
                      true);
  TProfileHost host(profile);
  TChainRunState runState;
  TToolChain chain(profile, host, registry, runState);
  const auto toolsPath = parsed.Option("--tools");
  if (toolsPath && !std::filesystem::exists(*toolsPath)) {
    err << "zarn process: " << FileErrorText("Cannot open file", *toolsPath, ENOENT) << "\n";
    return 1;
  }
  chain.LoadToolList(toolsPath.value_or(ToolListPath(input)));
  for (int i = 0; i < chain.Count(); ++i)
    if (chain.Tool(i) == nullptr) err << "zarn process: warning: tool " << chain.Entry(i).text << " is not available\n";
  chain.RunChain(0);

  if (datPath) ExportDatFile(profile, *datPath, '.');
  if (outputPath) {
    profile.SaveToFile(*outputPath);
    chain.SaveToolList(ToolListPath(*outputPath));
  }
  return 0;
}

}  // namespace dorvane
