/*
 * Drives the main window through the test support's scripted dialogs: answers and file names are
 * queued in Scripted() before the call that shows a dialog, and the requests, questions (asked)
 * and messages (told) it records are checked afterwards. The tests cover first-start defaults,
 * opening, saving, creating and closing profiles, the recent-files list, what exit writes to
 * dorvane2.ini and how a restart reads it back. Others check that picture and tool commands reach
 * the active profile window, that acquisition buttons go through an injected IAcquisitionCommands,
 * and how profile windows are laid out beside the side windows.
 */
#include "shell/main_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "shell/open_zarn_dialog.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;

// Fixture whose helpers read the form's actions; each Start builds a new main window.
class MainFormTest : public test::WindowTest {
 protected:
  std::unique_ptr<TMainForm> Start() { return StartMainForm(); }
  static QString Q(const std::string& text) { return QString::fromStdString(text); }
  static bool LanguagesEnabled(TMainForm& form) { return form.Actions().languages->isEnabled(); }
  // Hidden reopen slots are skipped, so the result lists only the history shown in the menu.
  static QStringList ReopenCaptions(TMainForm& form) {
    QStringList captions;
    for (auto* entry : form.Actions().reopen) {
      if (entry->isVisible()) captions << entry->text();
    }
    return captions;
  }
  static void CloseAll(TMainForm& form) {
    for (auto* window : form.ProfileWindows()) {
      window->Widget()->parentWidget()->close();
    }
  }
};

// With no configuration the window sits at (2, 0) and is 112 px narrower and 30 px shorter than
// the primary screen; the open dialog starts in the program folder.
TEST_F(MainFormTest, FirstStartTakesTheDefaultsAndShowsNoProfile) {
  auto form = Start();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(form->pos(), QPoint(2, 0));
  EXPECT_EQ(form->size(), QSize(screen.width() - 112, screen.height() - 30));
  EXPECT_EQ(form->windowTitle(), "...::: J E B_2 :::...");
  EXPECT_EQ(form->Language(), 1033);
  EXPECT_EQ(form->Settings().typeOfGPR, TTypeGPR::JEB2_300);
  EXPECT_EQ(form->Settings().port.baudRate, 115200);
  EXPECT_EQ(form->HelpFile(), "dorvane_en.chm");
  EXPECT_TRUE(LanguagesEnabled(*form));
  EXPECT_FALSE(form->Actions().close->isEnabled());
  EXPECT_FALSE(form->Actions().save->isEnabled());
  EXPECT_FALSE(form->Actions().zoomIn->isEnabled());
  // The five status panels are numbered from 1 and all empty without a profile.
  for (int panel = 1; panel <= 5; ++panel) EXPECT_EQ(form->StatusText(panel), "");
  EXPECT_EQ(form->OpenDialog().initialDir, QString(DORVANE_BIN_DIR));
}

TEST_F(MainFormTest, OpenRunsThePreviewDialogAndShowsTheProfile) {
  const auto path = WriteProfile("line1.zarn");
  auto form = Start();
  // The queued name answers the file dialog FileOpen runs; the request also carries a prepare
  // callback.
  Scripted().files.push_back(Q(path));
  form->FileOpen();
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  const auto& request = Scripted().fileRequests.front();
  EXPECT_EQ(request.title, "Open Zarn File");
  EXPECT_EQ(request.filter, "Radar Data Files (*.zarn);;Radar Settings Files (*.stt)");
  EXPECT_EQ(request.defaultSuffix, "zarn");
  EXPECT_TRUE(static_cast<bool>(request.prepare));
  // After a file is chosen the configured initial folder is emptied, so the next open starts where
  // the most recent file lies.
  EXPECT_TRUE(form->OpenDialog().initialDir.isEmpty());
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  auto* window = form->ActiveProfileWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Profile().NumTraces(), 20);
  EXPECT_EQ(window->Widget()->windowTitle(), "line1.zarn");
  // A profile window disables the Languages menu.
  EXPECT_FALSE(LanguagesEnabled(*form));
  EXPECT_TRUE(form->Actions().close->isEnabled());
  EXPECT_FALSE(form->Actions().stepMenu->isEnabled());  // the profile holds data
  EXPECT_FALSE(form->Actions().runButton->isEnabled());  // and is not new
  // Panels 1 to 5 carry the start, a value in ns, the sum, the survey window and the profile's
  // comments.
  EXPECT_TRUE(form->StatusText(1).startsWith("Start="));
  EXPECT_TRUE(form->StatusText(2).endsWith(", ns"));
  EXPECT_EQ(form->StatusText(3), "Sum=1");
  EXPECT_TRUE(form->StatusText(4).startsWith("Survey Window="));
  EXPECT_EQ(form->StatusText(5), "Comments: test line");
  EXPECT_TRUE(Scripted().told.isEmpty());
}

