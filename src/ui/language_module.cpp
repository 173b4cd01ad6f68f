/*
 * Loads Qt translation files that sit beside the running library and installs one as the
 * application's translator, replacing whichever this library installed before. The library path
 * comes from dladdr and the candidate names from LanguageModulePaths. Replace removes the old
 * translator before installing the new one. Qt's own base translation keeps a separate slot in
 * SwitchQtLanguage.
 */
#include "ui/language_module.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace dorvane {
namespace {

// Members are destroyed in reverse order, so the translator goes before the bytes it reads.
struct TLanguageModule {
  QByteArray data;  // the translator reads from it for as long as it is installed
  std::unique_ptr<QTranslator> translator;
};

// One module per library: this code is linked into each plug-in separately.
std::unique_ptr<TLanguageModule>& CurrentModule() {
  static std::unique_ptr<TLanguageModule> module;
  return module;
}

std::unique_ptr<TLanguageModule> LoadModule(const std::string& path) {
  if (path.empty()) return nullptr;
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return nullptr;
  auto module = std::make_unique<TLanguageModule>();
  module->data = file.readAll();
  module->translator = std::make_unique<QTranslator>();
  // Loading from memory does not copy the bytes, which is why they live in the same module; a
  // failed load drops the whole module.
  if (!module->translator->load(reinterpret_cast<const uchar*>(module->data.constData()),
                                static_cast<int>(module->data.size())))
    return nullptr;
  return module;
}

// Installs `module` in place of `current`, or only removes `current` when `module` is empty.
bool Replace(std::unique_ptr<TLanguageModule>& current, std::unique_ptr<TLanguageModule> module) {
  // Removal needs a live QCoreApplication; without one the old module is only freed by the
  // assignment below.
  if (current && QCoreApplication::instance() != nullptr) QCoreApplication::removeTranslator(current->translator.get());
  current = std::move(module);
  if (!current) return false;
  QCoreApplication::installTranslator(current->translator.get());
  return true;
}

}  // namespace

std::string OwnLibraryPath() {
  Dl_info info{};
  // dladdr on a function of this file yields the file it was loaded from. A failed lookup gives an
  // empty path, which leads to empty candidate paths and no module.
  if (dladdr(reinterpret_cast<void*>(&OwnLibraryPath), &info) == 0 || info.dli_fname == nullptr) return {};
  return info.dli_fname;
}

std::string LanguageAbbreviation(std::int32_t language) {
  switch (language) {
    case 1033: return "ENU";
    case 1049: return "RUS";
    default: return {};
  }
}

std::pair<std::string, std::string> LanguageModulePaths(const std::string& libraryPath,
                                                         const std::string& abbreviation) {
  // An unknown language or library gives two empty paths, so nothing loads and the previous module
  // is removed.
  if (abbreviation.empty() || libraryPath.empty()) return {};
  const std::size_t slash = libraryPath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = libraryPath.find_last_of('.');
  // The extension is replaced (Abs.so: Abs.RUS); a name without one (Linux programs) gets it appended.
  const bool hasExtension = dot != std::string::npos && dot > nameStart;
  // '/opt/x/Abs.so' with 'RUS' gives '/opt/x/Abs.RUS' and '/opt/x/Abs.RU'. In '/opt/x.d/Dorvane2'
  // the last dot lies before the name, so it gives '/opt/x.d/Dorvane2.RUS' and '.RU'.
  const std::string stem = hasExtension ? libraryPath.substr(0, dot + 1) : libraryPath + ".";
  return {stem + abbreviation, stem + abbreviation.substr(0, 2)};
}

bool SwitchLanguageModule(std::int32_t language) { return SwitchLanguageModule(language, OwnLibraryPath()); }

bool SwitchLanguageModule(std::int32_t language, const std::string& libraryPath) {
  const auto [full, shortened] = LanguageModulePaths(libraryPath, LanguageAbbreviation(language));
  std::unique_ptr<TLanguageModule> module = LoadModule(full);
  // The two-letter name is tried only when the full one fails to load.
  if (!module) module = LoadModule(shortened);
  return Replace(CurrentModule(), std::move(module));
}

bool SwitchQtLanguage(std::int32_t language) {
  static std::unique_ptr<TLanguageModule> qtModule;
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Any language other than 1049 passes null, which removes Qt's translation and returns false.
  return Replace(qtModule, language == 1049 ? LoadModule((folder + "/qtbase_ru.qm").toStdString()) : nullptr);
}

}  // namespace dorvane
