// slicer3d: depth slices through several parallel profiles of one site.
#include <QApplication>

#include "profile/profile_environment.h"
#include "slicer3d/d3_projects_form.h"
#include "slicer3d/view_3d_form.h"
#include "ui/dialog_facade.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("slicer3d");
  dorvane::TFacadeMessages messages;
  dorvane::TProfileEnvironment::Current().messages = &messages;
  dorvane::TD3ProjectsForm mainForm({QApplication::applicationFilePath(), {}});
  mainForm.ShowAsConfigured();
  // Profiles named on the command line make a first project.
  const QStringList files = QApplication::arguments().mid(1);
  if (!files.isEmpty()) mainForm.CreateProject()->AddFiles(files);
  const int result = QApplication::exec();
  dorvane::TProfileEnvironment::Current().messages = nullptr;
  return result;
}
