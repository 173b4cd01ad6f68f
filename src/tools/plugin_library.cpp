#include "tools/plugin_library.h"

#include <dlfcn.h>

namespace dorvane {

void TToolDeleter::operator()(plugin::IPlugin* tool) const {
  if (tool == nullptr) return;
  if (library) {
    library->DestroyObject(tool);
  } else {
    std::unique_ptr<plugin::IPlugin> owned(tool);
  }
}

TPluginLibrary::TPluginLibrary(TPasskey, void* handle, std::string path, TGetTool getTool, TDestroyTool destroyTool)
    : handle_(handle), path_(std::move(path)), getTool_(getTool), destroyTool_(destroyTool) {}

std::shared_ptr<TPluginLibrary> TPluginLibrary::Open(const std::string& path) {
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  auto getTool = reinterpret_cast<TGetTool>(dlsym(handle, "GetTool"));
  if (getTool == nullptr) {
    dlclose(handle);
    return nullptr;
  }
  auto destroyTool = reinterpret_cast<TDestroyTool>(dlsym(handle, "DestroyTool"));
  return std::make_shared<TPluginLibrary>(TPasskey{}, handle, path, getTool, destroyTool);
}

TPluginLibrary::~TPluginLibrary() { dlclose(handle_); }

TToolPtr TPluginLibrary::CreateObject() const {
  return TToolPtr(getTool_(), TToolDeleter{shared_from_this()});
}

void TPluginLibrary::DestroyObject(plugin::IPlugin* tool) const {
  if (destroyTool_ != nullptr) {
    destroyTool_(tool);
  } else {
    std::unique_ptr<plugin::IPlugin> owned(tool);
  }
}

}  // namespace dorvane
