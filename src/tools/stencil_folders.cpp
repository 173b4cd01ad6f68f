/*
 * Picks the folders for saving, listing and applying stencils, preferring the shared folder for
 * saves and the user's copy when applying.
 */
#include "tools/stencil_folders.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/user_files.h"
#include "tools/list_of_tools.h"
#include "tools/tool_chain.h"

namespace dorvane {

std::string TStencilFolders::SaveFolder() const {
  // With no user folder the shared one is returned even when unwritable; access checks write
  // permission for the real user.
  if (user.empty() || access(shared.c_str(), W_OK) == 0) return shared;
  std::error_code ignored;  // a folder that cannot be made shows up as the save's error
  std::filesystem::create_directories(user, ignored);
  return user;
}

std::vector<std::string> TStencilFolders::List() const {
  std::vector<std::string> names = ListStencils(shared);
  if (!user.empty()) {
    const std::vector<std::string> own = ListStencils(user);
    names.insert(names.end(), own.begin(), own.end());
  }
  std::sort(names.begin(), names.end());
  // A name present in both folders appears twice after the sort, and unique keeps one.
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

std::string TStencilFolders::FolderOf(const std::string& name) const {
  std::error_code error;
  // An error while checking counts as no user copy.
  if (!user.empty() && std::filesystem::is_regular_file(std::filesystem::path(user) / name, error)) return user;
  return shared;
}

TStencilFolders ProgramStencilFolders(const std::string& programDir) {
  return {(std::filesystem::path(programDir) / kPluginFolder).string(), UserDataFolder("stencils")};
}

}  // namespace dorvane
