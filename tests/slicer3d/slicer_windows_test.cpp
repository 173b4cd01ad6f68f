/*
 * Drives the 3D slicer's Qt windows as a user would: the main window with its stored place and
 * toolbar, the 3D project windows with their file tree, property table, depth slider and slice
 * image, and the file property dialog. The file dialogs and message boxes are replaced by scripted
 * ones. Tests queue the files a dialog should return before triggering an action, then read the
 * collected requests and the messages shown. Profiles are the fixture's graded lines, so slice
 * sizes and pixels can be checked exactly. The command-line slice tool is checked against the
 * window's image.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "base/ini_file.h"
#include "cli/command_slice.h"
#include "shell/open_zarn_dialog.h"
#include "slicer3d/d3_projects_form.h"
#include "slicer3d/depth_slice.h"
#include "slicer3d/file_property_form.h"
#include "slicer3d/site_fixture.h"
#include "slicer3d/slice_view.h"
#include "slicer3d/view_3d_form.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"
#include "ui/digit_edit.h"

namespace dorvane {
namespace {

using test::Graded;
using test::TLine;
using test::WriteLine;

QImage IconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

class SlicerWindows : public ::testing::Test {
 protected:
  // Scripted dialogs are installed before any window exists, so every file request and message in
  // a test goes to them.
  SlicerWindows() {
    TDialogs::Install(std::make_unique<TScriptedDialogs>());
    for (int k = 0; k < 3; ++k) files << QString::fromStdString(WriteLine(dir, "line" + std::to_string(k) + ".zarn", Graded(k)));
  }
  // One test switches the default locale to German; restoring C here keeps decimal points in later
  // tests.
  ~SlicerWindows() override { QLocale::setDefault(QLocale::c()); }

  TScriptedDialogs& Scripted() { return dynamic_cast<TScriptedDialogs&>(TDialogs::Current()); }
  std::unique_ptr<TD3ProjectsForm> MakeMain() {
    // The options' base path makes the configuration file slicer3d.ini in the test folder, away
    // from any real settings.
    return std::make_unique<TD3ProjectsForm>(TSlicerOptions{QString::fromStdString((dir / "slicer3d").string()), {}});
  }
  // A 3D window with the chosen files added through its toolbar button.
  TView3DForm& AddThroughToolbar(TD3ProjectsForm& main, const QStringList& chosen) {
    // The view pointer is taken before triggering, and the file list is queued first, because the
    // add action reads its answer from the scripted dialog while it runs.
    TView3DForm* view = main.CreateProject();
    Scripted().fileLists.push_back(chosen);
    main.AddAction->trigger();
    return *view;
  }

  std::filesystem::path dir = test::FreshTestDir();
  QStringList files;
};

TEST_F(SlicerWindows, FirstStartPlacesTheWindowAndWritesItsPlaceAtExit) {
  auto main = MakeMain();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(main->windowTitle(), "3D Slicer");
  // Without a stored place, the window is put at 2, 0, and the screen size less 112 by 30.
  EXPECT_EQ(main->geometry(), QRect(2, 0, screen.width() - 112, screen.height() - 30));
  EXPECT_EQ(main->ConfigurationPath(), QString::fromStdString((dir / "slicer3d.ini").string()));
  main->show();
  main->close();
  const TIniFile ini((dir / "slicer3d.ini").string());
  EXPECT_EQ(ini.ReadInteger("Position", "left", -1), 2);
  EXPECT_EQ(ini.ReadInteger("Position", "width", -1), screen.width() - 112);
  // The window closed from a normal state writes state 0 beside its place.
  EXPECT_EQ(ini.ReadInteger("Position", "WindowState", -1), 0);
}

TEST_F(SlicerWindows, ClosingMaximisedKeepsTheStoredPlace) {
  {
    TIniFile ini((dir / "slicer3d.ini").string());
    // A stored place with window state 2 is written before the main window is built, so the
    // constructor reads it.
    for (const auto& [key, value] : {std::pair{"left", 30}, {"top", 40}, {"width", 500}, {"height", 400}, {"WindowState", 2}})
      ini.WriteInteger("Position", key, value);
  }
  auto main = MakeMain();
  EXPECT_EQ(main->geometry().topLeft(), QPoint(30, 40));
  main->ShowAsConfigured();
  EXPECT_TRUE(main->isMaximized());
  main->close();
  const TIniFile ini((dir / "slicer3d.ini").string());
  // Closing while maximised writes back the stored normal place rather than the maximised
  // geometry.
  EXPECT_EQ(ini.ReadInteger("Position", "left", -1), 30);
  EXPECT_EQ(ini.ReadInteger("Position", "width", -1), 500);
  EXPECT_EQ(ini.ReadInteger("Position", "WindowState", -1), 2);
}

TEST_F(SlicerWindows, AddingProfilesShowsTheTreeTheSummaryAndTheSlice) {
  auto main = MakeMain();
  // The add action is hidden until a project window exists to add into.
  EXPECT_FALSE(main->AddAction->isVisible());
  TView3DForm& view = AddThroughToolbar(*main, files);
  EXPECT_TRUE(main->AddAction->isVisible());
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  EXPECT_EQ(Scripted().fileRequests.front().title, "Create 3D Project");
  EXPECT_EQ(Scripted().fileRequests.front().filter, "Radar Data Files (*.zarn);;Radar Settings Files (*.stt)");
  // The folder of the chosen files is remembered for the next file request.
  EXPECT_EQ(main->OpenZarnDialog().LastFolder(), QString::fromStdString(dir.string()));

  ASSERT_EQ(view.RootNode->childCount(), 3);
  EXPECT_EQ(view.RootNode->text(0), "3D Project");
  EXPECT_EQ(view.RootNode->child(1)->text(0), "line1.zarn");
  EXPECT_EQ(IconImage(view.RootNode->icon(0)), IconImage(ProjectNodeIcon(kNodeProject)));
  EXPECT_TRUE(view.TrackBar->isEnabled());
  // The slider runs over the 4 sample depths, 0 to 3.
  EXPECT_EQ(view.TrackBar->maximum(), 3);
  // With the root node current, the table shows the 5-row project summary.
  ASSERT_EQ(view.ValueListEditor->rowCount(), 5);
  EXPECT_EQ(view.ValueListEditor->item(1, 0)->text(), "LongTrace");
  EXPECT_EQ(view.ValueListEditor->item(1, 1)->text(), "4");
  // Three profiles 500 mm apart, each stretched to 10 rows at 50 mm steps, give 30 rows.
  EXPECT_EQ(view.Image321->Slice().size(), QSize(5, 30));  // 500 mm apart, 50 mm steps

  view.TrackBar->setValue(3);
  EXPECT_NEAR(qRed(view.Image321->Slice().pixel(2, 5)), 127 + 40 + 3, 2);  // middle of the first profile's rows
  // The main window's depth panel uses the same readout text as the project function at the
  // slider's depth.
  EXPECT_EQ(main->DepthPanel->text().toStdString(), DepthReadout(view.Project(), 3, '.').English());

  view.FilesTreeView->setCurrentItem(view.RootNode->child(2));
  // Selecting a profile node swaps in its 11 rows of file properties, the last being its Y
  // position: 500 mm × 2 = 1.000 m for the third file.
  ASSERT_EQ(view.ValueListEditor->rowCount(), 11);
  EXPECT_EQ(view.ValueListEditor->item(0, 1)->text(), "2");
  EXPECT_EQ(view.ValueListEditor->item(10, 0)->text(), "Shift in Y direction, m");
  EXPECT_EQ(view.ValueListEditor->item(10, 1)->text(), "1.000");
}

TEST_F(SlicerWindows, MismatchIsShownAndTheSliderDisabled) {
  TLine other = Graded(1);
  other.step = 25;
  const QString odd = QString::fromStdString(WriteLine(dir, "odd.zarn", other));
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, {files[0], odd});
  ASSERT_EQ(Scripted().told.size(), 1);
  // The message shown uses plain line breaks, unlike the project's own message text.
  EXPECT_EQ(Scripted().told.front(), "In the project does not match the values: \nstep of odometer!");
  EXPECT_FALSE(view.TrackBar->isEnabled());
  EXPECT_EQ(view.RootNode->childCount(), 2);
  EXPECT_EQ(IconImage(view.RootNode->icon(0)), IconImage(ProjectNodeIcon(kNodeProjectMismatch)));
  EXPECT_EQ(IconImage(view.RootNode->child(1)->icon(0)), IconImage(ProjectNodeIcon(kNodeMismatch)));
  // While any profile mismatches, no slice is drawn and the slider stays off.
  EXPECT_TRUE(view.Image321->Slice().isNull());

  // Removing the odd profile lets the rest be sliced.
  view.FilesTreeView->setCurrentItem(view.RootNode->child(1));
  view.RemoveAction->trigger();
  EXPECT_TRUE(view.TrackBar->isEnabled());
  // One profile alone gives 10 rows.
  EXPECT_EQ(view.Image321->Slice().size(), QSize(5, 10));
}

TEST_F(SlicerWindows, DamagedProfileIsReportedAndLeftOut) {
  const QString damaged = QString::fromStdString((dir / "damaged.zarn").string());
  std::ofstream(damaged.toStdString()) << "garbage";
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, {files[0], damaged, files[1]});
  // The damaged file is reported and left out, and the two good files still make a sliceable
  // project.
  EXPECT_GE(Scripted().told.size(), 1);
  EXPECT_EQ(view.RootNode->childCount(), 2);
  EXPECT_TRUE(view.TrackBar->isEnabled());
}

TEST_F(SlicerWindows, RemoveIsOfferedForProfileNodesOnly) {
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, files);
  // With the root node current, Remove does nothing.
  view.FilesTreeView->setCurrentItem(view.RootNode);
  view.RemoveAction->trigger();
  EXPECT_EQ(view.Project().ProfileCount(), 3);
  view.FilesTreeView->setCurrentItem(view.RootNode->child(0));
  view.RemoveAction->trigger();
  EXPECT_EQ(view.Project().ProfileCount(), 2);
  EXPECT_EQ(view.RootNode->child(0)->text(0), "line1.zarn");
  // Two profiles give 20 rows.
  EXPECT_EQ(view.Image321->Slice().size(), QSize(5, 20));
}

TEST_F(SlicerWindows, DistanceBetweenProfilesStretchesTheSlice) {
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, files);
  // The edit shows the distance in metres: 500 mm as 0.500.
  EXPECT_EQ(view.GetYShiftDigitEdit->text(), "0.500");
  view.GetYShiftDigitEdit->setText("0.25");
  // setText alone does not emit textEdited, which Qt sends only for user edits, so the signal is
  // emitted by hand to reach the form's handler.
  emit view.GetYShiftDigitEdit->textEdited("0.25");
  EXPECT_EQ(view.Project().YShift(), 250);
  // 250 mm at 50 mm steps gives 5 rows per profile, 15 in all.
  EXPECT_EQ(view.Image321->Slice().size(), QSize(5, 15));
}

TEST_F(SlicerWindows, DraggingANodeReordersTheProfiles) {
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, files);
  // This is the signal the tree sends when a node is dropped in a new place: from index 2 to index
  // 0.
  emit view.FilesTreeView->MoveRequested(2, 0);
  EXPECT_EQ(view.RootNode->child(0)->text(0), "line2.zarn");
  EXPECT_EQ(view.Project().VolumeImage().At(0, 0), 147);  // the moved profile is now the first row
}

TEST_F(SlicerWindows, PropertyPanelFoldsAndUnfolds) {
  auto main = MakeMain();
  TView3DForm* view = main->CreateProject();
  view->PanelButton->click();
  // Folding hides the panel completely, and unfolding restores 300 pixels; the button arrow shows
  // which way it will move.
  EXPECT_EQ(view->PropertyPanel->width(), 0);
  EXPECT_EQ(view->PanelButton->text(), ">");
  view->PanelButton->click();
  EXPECT_EQ(view->PropertyPanel->width(), 300);
  EXPECT_EQ(view->PanelButton->text(), "<");
}

TEST_F(SlicerWindows, FilePropertyMovesTheProfileAlongItsLine) {
  // A German default locale makes the form show and parse decimal commas.
  QLocale::setDefault(QLocale(QLocale::German));
  TLine line = Graded(0);
  line.step = 0;  // factor 1: 1250 mm move 1 column
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, {QString::fromStdString(WriteLine(dir, "flat.zarn", line))});
  std::vector<QString> shown;
  // The hook runs while the property form is shown. It enters a bad value, checks that Save
  // refuses it, then saves 1,250 and queues a reject so the dialog closes after the hook returns.
  main->onFilePropertyShown = [&](TFilePropertyForm& form) {
    const int last = form.ValueListEditor->rowCount() - 1;
    shown.push_back(form.ValueListEditor->item(last, 0)->text() + "=" + form.ValueListEditor->item(last, 1)->text());
    form.ValueListEditor->item(last, 1)->setText("abc");
    EXPECT_FALSE(form.Save());
    form.ValueListEditor->item(last, 1)->setText("1,250");
    EXPECT_TRUE(form.Save());
    QTimer::singleShot(0, &form, &QDialog::reject);
  };
  view.FilesTreeView->setCurrentItem(view.RootNode->child(0));
  view.ShowPropertyAction->trigger();
  ASSERT_EQ(shown.size(), 1u);
  // The last row is the X position, shown with a comma under the German locale.
  EXPECT_EQ(shown.front(), "Shift in X direction, m=0,000");
  // The refused value produced exactly one scripted message, with this wording.
  EXPECT_EQ(Scripted().told.front(), "'abc' is not a valid floating point value");
  EXPECT_EQ(view.Project().Profile(0).Settings().StartXShift(), 1250);
  // Trace 0 of profile 0 is index 127, now found in column 1.
  EXPECT_EQ(view.Project().VolumeImage().At(1, 0), 127);  // trace 0 now in column 1
}

TEST_F(SlicerWindows, F1OpensTheManualOfTheLanguageAtTheTopicOfEachWindow) {
  // The manual files are copied into the test folder, so the path the windows build can be
  // compared exactly.
  std::filesystem::copy(std::filesystem::path(DORVANE_BIN_DIR) / "help", dir / "help",
                        std::filesystem::copy_options::recursive);
  std::vector<QUrl> opened;
  TSlicerOptions options{QString::fromStdString((dir / "slicer3d").string()), {}};
  // The helpOpener records each URL instead of opening it; with language 1049, every topic goes to
  // the _ru manual.
  options.language = 1049;
  options.helpOpener = [&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  };
  const auto pressF1 = [](QWidget* widget) {
    // F1 is sent to the widget after its window is made active.
    QApplication::setActiveWindow(widget->window());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  };
  auto main = std::make_unique<TD3ProjectsForm>(options);
  main->show();
  pressF1(main.get());
  TView3DForm& view = AddThroughToolbar(*main, files);
  pressF1(view.FilesTreeView);
  main->onFilePropertyShown = [&](TFilePropertyForm& form) {
    // The F1 and reject are queued so they reach the property form once it is showing.
    QTimer::singleShot(0, &form, [&form, &pressF1] {
      pressF1(form.ValueListEditor);
      form.reject();
    });
  };
  view.FilesTreeView->setCurrentItem(view.RootNode->child(0));
  view.ShowPropertyAction->trigger();
  ASSERT_EQ(opened.size(), 3u);
  for (const QUrl& url : opened) EXPECT_EQ(url.toLocalFile().toStdString(), (dir / "help" / "dorvane_ru.html").string());
  // The main window, the file tree and the property form each ask for their own topic, in the
  // order pressed.
  EXPECT_EQ(opened[0].fragment(), "context-60");
  EXPECT_EQ(opened[1].fragment(), "context-61");
  EXPECT_EQ(opened[2].fragment(), "context-62");
  // No help request failed with a message.
  EXPECT_TRUE(Scripted().told.empty());
}

TEST_F(SlicerWindows, ZarnSliceDrawsTheSameImageAsTheWindow) {
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, files);
  // The CLI is given --sample 2 to match the slider.
  view.TrackBar->setValue(2);
  const std::string png = (dir / "slice.png").string();
  std::ostringstream out, err;
  // The CLI gets the same three files in the same order, with tools turned off.
  ASSERT_EQ(RunSlice({files[0].toStdString(), files[1].toStdString(), files[2].toStdString(), "--sample", "2", "-o", png,
                      "--no-tools"}, out, err), 0) << err.str();
  // Both images are converted to RGB32 so that only their pixels are compared.
  EXPECT_EQ(QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32),
            view.Image321->Slice().convertToFormat(QImage::Format_RGB32));
}

TEST_F(SlicerWindows, EmptyProjectShowsNoSliceAndNoDepth) {
  auto main = MakeMain();
  TView3DForm* view = main->CreateProject();
  EXPECT_FALSE(view->TrackBar->isEnabled());
  EXPECT_TRUE(view->Image321->Slice().isNull());
  EXPECT_TRUE(main->DepthPanel->text().isEmpty());
  // An empty file list stands for a cancelled dialog: nothing is added.
  Scripted().fileLists.push_back({});
  main->AddAction->trigger();  // cancelled
  EXPECT_EQ(view->RootNode->childCount(), 0);
}

TEST_F(SlicerWindows, ToolsComeFromThePluginsFolderWithoutTheSegYLibrary) {
  const auto plugins = dir / "plugins";
  std::filesystem::create_directories(plugins);
  const auto abs = std::filesystem::path(DORVANE_BIN_DIR) / "plugins" / "Abs.so";
  std::filesystem::copy_file(abs, plugins / "Abs.so");
  // The same library is copied under two names, and only the SegY name is skipped, so exactly one
  // tool is registered.
  std::filesystem::copy_file(abs, plugins / "SegY.so");
  auto main = MakeMain();
  ASSERT_EQ(main->Registry().Count(), 1);
  EXPECT_EQ(main->Registry().Tools().front().name, "Abs");
}

TEST_F(SlicerWindows, ClosingWhileProfilesLoadWaitsForTheBatch) {
  const auto plugins = dir / "plugins";
  std::filesystem::create_directories(plugins);
  std::filesystem::copy_file(std::filesystem::path(DORVANE_BIN_DIR) / "plugins" / "Abs.so", plugins / "Abs.so");
  auto main = MakeMain();
  {
    T2Dview profile;
    TProfileHost host(profile);
    TChainRunState state;
    TToolChain chain(profile, host, main->Registry(), state);
    chain.Append(main->Registry().CreateTool("Abs", &host));
    // The tool list is named after line1, so only that profile runs the Abs tool while the batch
    // loads.
    chain.SaveToolList((dir / "line1.tls").string());
  }
  TView3DForm* view = main->CreateProject();
  QMdiSubWindow* window = main->MdiArea->subWindowList().front();
  bool tried = false;
  // The close is queued on a zero timer, so it can only run while the add action is still
  // processing events, which the tried flag confirms.
  QTimer::singleShot(0, window, [&] {
    tried = true;
    window->close();
  });
  Scripted().fileLists.push_back(files);
  main->AddAction->trigger();
  EXPECT_TRUE(tried);  // the close came while the tools ran
  // The window refused to close mid-load and holds all three profiles.
  ASSERT_EQ(main->MdiArea->subWindowList().size(), 1);
  EXPECT_EQ(view->Project().ProfileCount(), 3);
  window->close();
  // Closed windows are deleted later, so deferred deletes are flushed before the list is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(main->MdiArea->subWindowList().isEmpty());
}

TEST_F(SlicerWindows, DepthFollowsTheActiveWindow) {
  auto main = MakeMain();
  main->show();
  TView3DForm& first = AddThroughToolbar(*main, files);
  first.TrackBar->setValue(3);
  const QString deep = main->DepthPanel->text();
  EXPECT_FALSE(deep.isEmpty());
  TView3DForm& second = AddThroughToolbar(*main, {files[0]});
  // A new window starts at depth 0, and the panel follows it at once.
  EXPECT_EQ(second.TrackBar->value(), 0);
  EXPECT_EQ(main->DepthPanel->text(), "Dept= 0.00 m");
  main->MdiArea->setActiveSubWindow(main->MdiArea->subWindowList().front());
  // Making the first window active again brings back its own depth text.
  EXPECT_EQ(main->DepthPanel->text(), deep);
}

TEST_F(SlicerWindows, OpenProjectLeavesTheWindowsAsTheyWere) {
  auto main = MakeMain();
  TView3DForm& view = AddThroughToolbar(*main, files);
  // A single profile file is chosen for Open; the window count and profiles must stay as they
  // were.
  Scripted().files.push_back(files[0]);
  main->OpenAction->trigger();
  EXPECT_EQ(main->MdiArea->subWindowList().size(), 1);
  EXPECT_EQ(view.Project().ProfileCount(), 3);
  EXPECT_EQ(Scripted().fileRequests.back().title, "Open 3D Project");
}

TEST_F(SlicerWindows, MinimizeAllAndTilesArrangeTheWindows) {
  auto main = MakeMain();
  main->show();
  main->CreateProject();
  main->CreateProject();
  // MinimizeAll acts on every sub-window.
  main->MinimizeAll();
  for (QMdiSubWindow* window : main->MdiArea->subWindowList()) EXPECT_TRUE(window->isMinimized());
  main->TileVertical();
  const auto windows = main->MdiArea->subWindowList();
  // Tiling vertically puts the two windows side by side at the same top edge.
  EXPECT_EQ(windows[0]->geometry().top(), windows[1]->geometry().top());
  EXPECT_LT(windows[0]->geometry().left(), windows[1]->geometry().left());
}

}  // namespace
}  // namespace dorvane