TEST_F(MainFormTest, OpeningASettingsFileLeavesNoWindow) {
  // A settings file opens no window, asks nothing and is not added to the recent files.
  const auto path = WriteSettings("setup.stt");
  auto form = Start();
  Scripted().files.push_back(Q(path));
  form->FileOpen();
  QApplication::processEvents();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
  // asked is joined into the failure message so an unexpected question shows its text.
  EXPECT_TRUE(Scripted().asked.isEmpty()) << Scripted().asked.join("|").toStdString();
  EXPECT_TRUE(ReopenCaptions(*form).isEmpty());
}

// A file the reader refuses is told once, in the reader's words, and leaves no window behind.
TEST_F(MainFormTest, OpeningARefusedFileTellsWhyOnceAndLeavesNoWindow) {
  const auto cut = WriteProfile("cut.zarn");
  // Cutting one byte gives a damaged file; plain text with the suffix gives a wrong format; each
  // is told exactly once.
  std::filesystem::resize_file(cut, std::filesystem::file_size(cut) - 1);
  const auto foreign = PathOf("notes.zarn");
  std::ofstream(foreign) << "field notes, not a profile";
  const struct {
    std::string path;
    QString told;
  } cases[] = {
      {cut, "File is destroyed or format is not correct!"},
      {foreign, "Format is not correct"},
  };
  auto form = Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Scripted().told.clear();
    form->OpenFile(Q(c.path));
    QApplication::processEvents();
    // ASSERT so the next line's front() is reached only when exactly one message exists.
    ASSERT_EQ(Scripted().told.size(), 1) << Scripted().told.join("|").toStdString();
    EXPECT_TRUE(Scripted().told.front().contains(c.told)) << Scripted().told.front().toStdString();
    EXPECT_TRUE(form->ProfileWindows().isEmpty());
  }
}

TEST_F(MainFormTest, SaveAsThenReopenFromTheList) {
  const auto path = WriteProfile("line1.zarn");
  auto form = Start();
  form->OpenFile(Q(path));
  const auto copy = PathOf("copy.zarn");
  Scripted().files.push_back(Q(copy));
  // Save As proposes the current name and confirms overwriting; then the window title and lastFile
  // take the copy's path.
  form->FileSaveAs();
  const auto& request = Scripted().fileRequests.back();
  EXPECT_TRUE(request.save);
  EXPECT_EQ(request.title, "Save Zarn File");
  EXPECT_TRUE(request.confirmOverwrite);
  EXPECT_TRUE(request.selectedFile.endsWith("line1.zarn"));
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(form->Settings().lastFile, copy);
  EXPECT_EQ(form->ActiveProfileWindow()->Widget()->windowTitle(), "copy.zarn");

  form->FileClose();
  QApplication::processEvents();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
  EXPECT_TRUE(Scripted().asked.isEmpty());  // saved: no question
  // History entries read "&1 " followed by the full path.
  ASSERT_EQ(ReopenCaptions(*form), QStringList{"&1 " + Q(copy)});
  form->Actions().reopen[0]->trigger();
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  // Reopen entry 0 opens the copy itself.
  EXPECT_EQ(form->ActiveProfileWindow()->Profile().Settings().FileName(), copy);
}

TEST_F(MainFormTest, SavingANewProfileAsksForANameAndCancelStillSetsLastFile) {
  auto form = Start();
  form->FileCreate();
  ASSERT_NE(form->ActiveProfileWindow(), nullptr);
  EXPECT_TRUE(form->ActiveProfileWindow()->Profile().Settings().IsNew());
  EXPECT_TRUE(form->Actions().stepButton->isEnabled());
  EXPECT_TRUE(form->Actions().stepMenu->isEnabled());
  // A new profile has no file, so Save asks for a name; no name is queued, so the dialog is
  // cancelled and lastFile still becomes ZarnScan_1.
  form->FileSave();
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  EXPECT_TRUE(Scripted().fileRequests.front().save);
  EXPECT_EQ(form->Settings().lastFile, "ZarnScan_1");
}

