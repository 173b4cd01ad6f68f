// The application object of Dorvane2 with the main window: faults inside a command do not end the program.
#include "shell/dorvane_application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <stdexcept>

#include "shell/main_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;

class ApplicationTest : public test::WindowTest {
 protected:
  std::unique_ptr<TMainForm> Start(const QString& programDir = DORVANE_BIN_DIR) { return StartMainForm(programDir); }
};

TEST_F(ApplicationTest, ErrorEscapingACommandIsShownAndTheProfilesStay) {
  auto form = Start();
  form->OpenFile(QString::fromStdString(WriteProfile("line.zarn")));
  form->FileCreate();
  ASSERT_EQ(form->ProfileWindows().size(), 2);
  int zooms = 0;
  QObject::connect(form->Actions().zoomIn, &QAction::triggered, form.get(), [&zooms] {
    if (++zooms == 1) throw std::runtime_error("Access violation at address 0");
  });
  // As a menu click does: the command runs from the event loop.
  QMetaObject::invokeMethod(form->Actions().zoomIn, &QAction::trigger, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  EXPECT_EQ(Scripted().told, QStringList{"Access violation at address 0"});
  EXPECT_EQ(form->ProfileWindows().size(), 2);
  EXPECT_TRUE(form->ActiveProfileWindow()->Profile().Settings().IsNew()) << "the unsaved profile is still there";

  QMetaObject::invokeMethod(form->Actions().zoomIn, &QAction::trigger, Qt::QueuedConnection);
  QCoreApplication::processEvents();
  EXPECT_EQ(zooms, 2) << "commands go on working";
  EXPECT_EQ(Scripted().told.size(), 1);
}

TEST_F(ApplicationTest, CreateWithASurveyWindowThatIsNoNumberTakesTheDefault) {
  WriteText("span.cfg", "[spanJEB2_300]\n5=abc\n");
  auto form = Start(QString::fromStdString(dir.string()));
  form->FileCreate();
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  EXPECT_EQ(form->StatusText(4), "Survey Window=500, ns");
  EXPECT_TRUE(Scripted().told.isEmpty());
}

}  // namespace
}  // namespace dorvane

// The program's own application object, on the offscreen platform, with scripted dialogs.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  dorvane::TDorvaneApplication application(argc, argv);
  dorvane::TDialogs::Install(std::make_unique<dorvane::TScriptedDialogs>());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
