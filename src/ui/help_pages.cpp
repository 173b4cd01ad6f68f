/*
 * Maps a language to its help file name, and a help file name to the local HTML page with a
 * context anchor. It then opens that page, reporting a missing file or a failed open through the
 * dialog facade.
 */
#include "ui/help_pages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>

#include "ui/dialog_facade.h"

namespace dorvane {

QString HelpFileOf(int language) { return language == 1049 ? "dorvane_ru.chm" : "dorvane_en.chm"; }

QUrl HelpPageUrl(const QString& programDir, const QString& helpFile, int context) {
  // Only the base name counts, lower-cased: 'DORVANE_EN.CHM' with context 19 gives
  // <programDir>/help/dorvane_en.html#context-19.
  const QString stem = QFileInfo(helpFile).completeBaseName().toLower();
  QUrl url = QUrl::fromLocalFile(programDir + "/help/" + stem + ".html");
  if (context > 0) url.setFragment(QString("context-%1").arg(context));
  return url;
}

void OpenHelpPage(QWidget* parent, const THelpOpener& opener, const QString& programDir, const QString& helpFile,
                  int context) {
  const QUrl url = HelpPageUrl(programDir, helpFile, context);
  const QString path = url.toLocalFile();
  QString problem;
  if (!QFileInfo::exists(path)) {
    problem = QCoreApplication::translate("THelp", "The help file \"%1\" is missing.").arg(path);
  } else if (!(opener ? opener(url) : QDesktopServices::openUrl(url))) {
    problem = QCoreApplication::translate("THelp", "No program could show the help file \"%1\".").arg(path);
  }
  if (!problem.isEmpty()) TDialogs::Current().Tell(parent, problem, TTellKind::Error);
}

}  // namespace dorvane
