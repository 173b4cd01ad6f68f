// Where a program keeps the files it writes beside itself (configuration, traffic log, terminal capture): its
// own folder, or, when that folder cannot be written (an installed program), the user's configuration folder.
#pragma once
#include <string>

namespace dorvane {

// `programPath` itself when its folder is writable; otherwise the same file name in `configHome`/dorvane
// (created), with `configHome` the XDG configuration folder ($XDG_CONFIG_HOME, else ~/.config) when empty.
std::string UserFilesProgramPath(const std::string& programPath, std::string configHome = {});

}  // namespace dorvane
