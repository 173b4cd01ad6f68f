// Shows the acquisition windows for looking at them, the settings window with live traces from the
// simulated unit: settings_demo [settings|port|prefs] [program folder] — the folder holding span.cfg
// (default: the program's own).
#include <QApplication>
#include <QPushButton>

#include "acquisition/port_settings_form.h"
#include "acquisition/pref_form.h"
#include "acquisition/program_ports.h"
#include "fake_host.h"
#include "profile/profile_environment.h"
#include "simulator/simulator_port.h"

int main(int argc, char** argv) {
  using namespace dorvane;
  QApplication app(argc, argv);
  RegisterSimulatorPort(ProgramPorts());
  const QString which = argc > 1 ? argv[1] : "settings";
  TProfileEnvironment& environment = TProfileEnvironment::Current();
  if (argc > 2) environment.programDir = argv[2];
  test::TFakeHost host(&environment);
  // A curve that rises with depth, as a user would draw it.
  TDotArray& knots = host.ActiveProfile()->Settings().GainPoints();
  knots.Put(1, TDot{500, 600});
  knots.Put(2, TDot{1020, 900});
  TSettingsForm form(host, environment.programDir, 1033);
  host.form = &form;
  TPortSetup setup{"sim", 115200, true, false};
  TPortManager manager(*host.session, setup, "/tmp/settings_demo.log");
  manager.SetLinkOpen(true);
  TPortSettingsForm port(manager);
  TPrefForm prefs(host, &form);
  if (which == "port") {
    port.show();
  } else if (which == "prefs") {
    prefs.show();
  } else {
    form.show();
    form.SwitchOnButton()->setChecked(true);
  }
  return app.exec();
}
