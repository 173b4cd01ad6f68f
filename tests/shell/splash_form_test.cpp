/*
 * Tests the start-up splash window and the built-in pictures. The splash tests check its fixed
 * size, its version and status labels, and that a click or Escape closes it. They also check that
 * the link goes through the replaceable openAddress callback. The picture test asks for every
 * named icon, the model pictures of types 0 to 3 in both sizes, and the numbered screen cursors.
 */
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
  // The status starts empty and shows the given step name after the Initialisation prefix.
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
  // The replacement only records the address it is given, so the link can be checked without
  // anything being opened.
  splash.openAddress = [&opened](const QString& address) { opened = address; };
  emit splash.linkLabel->linkActivated(kMakerAddress);
  EXPECT_EQ(opened, kMakerAddress);
}

}  // namespace
}  // namespace dorvane

#include "shell/pictures.h"

namespace dorvane {
namespace {

TEST(Pictures, EveryBuiltInPictureIsThere) {
  for (const char* name : {"create", "open", "save", "close", "print", "step", "run", "wheel", "port", "settings",
                           "tools", "proportional", "zoom_in", "zoom_out", "brightness", "markers_edit", "grid",
                           "topo_markers", "null_depth", "trace_tool", "hand", "info", "background", "splash"}) {
    EXPECT_FALSE(PictureIcon(name).pixmap(24, 24).isNull()) << name;
  }
  // Each model picture, drawn at 80 by 50, needs a non-transparent pixel at (40, 30) near its
  // centre, so a missing or blank image fails.
  for (int type = 0; type <= 3; ++type) {
    for (bool small : {true, false}) {
      const QPixmap picture = Picture(TypeGPRPictureName(type, small), QSize(80, 50));
      EXPECT_FALSE(picture.toImage().pixelColor(40, 30).alpha() == 0) << type;
    }
  }
  EXPECT_EQ(TypeGPRPictureName(1, true), "JEB2_300_M");
  // Type 4 is past the known models and gives an empty name.
  EXPECT_EQ(TypeGPRPictureName(4, true), "");
  for (int number = 1; number <= 4; ++number) {
    EXPECT_EQ(ScreenCursor(number).pixmap().size(), QSize(32, 32)) << number;
  }
  // Number 0 gives the standard arrow instead of a 32-by-32 picture.
  EXPECT_EQ(ScreenCursor(0).shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace dorvane