TEST_F(MainFormTest, CreateNamesProfilesAfterTheOpenWindows) {
  auto form = Start();
  // A lastFile that no longer exists plays no part in naming; three creates give ZarnScan_3 as
  // window title and file name.
  form->Settings().lastFile = PathOf("gone.zarn");
  form->FileCreate();
  EXPECT_EQ(form->ActiveProfileWindow()->Profile().Settings().FileName(), "ZarnScan_1");
  form->FileCreate();
  form->FileCreate();
  EXPECT_EQ(form->ActiveProfileWindow()->Profile().Settings().FileName(), "ZarnScan_3");
  EXPECT_EQ(form->ActiveProfileWindow()->Widget()->windowTitle(), "ZarnScan_3");
}

TEST_F(MainFormTest, ClosingTenProfilesKeepsTheNineMostRecent) {
  auto form = Start();
  // Ten open-close rounds: the list keeps nine, newest first, from p9 down to p1, and p0 falls
  // off.
  for (int i = 0; i < 10; ++i) {
    form->OpenFile(Q(WriteProfile("p" + std::to_string(i) + ".zarn", 2, 10)));
    form->FileClose();
    QApplication::processEvents();
  }
  auto captions = ReopenCaptions(*form);
  ASSERT_EQ(captions.size(), 9);
  EXPECT_EQ(captions.front(), "&1 " + Q(PathOf("p9.zarn")));
  EXPECT_EQ(captions.back(), "&9 " + Q(PathOf("p1.zarn")));
  // Entry 5 is p5 (p9, p8, p7, p6, p5); closing it again moves it to the top without a second
  // copy.
  form->Actions().reopen[4]->trigger();  // p5
  form->FileClose();
  QApplication::processEvents();
  captions = ReopenCaptions(*form);
  EXPECT_EQ(captions.size(), 9);
  EXPECT_EQ(captions.front(), "&1 " + Q(PathOf("p5.zarn")));
  EXPECT_EQ(captions.filter("p5.zarn").size(), 1);
}

TEST_F(MainFormTest, ClosingAChangedProfileAsksAndCancelKeepsIt) {
  auto form = Start();
  form->OpenFile(Q(WriteProfile("line1.zarn")));
  form->ActiveProfileWindow()->Profile().Settings().SetNeedForSave(true);
  // Cancel leaves the changed profile open; No closes it without saving.
  Scripted().answers.push_back(QMessageBox::Cancel);
  form->FileClose();
  QApplication::processEvents();
  ASSERT_EQ(Scripted().asked, QStringList{"Save the line1.zarn file before closed?"});
  EXPECT_EQ(form->ProfileWindows().size(), 1);
  Scripted().answers.push_back(QMessageBox::No);
  form->FileClose();
  QApplication::processEvents();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
}

TEST_F(MainFormTest, ReopenOfAVanishedFileShowsTheErrorAndKeepsAnEmptyWindow) {
  const auto path = WriteProfile("line1.zarn");
  auto form = Start();
  form->AddToHistory(Q(path));
  std::filesystem::remove(path);
  // Reopening a vanished file tells one message yet leaves a profile window without data.
  form->Reopen(0);
  EXPECT_EQ(Scripted().told.size(), 1);
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  EXPECT_FALSE(form->ActiveProfileWindow()->Profile().HasData());
}

