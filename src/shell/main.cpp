// Dorvane2: one running copy, the splash while the windows are created, then the main window.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "acquisition/program_ports.h"
#include "shell/acquisition_wiring.h"
#include "shell/dorvane_application.h"
#include "shell/instance_guard.h"
#include "shell/main_form.h"
#include "shell/pictures.h"
#include "shell/splash_form.h"
#include "shell/start_options.h"
#include "shell/termination_watcher.h"
#include "simulator/simulator_port.h"
#include "tools/tools_form.h"
#include "ui/dialog_facade.h"
#include "view/info_form.h"

using namespace dorvane;

namespace {

constexpr int kSplashPauseMs = 1000;

void Pause(int milliseconds) {
  QEventLoop loop;
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

int main(int argc, char** argv) {
  // Answered before the application object exists, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("Dorvane2 %s\n", qPrintable(ProgramVersion()));
    return 0;
  }
  TDorvaneApplication application(argc, argv);
  QApplication::setApplicationName("Dorvane2");
  QApplication::setApplicationVersion(ProgramVersion());
  const auto parsed = ParseStartOptions(QApplication::arguments());
  if (!parsed.options) {
    std::fprintf(stderr, "%s\n", qPrintable(parsed.error));
    return 2;
  }
  const TStartOptions& options = *parsed.options;
  RegisterSimulatorPort(ProgramPorts());
  const QString programPath = QApplication::applicationFilePath();
  // Before the guard: a request to end that comes while the windows are built closes them once they exist.
  TTerminationWatcher termination;

  TInstanceGuard guard(options.instanceName.isEmpty() ? TInstanceGuard::ServerNameFor(programPath)
                                                      : options.instanceName);
  // A first copy that does not answer does not keep the program from starting.
  if (!guard.BecomeFirst() && guard.PassToFirst(options.files)) return 0;

  LoadPictures();
  TSplashForm splash(nullptr, ProgramVersion());
  splash.show();
  splash.repaint();
  QApplication::processEvents();

  TFacadeMessages messages;
  TProfileEnvironment::Current().messages = &messages;
  TMainFormOptions mainOptions;
  mainOptions.programPath = programPath;
  mainOptions.configurationPath = options.configuration;
  mainOptions.port = options.port;
  mainOptions.reportInitialisation = [&splash](const QString& text) { splash.ShowStatus(text); };
  TMainForm mainForm(mainOptions);
  TInfoForm infoForm;
  mainForm.SetInfoWindow(infoForm);
  TToolsForm toolsForm(mainForm.ToolRegistry(), ProgramStencilFolders(mainForm.ProgramDir().toStdString()));
  mainForm.SetToolsWindow(toolsForm);
  auto* acquisition = new TAcquisitionWiring(mainForm);

  if (!options.noSplashDelay) Pause(kSplashPauseMs);
  splash.close();
  mainForm.ShowAsConfigured();
  mainForm.activateWindow();
  QObject::connect(&guard, &TInstanceGuard::Activated, &mainForm, [&mainForm](const QStringList& files) {
    mainForm.BringToFront();
    for (const auto& file : files) mainForm.OpenFile(file);
  });
  for (const auto& file : options.files) mainForm.OpenFile(file);
  guard.StartDelivering();  // what later copies handed over while the windows were being built
  acquisition->OfferRecovery();
  acquisition->OpenAtStartUp();
  QObject::connect(&termination, &TTerminationWatcher::TerminationRequested, &mainForm, &QWidget::close);
  termination.StartDelivering();
  const int result = QApplication::exec();
  TProfileEnvironment::Current().messages = nullptr;
  return result;
}
