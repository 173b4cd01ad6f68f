/*
 * Turns a core TUserText into a QString. The pattern is translated in the core's context and the
 * arguments are translated recursively before the placeholders are filled.
 */
#include "ui/translated_text.h"

#include <QCoreApplication>

namespace dorvane {

QString Translated(const TUserText& text) {
  // Untranslatable text, arguments included, is used verbatim.
  if (!text.Translatable()) return QString::fromStdString(text.PlainText());
  std::vector<std::string> arguments;
  arguments.reserve(text.Arguments().size());
  for (const TUserText& argument : text.Arguments()) arguments.push_back(Translated(argument).toStdString());
  const QString pattern = QCoreApplication::translate(kUserTextContext, text.Pattern());
  return QString::fromStdString(FillPlaceholders(pattern.toStdString(), arguments));
}

QString ErrorText(const std::exception& error) { return Translated(UserTextOf(error)); }

}  // namespace dorvane
