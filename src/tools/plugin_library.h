// One loaded plug-in library (RAII over the dynamic loader) and the owning pointer of a plug-in object,
// which frees the object through its own library and keeps that library loaded while the object lives.
#pragma once
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/plugin_api.h"

namespace dorvane {

class TPluginLibrary;

using TKeepRestartCopy = void (*)(plugin::IPlugin*, bool);

struct TToolDeleter {
  std::shared_ptr<const TPluginLibrary> library;  // none: an object of the host itself (tests)
  TKeepRestartCopy keepRestartCopy = nullptr;      // the library's optional export
  void operator()(plugin::IPlugin* tool) const;
};
using TToolPtr = std::unique_ptr<plugin::IPlugin, TToolDeleter>;

// Tells a tool whether Execute(false) keeps its input for a restart. False when its library cannot be told:
// such a tool keeps every copy.
bool KeepRestartCopy(const TToolPtr& tool, bool keep);

class TPluginLibrary : public std::enable_shared_from_this<TPluginLibrary> {
  struct TPasskey {};

 public:
  // None when the file cannot be loaded or lacks the GetTool export.
  static std::shared_ptr<TPluginLibrary> Open(const std::string& path);
  using TGetTool = plugin::IPlugin* (*)();
  using TDestroyTool = void (*)(plugin::IPlugin*);
  // Only through Open.
  TPluginLibrary(TPasskey, void* handle, std::string path, TGetTool getTool, TDestroyTool destroyTool,
                 TKeepRestartCopy keepRestartCopy);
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
  TKeepRestartCopy keepRestartCopy_;
};

// An error raised inside a plug-in, with its text copied into the host: the library's own error object may
// not be touched once the library is unloaded (zarn unloads it while the error travels to its report).
class TPluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The host's signal that ends a chain run the user stopped; it passes through the tool that was running.
class TRunStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "The run was stopped"; }
};

// Calls into a plug-in. Its errors leave as the host's Error, with the plug-in's text or `failureText` (the
// host's own text for a failure of that call); the host's stop signal and out-of-memory pass as they are.
template <typename Error = TPluginError, typename Call>
decltype(auto) CallPlugin(Call&& call, const char* failureText = nullptr) {
  try {
    return std::forward<Call>(call)();
  } catch (const TRunStopped&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    throw Error(failureText != nullptr ? failureText : error.what());
  } catch (...) {
    throw Error(failureText != nullptr ? failureText : "Unknown error in a plug-in");
  }
}

}  // namespace dorvane
