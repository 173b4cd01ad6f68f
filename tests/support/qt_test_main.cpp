// main() of window tests: one QApplication on the offscreen platform, scripted dialogs installed.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/dialog_facade.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  dorvane::TDialogs::Install(std::make_unique<dorvane::TScriptedDialogs>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
