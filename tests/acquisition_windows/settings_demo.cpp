// Shows the settings window with live traces from the simulated unit, for looking at it:
// settings_demo [program folder] — the folder holding span.cfg (default: the program's own).
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "fake_host.h"
#include "profile/profile_environment.h"

int main(int argc, char** argv) {
  using namespace dorvane;
  QApplication app(argc, argv);
  TProfileEnvironment& environment = TProfileEnvironment::Current();
  if (argc > 1) environment.programDir = argv[1];
  test::TFakeHost host(&environment);
  TSettingsForm form(host, environment.programDir, 1033);
  host.form = &form;
  host.session->OpenLink("sim", 115200);
  form.show();
  form.SwitchOnButton()->setChecked(true);
  return app.exec();
}
