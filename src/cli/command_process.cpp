/*
 * Loads one profile, runs its tool chain over the samples and writes the results: a text export
 * with --dat, the processed profile and its tool list with -o, or both. The chain comes from
 * --tools or from the tool list beside the input. Plug-ins come from --plugins or the default
 * folder. A profile that fails to load or has no samples, or a missing --tools file, ends the
 * command with status 1 before anything is written.
 */
#include "cli/command_process.h"

#include <filesystem>

#include "base/file_stream.h"
#include "cli/batch_profile.h"
#include "cli/cli_args.h"
#include "tools/dat_export.h"

namespace dorvane {

int RunProcess(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const TCliArgs parsed(args, {}, {"--tools", "--plugins", "--dat", "--output"});
  if (parsed.Positionals().size() != 1) throw TUsageError("one input profile expected");
  const auto datPath = parsed.Option("--dat");
  const auto outputPath = parsed.Option("--output");
  if (!datPath && !outputPath) throw TUsageError("nothing to write: give --dat and/or -o");
  const std::string& input = parsed.Positionals()[0];

  TBatchProfile batch(input);
  T2Dview& profile = batch.Profile();
  if (!batch.LoadResult().Loaded()) {
    err << "zarn process: " << batch.LoadResult().message.English() << "\n";
    return 1;
  }
  if (profile.RawSize() == 0) {
    err << "zarn process: " << input << " holds no samples\n";
    return 1;
  }

  const auto toolsPath = parsed.Option("--tools");
  if (toolsPath && !std::filesystem::exists(*toolsPath)) {
    err << "zarn process: " << FileErrorText(TFileAction::Open, *toolsPath, ENOENT).English() << "\n";
    return 1;
  }
  TToolChain& chain =
      batch.LoadChain(toolsPath.value_or(ToolListPath(input)), parsed.Option("--plugins").value_or(DefaultPluginFolder()));
  // A tool whose plug-in is not available only gives a warning, and the command goes on.
  for (int i = 0; i < chain.Count(); ++i)
    if (chain.Tool(i) == nullptr) err << "zarn process: warning: tool " << chain.Entry(i).text << " is not available\n";
  chain.RunChain(0);

  if (datPath) ExportDatFile(profile, *datPath, '.');
  if (outputPath) {
    profile.SaveToFile(*outputPath);
    // The tool list is saved at the output's own tool list path, beside the new profile.
    chain.SaveToolList(ToolListPath(*outputPath));
  }
  return 0;
}

}  // namespace dorvane