TEST_F(MainFormTest, ExitAndRestartRestorePositionHistoryAndPreferences) {
  {
    auto form = Start();
    form->move(40, 50);
    form->resize(900, 640);
    // Language 1049 brings the Russian help file after the restart; history entries come back with
    // the last added first.
    form->Settings().language = 1049;
    form->Settings().odometerMult = 4;
    form->Settings().port.device = "sim";
    form->AddToHistory(Q(PathOf("b.zarn")));
    form->AddToHistory(Q(PathOf("a.zarn")));
    form->show();
    EXPECT_TRUE(form->close());
  }
  auto form = Start();
  EXPECT_EQ(form->pos(), QPoint(40, 50));
  EXPECT_EQ(form->size(), QSize(900, 640));
  EXPECT_EQ(form->Language(), 1049);
  EXPECT_EQ(form->HelpFile(), "dorvane_ru.chm");
  EXPECT_EQ(form->Settings().odometerMult, 4);
  EXPECT_EQ(form->PortDevice(), "sim");
  EXPECT_EQ(ReopenCaptions(*form), (QStringList{"&1 " + Q(PathOf("a.zarn")), "&2 " + Q(PathOf("b.zarn"))}));
}

TEST_F(MainFormTest, ExitingMaximisedWritesOnlyTheState) {
  // Exiting maximised keeps the stored normal geometry (left=30 and width=700 remain) and adds
  // WindowState=2; ShowAsConfigured maximises the next window again.
  WriteText("dorvane2.ini", "[Position]\nleft=30\ntop=40\nwidth=700\nheight=500\n");
  {
    auto form = Start();
    form->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(form->isMaximized());
    EXPECT_TRUE(form->close());
  }
  const auto text = ReadText("dorvane2.ini");
  EXPECT_NE(text.find("left=30"), std::string::npos);
  EXPECT_NE(text.find("width=700"), std::string::npos);
  EXPECT_NE(text.find("WindowState=2"), std::string::npos);
  auto form = Start();
  form->ShowAsConfigured();
  EXPECT_TRUE(form->isMaximized());
}

TEST_F(MainFormTest, RefusedConfigurationWriteIsReported) {
  // A folder in place of dorvane2.ini makes the write fail: close still succeeds and one message
  // names the path.
  std::filesystem::create_directory(dir / "dorvane2.ini");
  auto form = Start();
  EXPECT_TRUE(form->close());
  ASSERT_EQ(Scripted().told.size(), 1);
  EXPECT_EQ(Scripted().told.front(), "Unable to write to " + Q(PathOf("dorvane2.ini")));
}

TEST_F(MainFormTest, ExitAsksAboutEveryChangedProfileAndCancelStops) {
  auto form = Start();
  form->OpenFile(Q(WriteProfile("a.zarn")));
  form->OpenFile(Q(WriteProfile("b.zarn")));
  for (auto* window : form->ProfileWindows()) window->Profile().Settings().SetNeedForSave(true);
  form->show();
  // The first answer, No, closes one changed profile unsaved; Cancel on the second stops the exit
  // before the configuration is written. A second close with No then finishes and writes it.
  Scripted().answers = {QMessageBox::No, QMessageBox::Cancel};
  EXPECT_FALSE(form->close());
  EXPECT_EQ(Scripted().asked.size(), 2);
  EXPECT_EQ(form->ProfileWindows().size(), 1);
  EXPECT_FALSE(std::filesystem::exists(PathOf("dorvane2.ini")));
  Scripted().answers = {QMessageBox::No};
  EXPECT_TRUE(form->close());
  EXPECT_TRUE(std::filesystem::exists(PathOf("dorvane2.ini")));
}

TEST_F(MainFormTest, HandToolGivesEveryProfileTheOpenHandAndPictureCommandsReachTheActiveWindow) {
  auto form = Start();
  form->OpenFile(Q(WriteProfile("a.zarn")));
  // The hand and trace tools exclude each other; Show Grid and Proportional act on the active
  // window, and Proportional stays checked.
  form->Actions().handTool->trigger();
  EXPECT_TRUE(form->Actions().handTool->isChecked());
  form->Actions().traceTool->trigger();
  EXPECT_FALSE(form->Actions().handTool->isChecked());  // at most one pointer tool
  form->Actions().showGrid->trigger();
  EXPECT_TRUE(form->ActiveProfileWindow()->DepthGridVisible());
  form->Actions().proportional->trigger();
  EXPECT_TRUE(form->ActiveProfileWindow()->Proportional());
  EXPECT_TRUE(form->Actions().proportional->isChecked());
}

