#include "shell/splash_form.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QTest>

namespace dorvane {
namespace {

TEST(SplashForm, ShowsTheVersionAndTheInitialisationStatus) {
  TSplashForm splash(nullptr, ProgramVersion());
  splash.show();
  EXPECT_EQ(splash.size(), QSize(433, 271));
  EXPECT_TRUE(splash.versionLabel->text().startsWith("ver.: "));
  EXPECT_EQ(splash.versionLabel->text().count('.'), 4);  // "ver.:" and three separators
  EXPECT_EQ(splash.statusLabel->text(), "");
  splash.ShowInitialisation("Abs");
  EXPECT_EQ(splash.statusLabel->text(), "Initialisation: Abs");
}

TEST(SplashForm, WithoutAVersionItSaysSo) {
  TSplashForm splash(nullptr, QString());
  splash.show();
  EXPECT_EQ(splash.versionLabel->text(), "Absent version info");
}

TEST(SplashForm, ClickAndEscapeClose) {
  {
    TSplashForm splash(nullptr, ProgramVersion());
    splash.show();
    QTest::mouseClick(splash.versionLabel, Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
  }
  TSplashForm splash(nullptr, ProgramVersion());
  splash.show();
  QTest::keyClick(&splash, Qt::Key_Escape);
  EXPECT_FALSE(splash.isVisible());
}

TEST(SplashForm, LinkOpensTheMakersAddress) {
  TSplashForm splash(nullptr, ProgramVersion());
  QString opened;
  splash.openAddress = [&opened](const QString& address) { opened = address; };
  emit splash.linkLabel->linkActivated(kMakerAddress);
  EXPECT_EQ(opened, kMakerAddress);
}

}  // namespace
}  // namespace dorvane
