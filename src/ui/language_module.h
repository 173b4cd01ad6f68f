// Language modules of a program or plug-in: Qt translation files beside it, named like it with the language
// abbreviation in place of its extension (Abs.RUS, then Abs.RU; Dorvane2.RUS for a program without one).
#pragma once
#include <cstdint>
#include <string>

namespace dorvane {

// Full path of the shared library (or program) this code is linked into.
std::string OwnLibraryPath();
// "ENU" for 1033, "RUS" for 1049, empty otherwise.
std::string LanguageAbbreviation(std::int32_t language);
// The candidate module paths for a library and an abbreviation, in the order they are tried.
std::pair<std::string, std::string> LanguageModulePaths(const std::string& libraryPath, const std::string& abbreviation);
// Installs the language module for `language` as this library's translator, releasing the one loaded before.
// Returns false and removes the previous module when none is found, so the built-in texts show.
bool SwitchLanguageModule(std::int32_t language);
// The same for a library at `libraryPath`.
bool SwitchLanguageModule(std::int32_t language, const std::string& libraryPath);

// Installs Qt's own translation of its standard dialogs and buttons for `language` (qtbase_ru for 1049) and
// removes it for any other language; false when Qt has none for it.
bool SwitchQtLanguage(std::int32_t language);

}  // namespace dorvane
