/*
 * Builds and renders texts the user reads. English() fills a translatable pattern with each
 * argument's own English text, while plain texts pass through unchanged. FillPlaceholders does the
 * substitution in one left-to-right scan. The error helpers turn errno values and caught
 * exceptions into such texts, translatable where a pattern is known.
 */
#include "base/user_text.h"

#include <cerrno>
#include <cstring>

namespace dorvane {

TUserText::TUserText(const char* pattern, std::vector<TUserText> arguments)
    : pattern_(pattern), arguments_(std::move(arguments)) {}

TUserText TUserText::Plain(std::string text) {
  TUserText result;
  result.plain_ = std::move(text);
  return result;
}

std::string TUserText::English() const {
  if (!Translatable()) return plain_;
  std::vector<std::string> filled;
  filled.reserve(arguments_.size());
  // Arguments are rendered before substitution, so nested translatable texts expand all the way
  // down.
  for (const TUserText& argument : arguments_) filled.push_back(argument.English());
  return FillPlaceholders(pattern_, filled);
}

std::string FillPlaceholders(const std::string& pattern, const std::vector<std::string>& arguments) {
  std::string result;
  result.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const std::size_t index = static_cast<std::size_t>(next - '1');
    // A placeholder without an argument is copied as it stands: with one argument, "%1 of %2"
    // gives "X of %2"; "%0" never matches, and inserted text is not scanned again.
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      result += arguments[index];
      ++i;
    } else {
      result += pattern[i];
    }
  }
  return result;
}

TUserText SystemErrorText(int error) {
  switch (error) {
    case ENOENT: return TUserText(QT_TRANSLATE_NOOP("Core", "No such file or directory"));
    case EACCES: return TUserText(QT_TRANSLATE_NOOP("Core", "Permission denied"));
    case EPERM: return TUserText(QT_TRANSLATE_NOOP("Core", "Operation not permitted"));
    case EISDIR: return TUserText(QT_TRANSLATE_NOOP("Core", "Is a directory"));
    case ENOTDIR: return TUserText(QT_TRANSLATE_NOOP("Core", "Not a directory"));
    case ENOSPC: return TUserText(QT_TRANSLATE_NOOP("Core", "No space left on device"));
    case EROFS: return TUserText(QT_TRANSLATE_NOOP("Core", "Read-only file system"));
    case EEXIST: return TUserText(QT_TRANSLATE_NOOP("Core", "File exists"));
    case EBUSY: return TUserText(QT_TRANSLATE_NOOP("Core", "Device or resource busy"));
    case EIO: return TUserText(QT_TRANSLATE_NOOP("Core", "Input/output error"));
    case ENAMETOOLONG: return TUserText(QT_TRANSLATE_NOOP("Core", "File name too long"));
    case ENODEV: return TUserText(QT_TRANSLATE_NOOP("Core", "No such device"));
    case ENXIO: return TUserText(QT_TRANSLATE_NOOP("Core", "No such device or address"));
    // Any other value gets the C library's message, shown untranslated in every language.
    default: return TUserText::Plain(std::strerror(error));
  }
}

TUserText UserTextOf(const std::exception& error) {
  // A TUserError keeps its translatable text; any other exception becomes plain text of what().
  if (const auto* userError = dynamic_cast<const TUserError*>(&error)) return userError->Text();
  return TUserText::Plain(error.what());
}

}  // namespace dorvane
