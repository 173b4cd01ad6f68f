/*
 * Tests the preview panel that sits beside a Qt file dialog, and the wrapper that asks the dialog
 * facade for a file. Each test gets a fresh folder and cleared scripted dialogs from WindowTest,
 * then writes sample profiles or settings files there. It drives TZarnPreviewPanel::ShowFile
 * directly, through the dialog's currentChanged signal, or through real mouse clicks on the file
 * list. Messages from the profile reader land in Scripted().told, so the tests read that list to
 * see whether a file was reported as damaged.
 */
#include "shell/open_zarn_dialog.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QTest>

#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;

class OpenZarnDialogTest : public test::WindowTest {};

// Fifty traces of 1020 samples give a 10-by-204 thumbnail, one column per fifth trace and one row
// per fifth sample; labels checked only by prefix carry values taken from the written profile.
TEST_F(OpenZarnDialogTest, PreviewOfAProfileShowsModelLabelsAndThumbnail) {
  const auto path = WriteProfile("line1.zarn", 50, 1020);
  TZarnPreviewPanel panel;
  panel.ShowFile(QString::fromStdString(path));
  EXPECT_EQ(panel.objectName(), "PicturePanel");
  EXPECT_EQ(panel.nameLabel->text(), "Comments: test line");
  EXPECT_EQ(panel.startLabel->text(), "Start: 0");
  EXPECT_TRUE(panel.stopLabel->text().startsWith("Stop: "));
  EXPECT_EQ(panel.sumLabel->text(), "Sum: 1");
  EXPECT_TRUE(panel.overStapLabel->text().startsWith("OverStap: "));
  EXPECT_TRUE(panel.spanLabel->text().startsWith("Span: "));
  EXPECT_FALSE(panel.typeGPRLabel->text().isEmpty());
  EXPECT_FALSE(panel.typeGPRPicture->pixmap().isNull());
  EXPECT_EQ(panel.previewImage->pixmap().size(), QSize(10, 204));
}

// The panel must keep a strict order of updates. A settings file replaces the texts and draws a
// 250-by-200 picture but keeps the model label of the profile before it. A folder leaves
// everything as it was, and a file of another kind clears the picture. None of these may report a
// message.
TEST_F(OpenZarnDialogTest, SettingsFileKeepsTheModelAndFoldersChangeNothing) {
  TZarnPreviewPanel panel;
  panel.ShowFile(QString::fromStdString(WriteProfile("line1.zarn")));
  const QString model = panel.typeGPRLabel->text();
  panel.ShowFile(QString::fromStdString(WriteSettings("setup.stt")));
  EXPECT_EQ(panel.spanLabel->text(), "Span: 5");
  EXPECT_EQ(panel.nameLabel->text(), "Comments: set-up");
  EXPECT_EQ(panel.typeGPRLabel->text(), model);
  EXPECT_EQ(panel.previewImage->pixmap().size(), QSize(250, 200));
  // The folder path must be ignored, so the settings comment is still shown afterwards.
  panel.ShowFile(QString::fromStdString(dir.string()));
  EXPECT_EQ(panel.nameLabel->text(), "Comments: set-up");
  WriteText("notes.txt", "text");
  panel.ShowFile(QString::fromStdString(PathOf("notes.txt")));
  EXPECT_TRUE(panel.previewImage->pixmap().isNull());
  EXPECT_TRUE(Scripted().told.isEmpty());
}

// Text behind a .zarn name still reaches the profile reader, which reports its own message, while
// the panel puts Not Valid in the comment label.
TEST_F(OpenZarnDialogTest, UnreadableProfileShowsNotValid) {
  WriteText("bad.zarn", "garbage that is not a profile");
  TZarnPreviewPanel panel;
  panel.ShowFile(QString::fromStdString(PathOf("bad.zarn")));
  EXPECT_TRUE(panel.nameLabel->text().contains("Not Valid"));
  EXPECT_FALSE(Scripted().told.isEmpty());  // the reader's message
}

