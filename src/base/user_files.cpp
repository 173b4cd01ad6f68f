#include "base/user_files.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace dorvane {
namespace {

// An XDG base folder: the variable when it holds an absolute path, else `fallback` below the home folder.
std::string XdgFolder(const char* variable, const char* fallback) {
  if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg == '/') return xdg;
  const char* home = std::getenv("HOME");
  return std::string(home != nullptr && *home != '\0' ? home : "/tmp") + "/" + fallback;
}

std::string DefaultConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace

std::string UserFilesProgramPath(const std::string& programPath, std::string configHome) {
  namespace fs = std::filesystem;
  const fs::path program(programPath);
  const fs::path folder = program.has_parent_path() ? program.parent_path() : fs::path(".");
  if (access(folder.c_str(), W_OK) == 0) return programPath;
  if (configHome.empty()) configHome = DefaultConfigHome();
  const fs::path userFolder = fs::path(configHome) / "dorvane";
  std::error_code ignored;  // a folder that cannot be made shows up as the first write's error
  fs::create_directories(userFolder, ignored);
  return (userFolder / program.filename()).string();
}

std::string UserDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string UserDataFolder(const std::string& leaf) { return UserDataHome() + "/dorvane/" + leaf; }

}  // namespace dorvane
