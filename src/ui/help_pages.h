// The manual: HTML pages of the help file of each language in the program folder's help/ folder, opened in
// the desktop's browser (or by what tests inject) at the topic of a help context.
#pragma once
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace dorvane {

// Opens a page; false when nothing could show it.
using THelpOpener = std::function<bool(const QUrl&)>;

// The help file of a language: "dorvane_ru.chm" for Russian (1049), else "dorvane_en.chm".
QString HelpFileOf(int language);

// The page of `helpFile` ("dorvane_ru.chm": help/dorvane_ru.html) at `context` (0: its first topic).
QUrl HelpPageUrl(const QString& programDir, const QString& helpFile, int context);

// Opens the page through `opener` (empty: the desktop's browser); tells the user when there is no page or
// nothing opened it.
void OpenHelpPage(QWidget* parent, const THelpOpener& opener, const QString& programDir, const QString& helpFile,
                  int context);

}  // namespace dorvane
