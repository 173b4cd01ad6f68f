// Shared pieces of the window tests: the scripted dialogs, a temporary folder and sample files.
#pragma once
#include <QApplication>
#include <QTimer>
#include <functional>

#include "profile/profile_container.h"
#include "shell/main_form.h"
#include "temp_dir.h"
#include "ui/dialog_facade.h"

namespace dorvane::test {

inline TScriptedDialogs& Scripted() { return dynamic_cast<TScriptedDialogs&>(TDialogs::Current()); }

// Runs `work` on the next modal dialog of type T as soon as it is up; `work` closes it.
template <typename T>
void WhenShown(std::function<void(T&)> work) {
  auto* timer = new QTimer(qApp);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, work] {
    auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    work(*dialog);
  });
  timer->start();
}

class WindowTest : public TempDirTest {
 protected:
  WindowTest() {
    auto& dialogs = Scripted();
    dialogs.told.clear();
    dialogs.asked.clear();
    dialogs.fileRequests.clear();
    dialogs.answers.clear();
    dialogs.files.clear();
    TProfileEnvironment::Current().programDir = DORVANE_BIN_DIR;
    TProfileEnvironment::Current().messages = &messages;
  }
  ~WindowTest() override { TProfileEnvironment::Current().messages = nullptr; }

  // A main window of the program in `programDir`, its configuration in the test folder.
  TMainFormOptions MainFormOptions(const QString& programDir = DORVANE_BIN_DIR) {
    TMainFormOptions options;
    options.programPath = programDir + "/Dorvane2";
    options.configurationPath = QString::fromStdString(PathOf("dorvane2.ini"));
    return options;
  }
  std::unique_ptr<TMainForm> StartMainForm(const QString& programDir = DORVANE_BIN_DIR) {
    return std::make_unique<TMainForm>(MainFormOptions(programDir));
  }

  // A profile with samples that grow with their index.
  std::string WriteProfile(const std::string& name, int traces = 20, int samples = 100) {
    T2Dview profile(&TProfileEnvironment::Current());
    profile.Settings().SetCaption("test line");
    std::vector<std::int16_t> trace(static_cast<std::size_t>(samples));
    for (int t = 0; t < traces; ++t) {
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((s * 37 + t * 11) % 4000 - 2000);
      profile.AppendTrace(trace);
    }
    profile.SaveToFile(PathOf(name));
    return PathOf(name);
  }
  std::string WriteSettings(const std::string& name) {
    TSettingData settings(&TProfileEnvironment::Current());
    settings.Init();
    settings.SetCaption("set-up");
    settings.SaveToFile(PathOf(name));
    return PathOf(name);
  }

  TFacadeMessages messages;
};

}  // namespace dorvane::test
