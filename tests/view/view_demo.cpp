// Shows a profile in a profile window inside an MDI area, for looking at the window (not installed).
// view_demo [PROFILE.zarn] [PALETTE.pal]
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "profile/profile_environment.h"
#include "ui/dialog_facade.h"
#include "view/view2d_form.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  dorvane::TFacadeMessages messages;
  dorvane::TProfileEnvironment& environment = dorvane::TProfileEnvironment::Current();
  environment.programDir = DORVANE_BIN_DIR;
  environment.messages = &messages;
  QMainWindow main;
  main.setWindowTitle("view_demo");
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(1400, 900);
  main.show();
  auto* form = new dorvane::TView2DForm;
  area->addSubWindow(form)->show();
  const QString path = argc > 1 ? QString(argv[1]) : QString(DORVANE_SAMPLE);
  form->OpenProfile(path);
  if (argc > 2) {
    form->LoadPalette(argv[2]);
    form->ApplyPalette();
  }
  return app.exec();
}
