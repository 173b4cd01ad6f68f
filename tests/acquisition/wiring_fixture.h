// The real main window of Dorvane2 with its acquisition wiring, offscreen, answered by scripted dialogs.
#pragma once
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "acquisition/link/gain_curve.h"
#include "shell/acquisition_wiring.h"
#include "shell/main_form.h"
#include "window_fixture.h"

namespace dorvane::test {

class WiringTest : public WindowTest {
 protected:
  explicit WiringTest(const QString& programPath = QString(DORVANE_BIN_DIR) + "/Dorvane2") {
    dialogs().files.clear();
    dialogs().fileRequests.clear();
    dialogs().answers.clear();
    TProfileEnvironment::Current().programDir = DORVANE_BIN_DIR;
    TProfileEnvironment::Current().messages = &facadeMessages;
    TMainFormOptions options;
    options.programPath = programPath;
    options.configurationPath = QString::fromStdString(Path("dorvane2.ini"));
    main = std::make_unique<TMainForm>(options);
    wiring = new TAcquisitionWiring(*main);
  }
  ~WiringTest() override {
    for (auto* window : main->ProfileWindows()) window->Profile().SetDataChanged(false);
    main.reset();
    TProfileEnvironment::Current().messages = nullptr;
  }
  // A new profile window, made active.
  TProfileWindow* NewProfile() {
    main->show();
    TProfileWindow* window = main->CreateProfileWindow(true);
    return ProcessUntil([&] { return main->ActiveProfileWindow() == window; }) ? window : nullptr;
  }
  // A new profile window, active, with the link open to the simulated unit; nullptr if it never became active.
  TProfileWindow* NewProfileOnTheSimulatedUnit(const std::string& port = "sim") {
    TProfileWindow* window = NewProfile();
    if (!window) return nullptr;
    wiring->PortManager().Setup().device = port;
    wiring->PortManager().SetLinkOpen(true);
    return window;
  }
  void Activate(TProfileWindow& window) {
    main->findChild<QMdiArea*>()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.Widget()->parentWidget()));
    ProcessUntil([&] { return main->ActiveProfileWindow() == &window; });
  }
  QAction* MenuOf(const QString& title) const {
    for (QAction* action : main->menuBar()->actions())
      if (action->text() == title) return action;
    return nullptr;
  }
  // A profile file with `traces` traces of `samples` samples, written as acquisition leaves it.
  std::string WriteProfile(const std::string& name, int traces, int samples) {
    T2Dview profile(&TProfileEnvironment::Current());
    profile.Settings().Init();
    CommitGainCurve(profile.Settings(), false);
    profile.Settings().SetLongTrace(samples);
    std::vector<std::int16_t> trace(static_cast<std::size_t>(samples));
    for (int t = 0; t < traces; ++t) {
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((s * 37 + t * 11) % 4000 - 2000);
      profile.AppendTrace(trace);
    }
    profile.SaveToFile(Path(name));
    return Path(name);
  }

  TFacadeMessages facadeMessages;
  std::unique_ptr<TMainForm> main;
  TAcquisitionWiring* wiring = nullptr;
};

}  // namespace dorvane::test
