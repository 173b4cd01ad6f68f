// Where stencils live: the plugins folder beside the program, shared by its users, and the user's own folder,
// which takes the stencils the user saves when the shared one cannot be written (an installed program).
#pragma once
#include <string>
#include <vector>

namespace dorvane {

struct TStencilFolders {
  TStencilFolders(std::string sharedFolder, std::string userFolder = {})
      : shared(std::move(sharedFolder)), user(std::move(userFolder)) {}

  std::string shared;
  std::string user;  // empty: none

  // The folder a new stencil is saved in: the shared one when it can be written, else the user's (created).
  std::string SaveFolder() const;
  // The names (with extension) of the stencils of both folders, sorted, each once.
  std::vector<std::string> List() const;
  // The folder whose stencil `name` is applied: the user's copy before a shared one of the same name.
  std::string FolderOf(const std::string& name) const;
};

// The plugins folder of `programDir` and the user's stencils in the XDG data folder.
TStencilFolders ProgramStencilFolders(const std::string& programDir);

}  // namespace dorvane