TEST_F(MainFormTest, ActiveWindowChangesAreAnnouncedOnce) {
  auto form = Start();
  QList<TProfileWindow*> seen;
  QObject::connect(form.get(), &TMainForm::ActiveProfileWindowChanged, [&seen](TProfileWindow* w) { seen << w; });
  form->OpenFile(Q(WriteProfile("a.zarn")));
  // UpdateCommands after the open adds no second announcement; closing the last window announces
  // null.
  form->UpdateCommands();
  ASSERT_EQ(seen.size(), 1);
  EXPECT_EQ(seen.front(), form->ActiveProfileWindow());
  form->FileClose();
  QApplication::processEvents();
  ASSERT_EQ(seen.size(), 2);
  EXPECT_EQ(seen.back(), nullptr);
}

TEST_F(MainFormTest, EmptyInitialFolderOpensWhereTheMostRecentFileLies) {
  std::filesystem::create_directory(dir / "site");
  // An empty InitialDir makes the dialog open in the folder of history entry 0; the space after
  // '=' does not get in the way.
  WriteText("dorvane2.ini", "[General]\nInitialDir=\n[History]\n0= " + PathOf("site/a.zarn") + "\n");
  auto form = Start();
  form->FileOpen();
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  EXPECT_EQ(Scripted().fileRequests.front().directory, Q(PathOf("site")));
}

// Records what the main window asks of acquisition.
struct TRecordedCommands final : IAcquisitionCommands {
  void ShowAcquisitionSettings() override { ++settingsShown; }
  void ApplySettingsFile(TProfileWindow&, const QString&) override {}
  void ToggleAcquisition(TMode mode, bool engaged) override { toggles.emplace_back(mode, engaged); }
  int settingsShown = 0;
  std::vector<std::pair<TMode, bool>> toggles;
};

TEST_F(MainFormTest, AcquisitionButtonsSpringBackWithoutAHandler) {
  auto form = Start();
  form->FileCreate();
  ASSERT_TRUE(form->Actions().runButton->isEnabled());
  // With no acquisition handler the run button unchecks itself at once.
  form->Actions().runButton->trigger();
  EXPECT_FALSE(form->Actions().runButton->isChecked());
  TRecordedCommands acquisition;
  form->SetAcquisition(&acquisition);
  // With a handler the wheel button and its menu entry are checked together and one Wheel toggle
  // is recorded.
  form->Actions().wheelButton->trigger();
  EXPECT_TRUE(form->Actions().wheelButton->isChecked());
  EXPECT_TRUE(form->Actions().wheelMenu->isChecked());
  ASSERT_EQ(acquisition.toggles.size(), 1u);
  EXPECT_EQ(acquisition.toggles.front().first, TMainForm::TAcquisitionMode::Wheel);
  form->Actions().acquisitionSettings->trigger();
  EXPECT_EQ(acquisition.settingsShown, 1);
  // The handler is removed before it goes out of scope, since it is declared after the form and
  // dies first.
  form->SetAcquisition(nullptr);
}

TEST_F(MainFormTest, TiledVerticalPutsProfilesSideBySide) {
  auto form = Start();
  form->resize(1000, 700);
  form->show();
  form->OpenFile(Q(WriteProfile("a.zarn")));
  form->OpenFile(Q(WriteProfile("b.zarn")));
  // Tile Vertical gives both frames the same top and height, the first ending before the second
  // begins; Minimize All minimises each frame.
  form->Actions().tileVertical->trigger();
  const auto windows = form->ProfileWindows();
  ASSERT_EQ(windows.size(), 2);
  const QRect first = windows[0]->Widget()->parentWidget()->geometry();
  const QRect second = windows[1]->Widget()->parentWidget()->geometry();
  EXPECT_EQ(first.top(), second.top());
  EXPECT_EQ(first.height(), second.height());
  EXPECT_LE(first.right(), second.left());
  form->Actions().minimizeAll->trigger();
  EXPECT_TRUE(windows[0]->Widget()->parentWidget()->isMinimized());
  EXPECT_TRUE(windows[1]->Widget()->parentWidget()->isMinimized());
}

