// Where a program keeps the files it writes beside itself (configuration, traffic log, terminal capture): its
// own folder, or, when that folder cannot be written (an installed program), the user's configuration folder.
#pragma once
#include <string>

namespace dorvane {

// `programPath` itself when its folder is writable; otherwise the same file name in `configHome`/dorvane
// (created), with `configHome` the XDG configuration folder ($XDG_CONFIG_HOME, else ~/.config) when empty.
std::string UserFilesProgramPath(const std::string& programPath, std::string configHome = {});

// The XDG data folder: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string UserDataHome();
// The folder `leaf` of the program's data in the user's data folder (UserDataHome()/dorvane/leaf); not created.
std::string UserDataFolder(const std::string& leaf);

}  // namespace dorvane
