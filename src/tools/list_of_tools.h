// TListOfTools: the registry of plug-ins. Loads the libraries of the program's plugins folder, keeps one
// description per processing tool and the object of every import/export converter, creates working tools
// by name and writes the header of tool-list files.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/user_text.h"
#include "tools/plugin_api.h"
#include "tools/plugin_library.h"

namespace dorvane {

class TByteStream;
class TMessages;
class T2Dview;

constexpr char kPluginFolder[] = "plugins";
constexpr char kPluginSuffix[] = ".so";
// The version byte of tool-list files: the interface version their blocks were written by.
constexpr std::uint8_t kToolListVersion = 8;

struct TDscrTool {
  std::string name;  // UTF-8, the probe's caption
  std::string descriptionEn;
  std::string descriptionRu;
  std::shared_ptr<TPluginLibrary> library;
};

struct TExImPlugin {
  TToolPtr object;  // the probe object itself, kept until the registry goes
  std::string displayName;
};

class TListOfTools {
 public:
  // `messages` receives "Index is not correct"; none drops it.
  explicit TListOfTools(TMessages* messages = nullptr) : messages_(messages) {}
  TListOfTools(const TListOfTools&) = delete;
  TListOfTools& operator=(const TListOfTools&) = delete;
  ~TListOfTools();

  // Shows a text on the splash window while it is up; left empty when there is none.
  std::function<void(const TUserText&)> splashLabel;
  // Lets the user interface process pending events after each file.
  std::function<void()> processEvents;

  // Registers every library programFolder/plugins/*.so in name order; with loadAll false the library
  // named "SegY" (any letter case) is left out.
  void ScanPlugins(const std::string& programFolder, bool loadAll);
  // The same over a plugins folder given directly.
  void ScanFolder(const std::string& pluginFolder, bool loadAll);
  // Loads one library and registers it; false for anything that is not a plug-in of version 8.
  bool RegisterPlugin(const std::string& path);

  int Count() const { return static_cast<int>(tools_.size()); }
  const std::vector<TDscrTool>& Tools() const { return tools_; }
  // False, with the message "Index is not correct", for an index outside 0 .. Count() - 1; `out` unchanged.
  bool GetToolName(int index, std::string& out) const;
  // Russian for language 1049, English for every other id.
  bool GetDescription(int index, std::int32_t language, std::string& out) const;
  // A working tool attached to `profile`, or none when no library provides the name.
  TToolPtr CreateTool(const std::string& name, plugin::IHostProfile* profile) const;

  int ExImCount() const { return static_cast<int>(exImPlugins_.size()); }
  const std::vector<TExImPlugin>& ExImPlugins() const { return exImPlugins_; }
  // Captions of the n-th converter's File > Import and File > Export entries: Russian for language 1049 when
  // the converter has them, English otherwise. An empty English export caption: the converter only imports.
  std::string ImportCaption(int n, std::int32_t language = plugin::kLanguageEnglish) const;
  std::string ExportCaption(int n, std::int32_t language = plugin::kLanguageEnglish) const;
  plugin::IPlugin& ExImPlugin(int n) const { return *exImPlugins_.at(static_cast<std::size_t>(n)).object; }

 private:
  bool Probe(const std::shared_ptr<TPluginLibrary>& library);
  std::string MenuCaption(int n, std::int32_t language, std::uint32_t english, std::uint32_t russian) const;

  TMessages* messages_;
  std::vector<TDscrTool> tools_;
  std::vector<TExImPlugin> exImPlugins_;
};

// The "TOOLS" header of a tool-list stream: signature, brightness, contrast, palette name, version 8.
void WriteToolsHeader(TByteStream& stream, const T2Dview& profile);
// One text of a plug-in object through a 256-byte buffer, converted to UTF-8.
std::string PluginText(plugin::IPlugin& object, std::uint32_t kind);

}  // namespace dorvane
