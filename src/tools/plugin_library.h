// One loaded plug-in library (RAII over the dynamic loader) and the owning pointer of a plug-in object,
// which frees the object through its own library and keeps that library loaded while the object lives.
#pragma once
#include <memory>
#include <string>

#include "tools/plugin_api.h"

namespace dorvane {

class TPluginLibrary;

struct TToolDeleter {
  std::shared_ptr<const TPluginLibrary> library;  // none: an object of the host itself (tests)
  void operator()(plugin::IPlugin* tool) const;
};
using TToolPtr = std::unique_ptr<plugin::IPlugin, TToolDeleter>;

class TPluginLibrary : public std::enable_shared_from_this<TPluginLibrary> {
  struct TPasskey {};

 public:
  // None when the file cannot be loaded or lacks the GetTool export.
  static std::shared_ptr<TPluginLibrary> Open(const std::string& path);
  using TGetTool = plugin::IPlugin* (*)();
  using TDestroyTool = void (*)(plugin::IPlugin*);
  // Only through Open.
  TPluginLibrary(TPasskey, void* handle, std::string path, TGetTool getTool, TDestroyTool destroyTool);
  TPluginLibrary(const TPluginLibrary&) = delete;
  TPluginLibrary& operator=(const TPluginLibrary&) = delete;
  ~TPluginLibrary();

  const std::string& Path() const { return path_; }
  // A new object of the library's plug-in class; exceptions of the library pass through.
  TToolPtr CreateObject() const;
  void DestroyObject(plugin::IPlugin* tool) const;

 private:
  void* handle_;
  std::string path_;
  TGetTool getTool_;
  TDestroyTool destroyTool_;
};

}  // namespace dorvane