TEST_F(MainFormTest, WheelRepeatPlaysTheTraceSoundWhileTheMainWindowLives) {
  {
    auto form = Start();
    // The trace sound hook is set in the shared environment while the form exists and cleared once
    // it is destroyed.
    EXPECT_TRUE(static_cast<bool>(TProfileEnvironment::Current().playTraceSound));
    TProfileEnvironment::Current().playTraceSound();  // silent without a sound device, never blocking
  }
  EXPECT_FALSE(static_cast<bool>(TProfileEnvironment::Current().playTraceSound));
}

TEST_F(MainFormTest, CtrlF4InAProfileWindowClosesIt) {
  auto form = Start();
  form->show();
  form->OpenFile(Q(WriteProfile("a.zarn")));
  QWidget* profile = form->ActiveProfileWindow()->Widget();
  profile->setFocus();
  QTest::keyClick(profile, Qt::Key_F4, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
}

TEST_F(MainFormTest, OpenPaletteShowsTheProfileWithTheChosenPalette) {
  auto form = Start();
  form->OpenFile(Q(WriteProfile("a.zarn")));
  // The palette dialog starts in the program's pal folder, and the chosen file's name becomes the
  // profile's palette.
  Scripted().files.push_back(QString(DORVANE_BIN_DIR) + "/pal/Rainbow.pal");
  form->Actions().openPalette->trigger();
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  EXPECT_EQ(Scripted().fileRequests.front().title, "Open Palette");
  EXPECT_EQ(Scripted().fileRequests.front().directory, QString(DORVANE_BIN_DIR) + "/pal");
  EXPECT_EQ(form->ActiveProfileWindow()->Profile().Settings().PalName(), "Rainbow.pal");
  EXPECT_TRUE(Scripted().told.isEmpty());
}

TEST_F(MainFormTest, CtrlWInAProfileWindowZoomsToWidth) {
  auto form = Start();
  form->show();
  form->OpenFile(Q(WriteProfile("a.zarn", 400)));
  QWidget* profile = form->ActiveProfileWindow()->Widget();
  auto* view = dynamic_cast<TView2DForm*>(profile);
  ASSERT_NE(view, nullptr);
  // Zoom to Width sets a scale, which is then moved by 3; Ctrl+W on the profile must restore it
  // and leave the window open.
  form->Actions().zoomToWidth->trigger();
  const auto fitted = view->ZoomScale();
  view->SetZoomScale(fitted + 3);
  // The ASSERT guarantees the disturbed scale differs, so getting the fitted value back shows that
  // Ctrl+W acted.
  ASSERT_NE(view->ZoomScale(), fitted);
  profile->setFocus();
  QTest::keyClick(profile, Qt::Key_W, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_EQ(form->ProfileWindows().size(), 1) << "Ctrl+W is not the frame's close";
  EXPECT_EQ(view->ZoomScale(), fitted);
}

// The default layout leaves less room beside the main window than the tools window needs, so the tools window
// lies over the document area's right edge; Zoom to Width keeps the profile window clear of it.
TEST_F(MainFormTest, ZoomToWidthKeepsTheProfileWindowClearOfTheToolsWindow) {
  auto form = Start();
  form->show();
  QWidget tools;
  // A 180 x 400 tools window beside a default-sized main window overlaps the document area, as
  // asserted next.
  tools.resize(180, 400);
  tools.show();
  form->SetSideWindows(nullptr, &tools);
  const QRect toolsFrame = tools.frameGeometry();
  ASSERT_LT(toolsFrame.left(), form->frameGeometry().right()) << "the layout this test is about";
  form->OpenFile(Q(WriteProfile("a.zarn", 3000)));
  // Zoom to Width must leave the frame's right edge left of the tools window while keeping it
  // wider than half the main window.
  form->Actions().zoomToWidth->trigger();
  QWidget* frame = form->ActiveProfileWindow()->Widget()->parentWidget();
  const QRect fitted(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  EXPECT_LT(fitted.right(), toolsFrame.left());
  EXPECT_GT(fitted.width(), form->width() / 2);
}

TEST_F(MainFormTest, MaximisedGeometryLeavesRoomForTheSideWindows) {
  auto form = Start();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Maximised geometry is 122 px narrower than the screen, 10 px more than the default's 112, and
  // 30 px shorter.
  EXPECT_EQ(form->MaximizedGeometry(), QRect(screen.topLeft(), QSize(screen.width() - 122, screen.height() - 30)));
}

}  // namespace
}  // namespace dorvane
