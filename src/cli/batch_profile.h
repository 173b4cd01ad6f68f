// A profile opened by a batch command: the reader's result kept and its messages collected instead of shown, and the tool chain of
// its tool list run on the plug-ins of the program folder (or of another folder).
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {

class TBatchProfile {
 public:
  // Throws TFileError when the file cannot be opened; a rejected file leaves a profile without samples and
  // its message in Messages().
  explicit TBatchProfile(const std::string& path, TSampleLoading loading = TSampleLoading::All);
  TBatchProfile(const TBatchProfile&) = delete;
  TBatchProfile& operator=(const TBatchProfile&) = delete;

  T2Dview& Profile() { return profile_; }
  // Whether the header was taken; its message is also the first of Messages().
  const TLoadResult& LoadResult() const { return loadResult_; }
  const std::vector<std::string>& Messages() const { return messages_.texts; }
  // Reads the tool list into a chain: its tools from `pluginFolder` (none are loaded without one), and the
  // profile's brightness, contrast and palette name. Throws when the tool list is damaged.
  TToolChain& LoadChain(const std::string& toolListPath, const std::optional<std::string>& pluginFolder);

 private:
  TCollectedMessages messages_;
  TProfileEnvironment environment_;
  T2Dview profile_;
  TLoadResult loadResult_;
  // Declared so that the chain and its host go before the libraries that made the tools.
  TListOfTools registry_;
  TProfileHost host_;
  TChainRunState runState_;
  std::unique_ptr<TToolChain> chain_;
};

// The program folder's plug-in folder.
std::string DefaultPluginFolder();

}  // namespace dorvane
