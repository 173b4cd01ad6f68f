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
  // A curve that rises with depth, as a user would draw it.
  TDotArray& knots = host.ActiveProfile()->Settings().GainPoints();
  knots.Put(1, TDot{500, 600});
  knots.Put(2, TDot{1020, 900});
  TSettingsForm form(host, environment.programDir, 1033);
  host.form = &form;
  host.session->OpenLink("sim", 115200);
  form.show();
  form.SwitchOnButton()->setChecked(true);
  return app.exec();
}
