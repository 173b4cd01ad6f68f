// A settings window over a fake main window, with a program folder holding span.cfg and a temp folder.
#pragma once
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <filesystem>
#include <memory>

#include <qcustomplot.h>

#include "acquisition/settings_form.h"
#include "fake_host.h"
#include "ui/dialog_facade.h"

namespace dorvane::test {

// Processes events in slices of at most 10 ms until done() holds or limitMs passes, then asks
// done() once more, so a condition met during the last slice still counts. The default limit is 30
// seconds.
template <typename F>
bool ProcessUntil(F done, int limitMs = 30'000) {
  QDeadlineTimer deadline(limitMs);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

class WindowTest : public ::testing::Test {
 protected:
  // Each test gets a dir named after itself, emptied first in case an earlier run left it behind,
  // and removed in the destructor.
  WindowTest() {
    dir = std::filesystem::temp_directory_path() /
          ("dorvane_windows_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    environment.programDir = DORVANE_BIN_DIR;
    environment.preferredType = TTypeGPR::JEB2_300;
    environment.messages = &messages;
    host = std::make_unique<TFakeHost>(&environment);
    form = std::make_unique<TSettingsForm>(*host, environment.programDir, 1033);
    host->form = form.get();
    // The scripted dialogs are one shared instance, so messages told and questions asked in an
    // earlier test are cleared.
    dialogs().told.clear();
    dialogs().asked.clear();
  }
  ~WindowTest() override {
    // The form goes before the host, since host->form points at it.
    form.reset();
    host.reset();
    std::filesystem::remove_all(dir);
  }
  // Assumes the current dialogs are TScriptedDialogs; static_cast does not check it.
  static TScriptedDialogs& dialogs() { return static_cast<TScriptedDialogs&>(TDialogs::Current()); }
  TSettingData& Settings() { return host->ActiveProfile()->Settings(); }
  void ShowForm() {
    form->resize(900, 600);
    form->show();
    ProcessUntil([&] { return form->isVisible(); });
    form->GainChart()->replot();
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  std::filesystem::path dir;
  TCollectedMessages messages;
  TProfileEnvironment environment;
  std::unique_ptr<TFakeHost> host;
  std::unique_ptr<TSettingsForm> form;
};

}  // namespace dorvane::test
