/*
 * Implements the profile-file rules as static helpers; each question and file choice goes through
 * TDialogs::Current().
 */
#include "view/profile_document.h"

#include <QFileInfo>

#include "profile/settings_data.h"
#include "tools/tool_chain.h"
#include "ui/dialog_facade.h"

namespace dorvane {

QString TProfileDocument::Title(const QString& path) { return QFileInfo(path).fileName(); }

QString TProfileDocument::ToolListPath(const QString& profilePath) {
  // The path comes from the shared tool-chain routine; this only converts between QString and
  // std::string.
  return QString::fromStdString(dorvane::ToolListPath(profilePath.toStdString()));
}

QString TProfileDocument::ChooseSaveFile(QWidget* parent, const QString& directory, const QString& selectedFile) {
  TFileChoice choice;
  choice.save = true;
  choice.title = tr("Save Zarn File");
  choice.filter = tr("Zarn data (*.zarn);;All (*)");
  choice.defaultSuffix = "zarn";
  choice.directory = directory;
  choice.selectedFile = selectedFile;
  return TDialogs::Current().ChooseFile(parent, choice);
}

bool TProfileDocument::MaySave(QWidget* parent, const TSettingData& settings) {
  // Versions below kLaterVersion save without a question, e.g. 8; from 9 on the user is asked,
  // with No as the default answer.
  return settings.Version() < kLaterVersion ||
         TDialogs::Current().Ask(parent,
                                 tr("The file has a later version. When you save a piece of data will be lost. Save?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

TPalette TProfileDocument::Palette(QWidget* parent, const TSettingData& settings) {
  // The callback receives the missing file's name and shows a two-line notice before the default
  // palette is used.
  return PaletteOfProfile(settings, [parent](const std::string& name) {
    TDialogs::Current().Tell(parent,
                             tr("File %1 not present!").arg(QString::fromStdString(name)) + "\r" +
                                 tr("Zarn file will be paint with default palette"),
                             TTellKind::Information);
  });
}

}  // namespace dorvane
