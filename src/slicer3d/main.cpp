// slicer3d: depth slices through several parallel profiles of one site.
#include <QApplication>
#include <QFileInfo>

#include "base/ini_file.h"
#include "base/user_files.h"
#include "profile/profile_environment.h"
#include "slicer3d/d3_projects_form.h"
#include "slicer3d/view_3d_form.h"
#include "ui/dialog_facade.h"
#include "ui/language_module.h"

namespace {

// The slicer has no language menu of its own: it speaks the language chosen in Dorvane2 beside it.
int Dorvane2Language(const QString& slicerPath) {
  const std::string dorvane2 = (QFileInfo(slicerPath).absolutePath() + "/Dorvane2").toStdString();
  const std::string user = dorvane::UserFilesProgramPath(dorvane2);
  const dorvane::TIniFile ini(user.substr(0, user.rfind('/') + 1) + "dorvane2.ini", dorvane::TIniEncoding::Utf8);
  return ini.ReadInteger("General", "language", 1033);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("slicer3d");
  const QString programPath = QApplication::applicationFilePath();
  const int language = Dorvane2Language(programPath);
  if (dorvane::SwitchLanguageModule(language, programPath.toStdString())) dorvane::SwitchQtLanguage(language);
  dorvane::TFacadeMessages messages;
  dorvane::TProfileEnvironment::Current().messages = &messages;
  dorvane::TSlicerOptions options{programPath, {}};
  options.language = language;
  dorvane::TD3ProjectsForm mainForm(options);
  mainForm.ShowAsConfigured();
  // Profiles named on the command line make a first project.
  const QStringList files = QApplication::arguments().mid(1);
  if (!files.isEmpty()) mainForm.CreateProject()->AddFiles(files);
  const int result = QApplication::exec();
  dorvane::TProfileEnvironment::Current().messages = nullptr;
  return result;
}