TEST_F(OpenZarnDialogTest, PreviewFollowsTheSelectionOfQtsOwnDialog) {
  QFileDialog dialog(nullptr, "Open Zarn File", QString::fromStdString(dir.string()));
  // A native dialog has no Qt child widgets to find, so Qt's own dialog is forced.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  TOpenZarnDialog::AttachPreview(dialog);
  auto* panel = dialog.findChild<TZarnPreviewPanel*>();
  ASSERT_NE(panel, nullptr);
  // Emitting currentChanged by hand checks the connection made by AttachPreview without showing
  // the dialog.
  emit dialog.currentChanged(QString::fromStdString(WriteProfile("line1.zarn")));
  EXPECT_EQ(panel->nameLabel->text(), "Comments: test line");
}

// Clicks a file in the list of Qt's own dialog, once its folder has been read.
void ClickFile(QFileDialog& dialog, const QString& name) {
  // The test depends on Qt's own dialog naming its file list listView.
  auto* view = dialog.findChild<QListView*>("listView");
  ASSERT_NE(view, nullptr);
  QModelIndex index;
  // The folder is read in the background, so the rows are polled for up to 5000 ms. The last row
  // whose text equals name is taken. A failed assertion names the file and leaves this function
  // early.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < view->model()->rowCount(root); ++row) {
      const QModelIndex candidate = view->model()->index(row, 0, root);
      if (candidate.data().toString() == name) index = candidate;
    }
    return index.isValid();
  }, 5000)) << name.toStdString();
  // Scrolling first keeps visualRect inside the viewport, so the click lands on the row.
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
  // Lets the selection change reach the panel before the caller checks it.
  QApplication::processEvents();
}

// A 5000-trace profile of 510 samples gives 1000 columns and 102 rows, clipped to the 250-wide
// frame. The list width is compared so that a wide picture does not squeeze the file list. The
// damaged file must give exactly one message for one click and must empty every label and picture
// left from long.zarn.
TEST_F(OpenZarnDialogTest, ClickingFilesReadsEachOnceAndClearsWhatItCannotShow) {
  WriteProfile("long.zarn", 5000, 510);
  WriteText("damaged.zarn", "ZARN and nothing of a header");
  QFileDialog dialog(nullptr, "Open Zarn File", QString::fromStdString(dir.string()));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  TOpenZarnDialog::AttachPreview(dialog);
  dialog.show();
  QApplication::processEvents();
  auto* panel = dialog.findChild<TZarnPreviewPanel*>();
  auto* list = dialog.findChild<QListView*>("listView");
  ASSERT_NE(panel, nullptr);
  const int listWidth = list->width();

  ClickFile(dialog, "long.zarn");
  EXPECT_EQ(panel->nameLabel->text(), "Comments: test line");
  EXPECT_EQ(panel->previewImage->pixmap().size(), QSize(250, 102)) << "1000 columns, clipped to the frame";
  EXPECT_EQ(list->width(), listWidth);

  ClickFile(dialog, "damaged.zarn");
  EXPECT_EQ(Scripted().told, QStringList{"File is destroyed or format is not correct!"}) << "one message per click";
  EXPECT_EQ(panel->nameLabel->text(), "Not Valid");
  // Each failure names its label, so a label still holding old text can be found.
  for (auto* label : {panel->startLabel, panel->stopLabel, panel->sumLabel, panel->overStapLabel, panel->spanLabel,
                      panel->typeGPRLabel})
    EXPECT_EQ(label->text(), "") << label->objectName().toStdString();
  EXPECT_TRUE(panel->previewImage->pixmap().isNull());
  EXPECT_TRUE(panel->typeGPRPicture->pixmap().isNull());
}

// The first answer's folder is remembered, so with initialDir cleared the next request starts in
// the folder of a.zarn. With no scripted file left, Execute returns an empty string.
TEST_F(OpenZarnDialogTest, ExecuteAsksTheFacadeAndRemembersTheFolder) {
  TOpenZarnDialog dialog(nullptr);
  dialog.initialDir = "/somewhere";
  Scripted().files.push_back(QString::fromStdString(PathOf("a.zarn")));
  EXPECT_EQ(dialog.Execute(), QString::fromStdString(PathOf("a.zarn")));
  EXPECT_EQ(Scripted().fileRequests.back().directory, "/somewhere");
  dialog.initialDir.clear();
  EXPECT_EQ(dialog.Execute(), "");
  EXPECT_EQ(Scripted().fileRequests.back().directory, QString::fromStdString(dir.string()));
}

}  // namespace
}  // namespace dorvane
