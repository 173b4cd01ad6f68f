/*
 * Opens a profile for a batch command and builds a tool chain over it. The environment is copied
 * from the current one with its message sink pointed at a member list before the profile loads.
 * This makes the load report land in Messages() rather than being shown.
 */
#include "cli/batch_profile.h"

#include <filesystem>

namespace dorvane {
namespace {

TProfileEnvironment CollectingEnvironment(TMessages& messages) {
  TProfileEnvironment environment = TProfileEnvironment::Current();
  environment.messages = &messages;
  return environment;
}

}  // namespace

std::string DefaultPluginFolder() { return (std::filesystem::path(ExecutableDir()) / kPluginFolder).string(); }

TBatchProfile::TBatchProfile(const std::string& path, TSampleLoading loading)
    : environment_(CollectingEnvironment(messages_)), profile_(&environment_), registry_(&messages_), host_(profile_) {
  loadResult_ = profile_.LoadFromFile(path, loading);
  environment_.Report(loadResult_);
}

TToolChain& TBatchProfile::LoadChain(const std::string& toolListPath, const std::optional<std::string>& pluginFolder) {
  if (pluginFolder) registry_.ScanFolder(*pluginFolder, true);
  // Each call replaces the previous chain, which the unique pointer destroys.
  chain_ = std::make_unique<TToolChain>(profile_, host_, registry_, runState_);
  chain_->LoadToolList(toolListPath);
  chain_->SetCurrentIndex(-1);  // a batch run never restarts a tool, so none keeps its input
  return *chain_;
}

}  // namespace dorvane
