// main() of window tests: one QApplication on the offscreen platform, scripted dialogs installed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "ui/dialog_facade.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The user's data folder (acquisition journals) of this process alone, never the real one.
  const QTemporaryDir dataHome;
  qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
  QApplication app(argc, argv);
  dorvane::TDialogs::Install(std::make_unique<dorvane::TScriptedDialogs>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
