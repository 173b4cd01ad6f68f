/*
 * Adapts a TConverterDescription to the host's plug-in interface. Import asks for a file and lets
 * the description's read function turn it into profiles. It writes each one, with a tool list, to
 * a temporary profile file and hands that to the host. Export has the host write the active
 * profile to a temporary file, reads it back and passes it to the write function. Both run inside
 * a TLanguageScope, report what was and was not mapped, and show any exception as a host error.
 */
#include "plugins/formats/converter_plugin.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include "base/cp1251.h"
#include "base/file_stream.h"
#include "plugins/formats/profile_mapping.h"
#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/tool_chain.h"
#include "ui/language_module.h"
#include "ui/translated_text.h"

namespace dorvane::formats {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t kPathBufferSize = 4096;

// A profile file (and its tool list) in the temporary folder that is gone when this goes.
class TTemporaryProfile {
 public:
  TTemporaryProfile() {
    // The process id and a counter shared by all instances keep names distinct across processes
    // and across temporaries alive at once.
    static std::atomic<int> counter{0};
    path_ = (fs::temp_directory_path() /
             ("dorvane-convert-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".zarn")).string();
  }
  TTemporaryProfile(const TTemporaryProfile&) = delete;
  TTemporaryProfile& operator=(const TTemporaryProfile&) = delete;
  ~TTemporaryProfile() {
    // Errors are collected and ignored: a destructor must not throw, and a file that is already
    // gone is fine.
    std::error_code error;
    fs::remove(path_, error);
    fs::remove(ToolListPath(path_), error);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

std::string ChosenPath(plugin::IHostApplication& host, bool forSaving, const std::string& title, const std::string& filter) {
  std::vector<char> buffer(kPathBufferSize, '\0');
  // A cancelled dialog yields an empty path, which callers treat as nothing to do; otherwise the
  // text up to the first NUL is taken.
  if (!host.ChooseFile(forSaving, title.c_str(), filter.c_str(), buffer.data(), kPathBufferSize)) return {};
  return buffer.data();
}

// The profile's path beside the foreign file: its stem, "_chN" for the channels after the first, ".zarn"
// (the names zarn convert gives).
std::string ProfileName(const std::string& sourcePath, std::size_t index) {
  // For "/data/line.dt1" and index 1 this gives "/data/line_ch2.zarn"; index 0 gives
  // "/data/line.zarn".
  fs::path name = fs::path(sourcePath).replace_extension();
  if (index > 0) name += "_ch" + std::to_string(index + 1);
  name += ".zarn";
  return name.string();
}

// The tool list beside a converted profile: no tools, the contrast that suits its samples.
void WriteDisplayList(const std::string& profilePath, int contrast) {
  T2Dview display(&TProfileEnvironment::Current());
  display.SetContrast(contrast);
  TReplacingFileStream stream(ToolListPath(profilePath));
  WriteToolsHeader(stream, display);
  stream.Commit();
}

// The language of the profile window the host hands over, with this library's language module installed for
// one import or export: every converter's module holds the shared texts, so none may stay behind to answer
// for another converter in another language.
class TLanguageScope {
 public:
  explicit TLanguageScope(plugin::IHostApplication& host) {
    const plugin::IHostProfile* profile = host.ActiveProfile();
    // Without an active profile the texts fall back to English.
    language_ = profile != nullptr ? profile->Language() : plugin::kLanguageEnglish;
    SwitchLanguageModule(language_);
  }
  TLanguageScope(const TLanguageScope&) = delete;
  TLanguageScope& operator=(const TLanguageScope&) = delete;
  // English is restored however the import or export ends, including by exception.
  ~TLanguageScope() { SwitchLanguageModule(plugin::kLanguageEnglish); }
  std::int32_t Language() const { return language_; }

 private:
  std::int32_t language_ = plugin::kLanguageEnglish;
};

void Report(plugin::IHostApplication& host, const TForeignProfile& profile) {
  // Each line is translated by the current language module and passed to the host as UTF-8.
  for (const TUserText& line : ReportLines(profile)) host.Report(Translated(line).toUtf8().constData());
}

void ShowError(plugin::IHostApplication& host, const std::exception& error) {
  host.ShowError(ErrorText(error).toUtf8().constData());
}

}  // namespace

std::vector<TUserText> ReportLines(const TForeignProfile& profile) {
  std::vector<TUserText> lines;
  lines.push_back(
      FormatText(QT_TRANSLATE_NOOP("Core", "%1: %2 traces of %3 samples"),
                 {profile.name, std::to_string(profile.Traces()), std::to_string(profile.samplesPerTrace)}));
  for (const TUserText& line : profile.mapped)
    lines.push_back(TUserText(QT_TRANSLATE_NOOP("Core", "  mapped: %1"), {line}));
  for (const TUserText& line : profile.unmapped)
    lines.push_back(TUserText(QT_TRANSLATE_NOOP("Core", "  not mapped: %1"), {line}));
  return lines;
}

void TConverterPlugin::GetText(std::uint32_t kind, char* buffer, std::int32_t size) {
  if (buffer == nullptr || size <= 0) return;
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::string text;
  switch (kind) {
    case plugin::kTextKind: text = GetKind(); break;
    case plugin::kTextCaption:
    case plugin::kTextName: text = description_.displayName; break;
    case plugin::kTextImportMenu: text = description_.english.importCaption; break;
    case plugin::kTextExportMenu: text = description_.english.exportCaption; break;
    // Russian captions reach the host in CP1251, the English ones unchanged.
    case plugin::kTextImportMenuRu: text = Utf8ToCp1251(description_.russian.importCaption); break;
    case plugin::kTextExportMenuRu: text = Utf8ToCp1251(description_.russian.exportCaption); break;
    default: break;
  }
  // At most size bytes are copied into the zeroed buffer; kinds not listed leave it all zeros.
  std::memcpy(buffer, text.data(), std::min<std::size_t>(text.size(), static_cast<std::size_t>(size)));
}

const TConverterTexts& TConverterPlugin::TextsFor(std::int32_t language) const {
  return language == plugin::kLanguageRussian ? description_.russian : description_.english;
}

void TConverterPlugin::Import(plugin::IHostApplication& host) {
  // Kept for the whole call, so the file dialog, the report and any error share one language.
  const TLanguageScope language(host);
  const TConverterTexts& texts = TextsFor(language.Language());
  const std::string path = ChosenPath(host, false, texts.importCaption, texts.fileFilter);
  if (path.empty()) return;
  try {
    std::vector<TForeignProfile> profiles = description_.read(path);
    for (std::size_t n = 0; n < profiles.size(); ++n) {
      // Declared inside the loop, so each temporary profile and its tool list are removed when the
      // iteration ends, after the host has opened it.
      TTemporaryProfile converted;
      // WriteZarn returns the contrast the tool list starts with.
      const int contrast = WriteZarn(profiles[n], converted.Path(), TProfileEnvironment::Current());
      WriteDisplayList(converted.Path(), contrast);
      Report(host, profiles[n]);
      // If the host refuses a profile, the remaining profiles are not offered.
      if (!host.OpenConverted(converted.Path().c_str(), ProfileName(path, n).c_str())) return;
    }
  } catch (const std::exception& error) {
    ShowError(host, error);
  }
}

void TConverterPlugin::Export(plugin::IHostApplication& host) {
  // Import-only converters have no write function, so export does nothing.
  if (!description_.write) return;
  const TLanguageScope language(host);
  const TConverterTexts& texts = TextsFor(language.Language());
  const std::string path = ChosenPath(host, true, texts.exportCaption, texts.fileFilter);
  if (path.empty()) return;
  try {
    TTemporaryProfile active;
    // The host hands over the active profile as a profile file; if it cannot, export stops without
    // a message.
    if (!host.WriteActiveProfile(active.Path().c_str())) return;
    TForeignProfile profile = ReadZarn(active.Path(), fs::path(path).filename().string(), TProfileEnvironment::Current());
    // The writer's return replaces the unmapped list before the fixed mapped lines and the fields
    // the target file cannot hold are added.
    profile.unmapped = description_.write(profile, path);
    profile.mapped = {FormatText(QT_TRANSLATE_NOOP("Core", "survey window -> sample interval")),
                      FormatText(QT_TRANSLATE_NOOP("Core", "trace numbers")),
                      FormatText(QT_TRANSLATE_NOOP("Core", "step -> distances along the line")),
                      FormatText(QT_TRANSLATE_NOOP("Core", "stacking -> vertically summed traces")),
                      FormatText(QT_TRANSLATE_NOOP("Core", "comment and markers -> text header"))};
    profile.unmapped.push_back(FormatText(
        QT_TRANSLATE_NOOP("Core", "speed, gain curve, radar model, null depth: the file has no field for them")));
    Report(host, profile);
  } catch (const std::exception& error) {
    ShowError(host, error);
  }
}

}  // namespace dorvane::formats
