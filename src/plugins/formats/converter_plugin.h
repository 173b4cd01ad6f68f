// The plug-in object of a converter library: File > Import reads a foreign file into new profiles, File >
// Export writes the active profile; the host hands profiles over as profile files in a temporary folder.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "plugins/formats/foreign_profile.h"
#include "tools/plugin_api.h"

namespace dorvane::formats {

// The captions a user reads in one language (UTF-8).
struct TConverterTexts {
  std::string importCaption;  // the File > Import entry and its file dialog's title
  std::string exportCaption;  // empty: the converter does not export
  std::string fileFilter;     // for the file dialogs
};

struct TConverterDescription {
  std::string displayName;  // kind 1
  TConverterTexts english;  // kinds 5 and 6
  TConverterTexts russian;  // kinds 7 and 8

  std::function<std::vector<TForeignProfile>(const std::string& path)> read;
  // Writes the file and returns what it could not keep; empty when the converter does not export.
  std::function<std::vector<TUserText>(const TForeignProfile&, const std::string& path)> write;
};

class TConverterPlugin final : public plugin::IPlugin {
 public:
  explicit TConverterPlugin(TConverterDescription description) : description_(std::move(description)) {}

  std::uint8_t GetVersion() override { return plugin::kInterfaceVersion; }
  const char* GetKind() override { return "ExportImport"; }
  void GetText(std::uint32_t kind, char* buffer, std::int32_t size) override;
  void SetProfile(plugin::IHostProfile*) override {}
  void Execute(bool) override {}
  void SaveToStream(plugin::IStream&) override {}
  void LoadFromStream(plugin::IStream&) override {}
  std::int32_t ShowDialog(bool) override { return 2; }
  plugin::TRect32 GetPluginArea() override { return {}; }
  void AreaPicked(std::int32_t, std::int32_t, std::int32_t) override {}
  void Import(plugin::IHostApplication& host) override;
  void Export(plugin::IHostApplication& host) override;
  void GetCaption(char* buffer, std::int32_t size) override { GetText(plugin::kTextCaption, buffer, size); }
  void SetCaption(const char*) override {}
  bool GetExecuting() override { return false; }
  void SetExecuting(bool) override {}
  bool GetUsesArea() override { return false; }

 private:
  const TConverterTexts& TextsFor(std::int32_t language) const;
  TConverterDescription description_;
};

// Report lines of one converted profile, "mapped: ..." then "not mapped: ..."; zarn prints them in English.
std::vector<TUserText> ReportLines(const TForeignProfile& profile);

}  // namespace dorvane::formats

// Defines the library's two exports for one converter.
#define DORVANE_CONVERTER_EXPORTS(describe)                                                                 \
  extern "C" __attribute__((visibility("default"))) dorvane::plugin::IPlugin* GetTool() {                  \
    return new dorvane::formats::TConverterPlugin(describe());                                             \
  }                                                                                                         \
  extern "C" __attribute__((visibility("default"))) void DestroyTool(dorvane::plugin::IPlugin* tool) { delete tool; }
