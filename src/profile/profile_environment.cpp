/*
 * Provides the program-wide environment, whose folder is found from the running executable, and
 * routes messages to the TMessages sink when one is set.
 */
#include "profile/profile_environment.h"

#include <filesystem>

namespace dorvane {

std::string ExecutableDir() {
  std::error_code error;
  // Linux names the running executable through this link; when it cannot be read, "." stands for
  // the working directory.
  const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : path.parent_path().string();
}

TProfileEnvironment& TProfileEnvironment::Current() {
  static TProfileEnvironment environment{ExecutableDir(), std::nullopt, nullptr, {}};
  return environment;
}

void TProfileEnvironment::ShowError(const TUserText& text) const {
  if (messages) messages->ShowError(text);
}

void TProfileEnvironment::ShowInfo(const TUserText& text) const {
  if (messages) messages->ShowInfo(text);
}

void TProfileEnvironment::Report(const TLoadResult& result) const {
  if (!result.Loaded()) ShowError(result.message);
}

}  // namespace dorvane
