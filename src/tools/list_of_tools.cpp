/*
 * Builds the plug-in registry by walking a folder's .so files in sorted order, opening each
 * library and probing one object from it. The probe's reported kind decides what is kept: for a
 * tool, its texts and the library, from which working objects are created later by name; for an
 * import/export converter, the probe object itself. Index lookups check the range and report
 * through messages_. Every plug-in text passes through a fixed buffer and a Windows-1251 to UTF-8
 * conversion.
 */
#include "tools/list_of_tools.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "base/byte_stream.h"
#include "base/cp1251.h"
#include "profile/messages.h"
#include "profile/profile_container.h"
#include "profile/stream_string.h"

namespace dorvane {
namespace {

// A request for this name is served by the tool registered under kAliasRegistered; only that
// direction is mapped.
constexpr char kAliasRequested[] = "Trace Subtraction with Window";
constexpr char kAliasRegistered[] = "Background Remover with Window";

bool IsSkippedBySlicer(const std::filesystem::path& file) {
  std::string stem = file.stem().string();
  // The stem is lower-cased byte by byte, so "SegY", "SEGY" and "segy" are all skipped.
  std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
  return stem == "segy";
}

bool NameMatches(const std::string& registered, const std::string& requested) {
  return registered == requested || (registered == kAliasRegistered && requested == kAliasRequested);
}

std::vector<std::filesystem::path> PluginFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code overloads end the scan quietly: a missing or unreadable folder yields no files
  // instead of an exception.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    // An entry named *.so that is a directory is left out.
    if (it->path().extension() == kPluginSuffix && !it->is_directory(error)) files.push_back(it->path());
  }
  // The sorted order is the registration order, which fixes each tool's index and so its row in
  // the tool list.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string PluginText(plugin::IPlugin& object, std::uint32_t kind) {
  std::array<char, plugin::kTextBufferSize> buffer{};
  // The plug-in is told one byte less than the buffer, and the last byte is forced to zero, so the
  // text ends within the buffer even when it fills all 255 bytes.
  object.GetText(kind, buffer.data(), plugin::kTextBufferSize - 1);
  buffer.back() = '\0';
  return Cp1251ToUtf8(buffer.data());
}

TListOfTools::~TListOfTools() {
  // Converter objects go before the libraries they came from; their deleters keep those loaded until then.
  exImPlugins_.clear();
  tools_.clear();
}

void TListOfTools::ScanPlugins(const std::string& programFolder, bool loadAll) {
  ScanFolder((std::filesystem::path(programFolder) / kPluginFolder).string(), loadAll);
}

void TListOfTools::ScanFolder(const std::string& pluginFolder, bool loadAll) {
  for (const auto& file : PluginFiles(pluginFolder)) {
    // The splash text appears only for a registered library, while processEvents runs after every
    // file, skipped or not.
    if ((loadAll || !IsSkippedBySlicer(file)) && RegisterPlugin(file.string()) && splashLabel)
      splashLabel(
          TUserText(QT_TRANSLATE_NOOP("Core", "Initialisation: %1"), {TUserText::Plain(file.filename().string())}));
    if (processEvents) processEvents();
  }
}

bool TListOfTools::RegisterPlugin(const std::string& path) {
  std::shared_ptr<TPluginLibrary> library = TPluginLibrary::Open(path);
  if (!library) return false;
  try {
    return Probe(library);
  } catch (...) {
    return false;  // a library that fails while probed is skipped like any other non-plug-in
  }
}

bool TListOfTools::Probe(const std::shared_ptr<TPluginLibrary>& library) {
  TToolPtr probe = library->CreateObject();
  // A null object or one of another interface version rejects the whole library.
  if (!probe || probe->GetVersion() != plugin::kInterfaceVersion) return false;
  const std::string kind = PluginText(*probe, plugin::kTextKind);
  if (kind == "Tool") {
    // The probe object itself is not kept for a tool; the record holds the library, so CreateTool
    // can make fresh objects from it.
    TDscrTool record{PluginText(*probe, plugin::kTextCaption), {}, {}, library};
    if (splashLabel) splashLabel(TUserText::Plain(record.name));
    record.descriptionEn = PluginText(*probe, plugin::kTextDescriptionEn);
    record.descriptionRu = PluginText(*probe, plugin::kTextDescriptionRu);
    tools_.push_back(std::move(record));
    return true;
  }
  if (kind == "ExportImport") {
    std::string displayName = PluginText(*probe, plugin::kTextCaption);
    if (splashLabel) splashLabel(TUserText::Plain(displayName));
    // The probe object becomes the converter.
    exImPlugins_.push_back({std::move(probe), std::move(displayName)});
    return true;
  }
  // Any other kind is not a plug-in; the library goes as soon as nothing else holds it.
  return false;
}

bool TListOfTools::GetToolName(int index, std::string& out) const {
  if (index < 0 || index >= Count()) {
    if (messages_ != nullptr) messages_->ShowInfo(TUserText(QT_TRANSLATE_NOOP("Core", "Index is not correct")));
    return false;
  }
  out = tools_[static_cast<std::size_t>(index)].name;
  return true;
}

bool TListOfTools::GetDescription(int index, std::int32_t language, std::string& out) const {
  if (index < 0 || index >= Count()) {
    if (messages_ != nullptr) messages_->ShowInfo(TUserText(QT_TRANSLATE_NOOP("Core", "Index is not correct")));
    return false;
  }
  const TDscrTool& tool = tools_[static_cast<std::size_t>(index)];
  // Every language id other than Russian gets the English text.
  out = language == plugin::kLanguageRussian ? tool.descriptionRu : tool.descriptionEn;
  return true;
}

TToolPtr TListOfTools::CreateTool(const std::string& name, plugin::IHostProfile* profile) const {
  for (const TDscrTool& tool : tools_) {
    // The first entry with a matching name wins; a later duplicate is never created.
    if (!NameMatches(tool.name, name)) continue;
    TToolPtr object = tool.library->CreateObject();
    // A null object from the library is returned as it is.
    if (object) object->SetProfile(profile);
    return object;
  }
  return nullptr;
}

std::string TListOfTools::MenuCaption(int n, std::int32_t language, std::uint32_t english,
                                      std::uint32_t russian) const {
  // An empty Russian caption falls back to the English one. ExImPlugin uses at(), so an
  // out-of-range n throws std::out_of_range.
  if (language == plugin::kLanguageRussian)
    if (std::string caption = PluginText(ExImPlugin(n), russian); !caption.empty()) return caption;
  return PluginText(ExImPlugin(n), english);
}

std::string TListOfTools::ImportCaption(int n, std::int32_t language) const {
  return MenuCaption(n, language, plugin::kTextImportMenu, plugin::kTextImportMenuRu);
}

std::string TListOfTools::ExportCaption(int n, std::int32_t language) const {
  return MenuCaption(n, language, plugin::kTextExportMenu, plugin::kTextExportMenuRu);
}

void WriteToolsHeader(TByteStream& stream, const T2Dview& profile) {
  // The signature's five bytes go without a terminator, followed by the two 32-bit values, the
  // palette name and the version byte, in that order.
  stream.Write("TOOLS", 5);
  stream.WriteI32(profile.Brightness());
  stream.WriteI32(profile.Contrast());
  WriteStreamString(stream, profile.Settings().PalName());
  stream.WriteU8(kToolListVersion);
}

}  // namespace dorvane
