/*
 * Loads a plug-in library with dlopen and resolves its exports, of which only GetTool is required.
 * Each object CreateObject returns carries a deleter holding a shared_ptr to its library, so the
 * library is closed only after its last object is gone.
 */
#include "tools/plugin_library.h"

#include <dlfcn.h>

namespace dorvane {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer a closed library stays mapped: what its globals hold stays reachable for the
// leak check, and its frames stay readable in reports.
constexpr int kKeepMapped = RTLD_NODELETE;
#else
constexpr int kKeepMapped = 0;
#endif

}  // namespace

// A null library marks an object the host created itself, so plain delete frees it; otherwise the
// library that made it frees it.
void TToolDeleter::operator()(plugin::IPlugin* tool) const {
  if (tool == nullptr) return;
  if (library) {
    library->DestroyObject(tool);
  } else {
    std::unique_ptr<plugin::IPlugin> owned(tool);
  }
}

bool KeepRestartCopy(const TToolPtr& tool, bool keep) {
  if (!tool || !tool.get_deleter().keepRestartCopy) return false;
  tool.get_deleter().keepRestartCopy(tool.get(), keep);
  return true;
}

TPluginLibrary::TPluginLibrary(TPasskey, void* handle, std::string path, TGetTool getTool, TDestroyTool destroyTool,
                               TKeepRestartCopy keepRestartCopy)
    : handle_(handle),
      path_(std::move(path)),
      getTool_(getTool),
      destroyTool_(destroyTool),
      keepRestartCopy_(keepRestartCopy) {}

std::shared_ptr<TPluginLibrary> TPluginLibrary::Open(const std::string& path) {
  // RTLD_NOW makes unresolved symbols fail here, not at a later call; RTLD_LOCAL keeps this
  // library's symbols from resolving those of libraries loaded later.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | kKeepMapped);
  if (handle == nullptr) return nullptr;
  auto getTool = reinterpret_cast<TGetTool>(dlsym(handle, "GetTool"));
  if (getTool == nullptr) {
    dlclose(handle);
    return nullptr;
  }
  // Both optional: null means the host deletes objects itself and the tool cannot be told about
  // restart copies.
  auto destroyTool = reinterpret_cast<TDestroyTool>(dlsym(handle, "DestroyTool"));
  auto keepRestartCopy = reinterpret_cast<TKeepRestartCopy>(dlsym(handle, "KeepRestartCopy"));
  return std::make_shared<TPluginLibrary>(TPasskey{}, handle, path, getTool, destroyTool, keepRestartCopy);
}

TPluginLibrary::~TPluginLibrary() { dlclose(handle_); }

TToolPtr TPluginLibrary::CreateObject() const {
  // shared_from_this works here because Open creates every library inside a shared_ptr.
  return TToolPtr(getTool_(), TToolDeleter{shared_from_this(), keepRestartCopy_});
}

void TPluginLibrary::DestroyObject(plugin::IPlugin* tool) const {
  if (destroyTool_ != nullptr) {
    destroyTool_(tool);
  } else {
    std::unique_ptr<plugin::IPlugin> owned(tool);
  }
}

}  // namespace dorvane
