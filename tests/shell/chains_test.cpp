// Tool chains in the main window with the delivered plug-ins: adding, switching, saving and reading them back,
// stencils, the close question and the geometry the Depthgain dialog aligns itself with.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QComboBox>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>

#include "base/ini_file.h"
#include "shell/main_form.h"
#include "tools/list_of_tools.h"
#include "tools/tool_chain.h"
#include "tools/tools_form.h"
#include "window_test_support.h"

namespace dorvane {
namespace {

using test::Scripted;

// Presses the default button of the next tool dialog as soon as it is up; the chain processes events before
// the dialog opens, so the press waits for it.
void PressDefaultOfNextDialog(std::function<void(QDialog&)> before = {}) {
  // The timer belongs to qApp, not to this function, so it keeps polling after the function
  // returns and deletes itself once it has fired on a dialog; a zero interval makes it fire on
  // each pass of the event loop, including the loop a modal dialog runs while it is open.
  auto* timer = new QTimer(qApp);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, before] {
    // Only a visible modal QDialog counts; until one is up, each tick returns and polling goes on.
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    // The timer is stopped and scheduled for deletion before anything is clicked, so a click that
    // closes the dialog cannot trigger a second press; deleteLater keeps the timer alive until
    // this lambda has returned.
    timer->stop();
    timer->deleteLater();
    // `before` sees the dialog while it is still open, so it can read state that only holds during
    // the dialog, such as the main window's dialog count.
    if (before) before(*dialog);
    // Only the first default button found is clicked; if there is none the dialog stays open, and
    // with the timer stopped nothing presses it later.
    for (auto* button : dialog->findChildren<QPushButton*>()) {
      if (button->isDefault()) {
        button->click();
        return;
      }
    }
  });
  timer->start();
}

// Each test gets a fresh main window, sized 1200 by 900, and a tools window that reads stencils
// from the fixture's `stencils` folder; the splash texts reported while the main window is built
// are kept for the registration test.
class ChainsTest : public test::WindowTest {
 protected:
  ChainsTest() {
    TMainFormOptions options = MainFormOptions();
    // The callback is set in the options before TMainForm is constructed, so the "Initialisation:
    // " messages emitted while the plug-ins load end up in splashTexts.
    options.reportInitialisation = [this](const QString& text) { splashTexts << text; };
    form = std::make_unique<TMainForm>(options);
    // The tools window is built after the main form because it takes the tool registry that the
    // form filled.
    tools = std::make_unique<TToolsForm>(form->ToolRegistry(), PathOf("stencils"));
    // The tools form is given only the folder's path; the folder itself must exist before the
    // tests save stencils into it.
    std::filesystem::create_directories(dir / "stencils");
    form->SetToolsWindow(*tools);
    EXPECT_FALSE(tools->isVisible());  // it comes up with the main window
    form->resize(1200, 900);
    // Showing the main window as configured also brings up the tools window, as the check above
    // relies on; the Tools-command test depends on it starting visible.
    form->ShowAsConfigured();
  }
  // Every profile's need-for-save flag is cleared and No answers are queued, so the tools
  // questions still raised for changed chains during teardown neither block nor write files.
  ~ChainsTest() override {
    for (auto* window : form->ProfileWindows()) window->Profile().Settings().SetNeedForSave(false);
    Scripted().answers = {QMessageBox::No, QMessageBox::No, QMessageBox::No, QMessageBox::No};
    tools.reset();
    form.reset();
  }

  // The reference is to the window OpenFile left active; tests keep it across later opens, and it
  // is valid only until that window closes.
  TProfileWindow& Open(const std::string& path) {
    form->OpenFile(QString::fromStdString(path));
    return *form->ActiveProfileWindow();
  }
  // Profile windows in these tests show radargrams, so the widget is cast to the 2-D view to reach
  // its image, zoom and geometry.
  static TView2DForm& View(TProfileWindow& window) { return *dynamic_cast<TView2DForm*>(window.Widget()); }
  // The tools form asks chooseTool for the name instead of showing a picker; the press is armed
  // before AddClicked because the tool's dialog opens inside that call.
  void AddTool(const QString& name) {
    tools->chooseTool = [name] { return name; };
    PressDefaultOfNextDialog();
    tools->AddClicked();
  }
  // Lowest working sample (ExDat, not the raw data). Its sign tells whether Abs is in effect:
  // below zero for the written profile, zero or more once Abs has run. The profile must be
  // non-empty, because min_element returns end on an empty range.
  static TSample Smallest(TProfileWindow& window) {
    const auto& samples = window.Profile().ExDat();
    return *std::min_element(samples.begin(), samples.end());
  }
  // Processing events after FileClose lets the work the close leaves to the event loop finish, so
  // the window list and the tools window's chain are settled before the checks that follow.
  void CloseActive() {
    form->FileClose();
    QApplication::processEvents();
  }

  QStringList splashTexts;
  std::unique_ptr<TMainForm> form;
  std::unique_ptr<TToolsForm> tools;
};

// Five tools must register, each with non-empty English and Russian descriptions that differ from
// each other, and each plug-in file must appear in an "Initialisation: " splash message.
TEST_F(ChainsTest, TheFiveToolsAreRegisteredWithBothDescriptionsAndReportedOnTheSplash) {
  const TListOfTools& registry = form->ToolRegistry();
  std::vector<std::string> names;
  for (const TDscrTool& tool : registry.Tools()) {
    names.push_back(tool.name);
    EXPECT_FALSE(tool.descriptionEn.empty()) << tool.name;
    EXPECT_FALSE(tool.descriptionRu.empty()) << tool.name;
    EXPECT_NE(tool.descriptionEn, tool.descriptionRu) << tool.name;
  }
  EXPECT_EQ(names.size(), 5u);
  for (const char* file : {"Abs.so", "Comparator.so", "Depthgain.so", "Likener.so", "Quibo.so"})
    EXPECT_TRUE(splashTexts.contains(QString("Initialisation: ") + file)) << file;
  // The four converters (DZT, DT1, RD3, SEG-Y) register as import/export plug-ins, not as tools.
  EXPECT_EQ(registry.ExImCount(), 4);
}

TEST_F(ChainsTest, AbsChangesTheRadargramAndTheChainComesBackAfterSaveAndReopen) {
  const std::string path = WriteProfile("line.zarn");
  TProfileWindow& window = Open(path);
  ASSERT_EQ(tools->Chain(), &window.Tools());
  // A snapshot of the index image before any tool runs; it is compared after Abs is added and
  // again after Abs is switched off and on.
  const std::vector<std::uint8_t> before = View(window).Radargram().IndexImage().pixels;
  // The written profile must contain negative samples, otherwise Abs would change nothing and the
  // checks below would prove nothing.
  ASSERT_LT(Smallest(window), 0);

  AddTool("Abs");
  ASSERT_EQ(window.Tools().Count(), 1);
  EXPECT_EQ(window.Tools().Entry(0).text, "Abs");
  EXPECT_EQ(tools->Tree()->topLevelItemCount(), 1);
  EXPECT_GE(Smallest(window), 0);
  EXPECT_NE(View(window).Radargram().IndexImage().pixels, before);
  EXPECT_TRUE(window.Tools().ToolsModified());

  // Executing off gives the raw picture back, on the rectified one.
  window.Tools().SetCurrentIndex(0);
  // ExecutingClicked toggles the current entry, which SetCurrentIndex(0) selected just before:
  // stopped restores the unprocessed samples and picture, and executing brings the rectified ones
  // back.
  tools->ExecutingClicked();
  EXPECT_EQ(window.Tools().Entry(0).icon, kIconStopped);
  EXPECT_LT(Smallest(window), 0);
  EXPECT_EQ(View(window).Radargram().IndexImage().pixels, before);
  tools->ExecutingClicked();
  EXPECT_EQ(window.Tools().Entry(0).icon, kIconExecuting);
  EXPECT_GE(Smallest(window), 0);

  // Saving writes the chain to line.tls beside the profile and clears ToolsModified, which is why
  // the close that follows asks nothing.
  form->FileSave();
  EXPECT_TRUE(std::filesystem::exists(dir / "line.tls"));
  EXPECT_FALSE(window.Tools().ToolsModified());
  CloseActive();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
  EXPECT_TRUE(Scripted().asked.isEmpty());
  // Once no profile window is left, the tools window holds no chain.
  EXPECT_EQ(tools->Chain(), nullptr);

  // Reopening reads line.tls back: a single executing Abs, not modified, and already applied to
  // the samples.
  TProfileWindow& again = Open(path);
  ASSERT_EQ(again.Tools().Count(), 1);
  EXPECT_EQ(again.Tools().Entry(0).text, "Abs");
  EXPECT_EQ(again.Tools().Entry(0).icon, kIconExecuting);
  EXPECT_FALSE(again.Tools().ToolsModified());
  EXPECT_GE(Smallest(again), 0);
  EXPECT_EQ(tools->Tree()->topLevelItemCount(), 1);
}

// While runButton is checked, RunChain leaves the samples and the picture raw even though Abs is
// in the chain; after it is unchecked, running again applies Abs.
TEST_F(ChainsTest, WhileRunningAcquisitionTheRawSamplesAreDrawn) {
  TProfileWindow& window = Open(WriteProfile("run.zarn"));
  const std::vector<std::uint8_t> raw = View(window).Radargram().IndexImage().pixels;
  AddTool("Abs");
  form->Actions().runButton->setChecked(true);
  window.Tools().RunChain(0);
  EXPECT_LT(Smallest(window), 0);
  EXPECT_EQ(View(window).Radargram().IndexImage().pixels, raw);
  form->Actions().runButton->setChecked(false);
  window.Tools().RunChain(0);
  EXPECT_GE(Smallest(window), 0);
}

TEST_F(ChainsTest, ADamagedToolListIsToldAndTheProfileStillOpens) {
  const std::string path = WriteProfile("cut.zarn");
  Open(path);
  AddTool("Abs");
  AddTool("Abs");
  form->FileSave();
  CloseActive();
  // Two Abs entries are saved, then the last three bytes of cut.tls are cut off, which damages
  // only the second block; reading the file back tells the user once, keeps the complete first
  // entry and counts the list as unmodified.
  const auto size = std::filesystem::file_size(dir / "cut.tls");
  std::filesystem::resize_file(dir / "cut.tls", size - 3);
  TProfileWindow& window = Open(path);
  ASSERT_EQ(Scripted().told.size(), 1);
  EXPECT_EQ(window.Tools().Count(), 1);  // the whole first block stays
  EXPECT_FALSE(window.Tools().ToolsModified());
  EXPECT_GE(Smallest(window), 0);
}

TEST_F(ChainsTest, ReorderAndRemoveRunTheChainAgain) {
  TProfileWindow& window = Open(WriteProfile("order.zarn"));
  AddTool("Abs");
  AddTool("Depthgain");
  ASSERT_EQ(window.Tools().Count(), 2);
  // Reorder(1, 0) moves the second entry to the front: Abs, Depthgain becomes Depthgain, Abs.
  tools->Reorder(1, 0);
  EXPECT_EQ(window.Tools().Entry(0).text, "Depthgain");
  EXPECT_EQ(window.Tools().Entry(1).text, "Abs");
  // The reorder runs the chain again, so the samples still show Abs in effect.
  EXPECT_GE(Smallest(window), 0);
  // Item 1 is now Abs, so removing it leaves Depthgain alone.
  tools->Tree()->setCurrentItem(tools->Tree()->topLevelItem(1));
  tools->RemoveClicked();
  ASSERT_EQ(window.Tools().Count(), 1);
  EXPECT_EQ(window.Tools().Entry(0).text, "Depthgain");
}

TEST_F(ChainsTest, AStencilCarriesTheChainToAnotherProfileAndKeepsTheToolsQuestion) {
  TProfileWindow& first = Open(WriteProfile("first.zarn"));
  AddTool("Abs");
  // The palette name is set so that the check on the second profile shows the stencil carries
  // display settings as well as tools.
  first.Profile().Settings().SetPalName("Rainbow.pal");
  // The scripted dialogs answer the save-file question with this path.
  Scripted().files = {QString::fromStdString(PathOf("stencils/rectify.stcl"))};
  tools->SaveSetClicked();
  ASSERT_TRUE(std::filesystem::exists(dir / "stencils" / "rectify.stcl"));
  // The stencil is not the profile's tool list: closing still asks.
  EXPECT_TRUE(first.Tools().ToolsModified());

  TProfileWindow& second = Open(WriteProfile("second.zarn"));
  ASSERT_EQ(tools->Chain(), &second.Tools());
  // Entry 0 of the stencil box is not a stencil (Listed also starts at 1), so a stencil that is
  // found must sit above 0.
  const int position = tools->StencilBox()->findText("rectify.stcl");
  ASSERT_GT(position, 0);
  // Applying the stencil replaces the second profile's chain, runs it, takes over the palette and
  // marks the list modified, so FileSave writes second.tls.
  tools->StencilChosen(position);
  ASSERT_EQ(second.Tools().Count(), 1);
  EXPECT_GE(Smallest(second), 0);
  EXPECT_EQ(second.Profile().Settings().PalName(), "Rainbow.pal");
  EXPECT_NE(View(second).Radargram().Palette(), MakeDefaultPalette());
  EXPECT_TRUE(second.Tools().ToolsModified());
  form->FileSave();
  EXPECT_TRUE(std::filesystem::exists(dir / "second.tls"));
}

// The tools window of an installed program, whose plugins folder (`shared`) may not be writable, with the
// user's own stencil folder beside it.
class StencilFoldersTest : public ChainsTest {
 protected:
  // The fixture's tools window is replaced by one that lists `shared` together with the user
  // folder dir/data/dorvane/stencils; the new form is attached to the main form before the move
  // releases the old one.
  void UseFolders(const std::filesystem::path& shared) {
    user = dir / "data" / "dorvane" / "stencils";
    auto replaced = std::make_unique<TToolsForm>(form->ToolRegistry(), TStencilFolders(shared.string(), user.string()));
    form->SetToolsWindow(*replaced);
    tools = std::move(replaced);
  }
  void SaveSet(const std::filesystem::path& path) {
    // Each save consumes the next scripted file path; fileRequests records the folder the save
    // dialog was opened in.
    Scripted().files = {QString::fromStdString(path.string())};
    tools->SaveSetClicked();
  }
  // Stencil names in box order, skipping entry 0.
  QStringList Listed() const {
    QStringList names;
    for (int i = 1; i < tools->StencilBox()->count(); ++i) names << tools->StencilBox()->itemText(i);
    return names;
  }
  // A missing name fails the test, but ASSERT in a void helper only returns from the helper, so
  // the calling test goes on.
  void Apply(const QString& name) {
    const int position = tools->StencilBox()->findText(name);
    ASSERT_GT(position, 0) << name.toStdString();
    tools->StencilChosen(position);
  }

  std::filesystem::path user;
};

TEST_F(StencilFoldersTest, AnInstalledProgramSavesStencilsInTheUsersFolderAndAppliesThem) {
  // A plugins folder nobody can write, root included: its path runs through a regular file.
  WriteText("installed", "a file, not a folder");
  // Because `installed` is a regular file, the shared plugins path can be neither created nor
  // written, and the save dialog starts in the user folder instead.
  UseFolders(dir / "installed" / "plugins");
  TProfileWindow& first = Open(WriteProfile("first.zarn"));
  AddTool("Abs");
  Scripted().fileRequests.clear();
  SaveSet(user / "rectify.stcl");
  ASSERT_EQ(Scripted().fileRequests.size(), 1u);
  // The dialog's starting folder is the user folder, not the unwritable shared one.
  EXPECT_EQ(Scripted().fileRequests.front().directory.toStdString(), user.string());
  EXPECT_TRUE(Scripted().told.empty());
  EXPECT_TRUE(std::filesystem::exists(user / "rectify.stcl"));
  EXPECT_EQ(Listed(), QStringList{"rectify.stcl"});
  EXPECT_TRUE(first.Tools().ToolsModified());

  TProfileWindow& second = Open(WriteProfile("second.zarn"));
  Apply("rectify.stcl");
  EXPECT_EQ(second.Tools().Count(), 1);
  EXPECT_GE(Smallest(second), 0);
}

// Here the shared folder exists and is writable, so the first save dialog starts there; each save
// still goes to whatever path the script gives.
TEST_F(StencilFoldersTest, BothFoldersAreListedAndTheUsersStencilHidesASharedOneOfTheSameName) {
  const std::filesystem::path shared = dir / "plugins";
  std::filesystem::create_directories(shared);
  UseFolders(shared);
  Open(WriteProfile("first.zarn"));
  AddTool("Abs");
  Scripted().fileRequests.clear();
  SaveSet(shared / "common.stcl");
  EXPECT_EQ(Scripted().fileRequests.front().directory.toStdString(), shared.string());  // writable: shared
  SaveSet(shared / "same.stcl");
  // A second Abs makes the user's same.stcl a two-tool chain, unlike the one-tool same.stcl in the
  // shared folder.
  AddTool("Abs");
  std::filesystem::create_directories(user);
  SaveSet(user / "same.stcl");
  SaveSet(user / "mine.stcl");
  // The names from both folders are merged and sorted, with each name listed once, so same.stcl
  // appears a single time.
  EXPECT_EQ(Listed(), (QStringList{"common.stcl", "mine.stcl", "same.stcl"}));

  TProfileWindow& second = Open(WriteProfile("second.zarn"));
  Apply("same.stcl");
  EXPECT_EQ(second.Tools().Count(), 2);  // the user's, not the shared one of a single tool
  // common.stcl exists only in the shared folder, so its single tool replaces the two-tool chain.
  Apply("common.stcl");
  EXPECT_EQ(second.Tools().Count(), 1);
}

// Saving to the unwritable path produces one message that contains that path, and nothing is added
// to the box.
TEST_F(StencilFoldersTest, AStencilThatCannotBeWrittenIsToldAndNotListed) {
  WriteText("installed", "a file, not a folder");
  UseFolders(dir / "installed" / "plugins");
  Open(WriteProfile("first.zarn"));
  AddTool("Abs");
  const std::filesystem::path refused = dir / "installed" / "plugins" / "rectify.stcl";
  SaveSet(refused);
  ASSERT_EQ(Scripted().told.size(), 1u);
  EXPECT_NE(Scripted().told.front().toStdString().find(refused.string()), std::string::npos)
      << Scripted().told.front().toStdString();
  EXPECT_TRUE(Listed().isEmpty());
}

// A Cancel answer keeps the window and its chain and writes no ask.tls; a Yes answer saves the
// tools and then closes the window.
TEST_F(ChainsTest, ChangedToolsAreAskedForWhenTheWindowCloses) {
  TProfileWindow& window = Open(WriteProfile("ask.zarn"));
  AddTool("Abs");
  Scripted().answers = {QMessageBox::Cancel};
  CloseActive();
  ASSERT_EQ(Scripted().asked, QStringList{"Save tools for the ask.zarn file before closed?"});
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  EXPECT_EQ(tools->Chain(), &window.Tools());
  EXPECT_FALSE(std::filesystem::exists(dir / "ask.tls"));
  Scripted().answers = {QMessageBox::Yes};
  CloseActive();
  EXPECT_TRUE(form->ProfileWindows().isEmpty());
  EXPECT_TRUE(std::filesystem::exists(dir / "ask.tls"));
  EXPECT_EQ(tools->Chain(), nullptr);
}

// Brightness, contrast and palette name are stored with the tool list: changing them alone marks
// the tools modified, and FileSave followed by a reopen restores all three.
TEST_F(ChainsTest, BrightnessContrastAndPaletteTravelWithTheToolList) {
  const std::string path = WriteProfile("bright.zarn");
  TProfileWindow& window = Open(path);
  window.Profile().SetBrightness(25);
  window.Profile().SetContrast(180);
  window.Profile().Settings().SetPalName("Rainbow.pal");
  EXPECT_TRUE(window.Tools().ToolsModified());
  form->FileSave();
  CloseActive();
  TProfileWindow& again = Open(path);
  EXPECT_EQ(again.Profile().Brightness(), 25);
  EXPECT_EQ(again.Profile().Contrast(), 180);
  EXPECT_EQ(again.Profile().Settings().PalName(), "Rainbow.pal");
  EXPECT_NE(View(again).Radargram().Palette(), MakeDefaultPalette());
}

// FileCreate starts the new profile with the chain saved for the settings' lastFile, here the
// tools of last.zarn.
TEST_F(ChainsTest, CreateTakesTheToolsOfTheLastFile) {
  const std::string path = WriteProfile("last.zarn");
  Open(path);
  AddTool("Abs");
  form->FileSave();
  CloseActive();
  // Closing the profile records it as lastFile, and that file's chain is the one copied into the
  // created profile.
  ASSERT_EQ(form->Settings().lastFile, path);
  form->FileCreate();
  TProfileWindow* created = form->ActiveProfileWindow();
  ASSERT_NE(created, nullptr);
  ASSERT_EQ(created->Tools().Count(), 1);
  EXPECT_EQ(created->Tools().Entry(0).text, "Abs");
  EXPECT_EQ(tools->Chain(), &created->Tools());
}

// 40 traces of 1500 samples give a profile taller than the workspace, so fitting to height has to
// shrink it.
TEST_F(ChainsTest, TheWindowGivesToolsItsGeometryAndFitsToHeightOnRequest) {
  TProfileWindow& window = Open(WriteProfile("tall.zarn", 40, 1500));
  TView2DForm& view = View(window);
  plugin::IHostProfile& host = window.Tools().Host();
  // The host interface the plug-ins see reports the view's plot-area top, zoom and client
  // rectangle in screen coordinates.
  EXPECT_EQ(host.PlotAreaTop(), TView2DForm::kTopMargin);
  EXPECT_EQ(host.VerticalZoomPerMille(), view.ZoomScale());
  const plugin::TRect32 client = host.ClientScreenRect();
  EXPECT_EQ(QPoint(client.left, client.top), view.mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(client.bottom - client.top, view.height());

  auto* frame = view.parentWidget();
  frame->move(frame->x(), 50);
  // MoveWindowToScreenTop moves the view's parent frame to y 0 within its area.
  host.MoveWindowToScreenTop();
  EXPECT_EQ(frame->y(), 0);
  host.FitToHeight();  // message 1426
  EXPECT_EQ(frame->height(), form->Workspace(&view).height() - 4);
  EXPECT_EQ(host.VerticalZoomPerMille(), view.ZoomScale());
  EXPECT_GT(view.ZoomScale(), 1000);  // 1500 samples shrunk into the room
  // After fitting, the displayed image is no taller than the plot area.
  EXPECT_LE(view.Radargram().DisplayImage().height, view.PlotAreaSize().height());
}

// The language the host reports to tools and the tools window's language both follow the main
// window: 1033 at start, 1049 after the russian action.
TEST_F(ChainsTest, ToolsSpeakTheMainWindowsLanguage) {
  TProfileWindow& window = Open(WriteProfile("lang.zarn"));
  EXPECT_EQ(window.Tools().Host().Language(), 1033);
  EXPECT_EQ(tools->language(), 1033);
  form->Actions().russian->trigger();
  EXPECT_EQ(window.Tools().Host().Language(), 1049);
  EXPECT_EQ(tools->language(), 1049);
}

// OpenToolDialogs is read inside the dialog through the `before` hook: it is 1 while the Depthgain
// dialog is open and back to 0 once the dialog has closed.
TEST_F(ChainsTest, OpenToolDialogsAreCountedByTheMainWindow) {
  Open(WriteProfile("count.zarn"));
  int seen = -1;
  tools->chooseTool = [] { return QString("Depthgain"); };
  PressDefaultOfNextDialog([this, &seen](QDialog&) { seen = form->OpenToolDialogs; });
  tools->AddClicked();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(form->OpenToolDialogs, 0);
}

// A small 30-trace, 200-sample profile keeps the five-tool chain fast; the tools are added in
// registry order.
TEST_F(ChainsTest, AllFiveToolsRunInOneChainAndComeBackFromTheToolList) {
  const std::string path = WriteProfile("five.zarn", 30, 200);
  TProfileWindow& window = Open(path);
  const TListOfTools& registry = form->ToolRegistry();
  for (const TDscrTool& tool : registry.Tools()) AddTool(QString::fromStdString(tool.name));
  ASSERT_EQ(window.Tools().Count(), 5);
  const std::vector<TSample> processed = window.Profile().ExDat();
  // The chain must change the data, otherwise the comparison after reloading would prove nothing.
  EXPECT_NE(processed, std::vector<TSample>(window.Profile().RawData().begin(), window.Profile().RawData().end()));
  form->FileSave();
  CloseActive();
  ASSERT_TRUE(form->ProfileWindows().isEmpty());

  TProfileWindow& again = Open(path);
  ASSERT_EQ(again.Tools().Count(), 5);
  for (int i = 0; i < 5; ++i) {
    // The reloaded entries keep registry order, each has a loaded tool, and running them
    // reproduces the same processed samples.
    EXPECT_EQ(again.Tools().Entry(i).text, registry.Tools()[static_cast<std::size_t>(i)].name);
    EXPECT_NE(again.Tools().Tool(i), nullptr);
  }
  EXPECT_EQ(again.Profile().ExDat(), processed);
}

// Opening b.zarn makes its empty chain current; activating the a.zarn subwindow switches the tools
// window back to its one-entry chain.
TEST_F(ChainsTest, TheToolsWindowFollowsTheActiveProfileWindow) {
  TProfileWindow& first = Open(WriteProfile("a.zarn"));
  AddTool("Abs");
  TProfileWindow& second = Open(WriteProfile("b.zarn"));
  EXPECT_EQ(tools->Chain(), &second.Tools());
  EXPECT_EQ(tools->Tree()->topLevelItemCount(), 0);
  // The view's parent is its QMdiSubWindow, whose parent is the area's viewport, whose parent is
  // the QMdiArea.
  auto* area = first.Widget()->parentWidget()->parentWidget()->parentWidget();
  qobject_cast<QMdiArea*>(area)->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first.Widget()->parentWidget()));
  EXPECT_EQ(tools->Chain(), &first.Tools());
  EXPECT_EQ(tools->Tree()->topLevelItemCount(), 1);
}

// The Tools action starts checked because the window starts visible; triggering the action toggles
// visibility, and closing the tools window unchecks the action.
TEST_F(ChainsTest, TheToolsCommandTogglesTheWindowAndTheConfigurationKeepsIt) {
  QAction* command = form->Actions().tools;
  ASSERT_TRUE(command->isChecked());
  EXPECT_TRUE(tools->isVisible());
  command->trigger();
  EXPECT_FALSE(tools->isVisible());
  command->trigger();
  EXPECT_TRUE(tools->isVisible());
  tools->close();
  EXPECT_FALSE(command->isChecked());
  tools->move(300, 40);
  // Closing the main form writes dorvane2.ini; reading Visible with a default of true shows that
  // false was actually stored, and left matches the moved window.
  form->close();
  TIniFile ini(PathOf("dorvane2.ini"));
  EXPECT_FALSE(ini.ReadBool("ToolsPosition", "Visible", true));
  EXPECT_EQ(ini.ReadInteger("ToolsPosition", "left", -1), tools->x());
}

// Calls `action` once, from the events that the running tool of `window` lets run.
void WhileTheFirstToolRuns(TProfileWindow& window, std::function<void()> action) {
  // This uses the same self-deleting zero-interval polling as PressDefaultOfNextDialog, but waits
  // until entry 0 shows kIconRunning, which can only be seen from events the tool lets run in the
  // middle of a run. `window` is captured by reference and must outlive the run.
  auto* timer = new QTimer(qApp);
  timer->setInterval(0);
  QObject::connect(timer, &QTimer::timeout, [timer, &window, action] {
    // The count check keeps Entry(0) from being read before the chain has a tool.
    if (window.Tools().Count() == 0 || window.Tools().Entry(0).icon != kIconRunning) return;
    timer->stop();
    timer->deleteLater();
    action();
  });
  timer->start();
}

QString StatusText(const TToolsForm& tools) { return tools.findChild<QStatusBar*>()->currentMessage(); }

// The tools let events run after every trace, so the user can work on while a long profile is processed:
// every edit of its chain waits for the end of the run, the window stays, and a trace that arrives gets
// its run afterwards.
TEST_F(ChainsTest, EditsClosingAndANewTraceDuringARunOfALongProfile) {
  // 16000 traces of 256 samples make the run long enough to be caught in the middle.
  TProfileWindow& window = Open(WriteProfile("long.zarn", 16000, 256));
  AddTool("Wavelet Filter");
  ASSERT_EQ(window.Tools().Count(), 1);
  // two.stcl is saved before the run so that StencilChosen has a real entry to try during it.
  Scripted().files = {QString::fromStdString(PathOf("stencils/two.stcl"))};
  tools->SaveSetClicked();
  const int stencil = tools->StencilBox()->findText("two.stcl");
  ASSERT_GT(stencil, 0);

  // The flag starts true, so a false result proves the run disabled every edit control.
  bool editsEnabled = true;
  QString runningCaption;
  QString runningStatus;
  WhileTheFirstToolRuns(window, [&] {
    editsEnabled = tools->AddButton()->isEnabled() || tools->RemoveButton()->isEnabled() ||
                   tools->PropertiesButton()->isEnabled() || tools->ClearSetButton()->isEnabled() ||
                   tools->StencilBox()->isEnabled();
    runningCaption = tools->ExecuteAllButton()->text();
    runningStatus = StatusText(*tools);
    // From inside the run, the test tries a remove, a clear, a stencil, an add, properties,
    // toggling, a close and a new trace. The checks after the run show that the chain is
    // unchanged, the window stayed open, and nothing was told or asked.
    tools->Tree()->setCurrentItem(tools->Tree()->topLevelItem(0));
    tools->RemoveClicked();
    tools->ClearSetClicked();
    tools->StencilChosen(stencil);
    tools->chooseTool = [] { return QString("Abs"); };
    tools->AddClicked();
    tools->PropertiesClicked();
    tools->ExecutingClicked();
    CloseActive();
    std::vector<std::int16_t> trace(256, 1000);
    // One more 256-sample trace, every value 1000; together with the RunChain that follows, it
    // gets its run after the current one ends, as NumSamples of 16001 times 256 and the rerun
    // check below show.
    window.Profile().AppendTrace(trace);
    window.Profile().ExDat().shrink_to_fit();  // the working samples move under the running tool
    window.Tools().RunChain(0);
  });
  // This call returns only when the run ends, and the timer's action runs inside it.
  tools->ExecuteAllClicked();

  EXPECT_FALSE(editsEnabled);
  EXPECT_EQ(runningCaption, "Stop");
  EXPECT_EQ(runningStatus, "Running the tools...");
  ASSERT_EQ(form->ProfileWindows().size(), 1);
  ASSERT_EQ(window.Tools().Count(), 1);
  EXPECT_EQ(window.Tools().Entry(0).text, "Wavelet Filter");
  EXPECT_EQ(window.Tools().Entry(0).icon, kIconExecuting);
  EXPECT_EQ(tools->Tree()->topLevelItemCount(), 1);
  EXPECT_TRUE(Scripted().told.isEmpty());
  EXPECT_TRUE(Scripted().asked.isEmpty());
  EXPECT_EQ(tools->ExecuteAllButton()->text(), "Execute all");
  EXPECT_TRUE(tools->AddButton()->isEnabled());
  EXPECT_EQ(window.Profile().NumSamples(), 16001 * 256);

  // The picture is what the chain gives for the longer profile.
  const std::vector<TSample> shown = window.Profile().ExDat();
  // Running everything again must give the same samples and picture, which shows the trace added
  // during the run was already processed.
  const std::vector<std::uint8_t> picture = View(window).Radargram().IndexImage().pixels;
  tools->ExecuteAllClicked();
  EXPECT_EQ(window.Profile().ExDat(), shown);
  EXPECT_EQ(View(window).Radargram().IndexImage().pixels, picture);
}

// Stop is the Execute all button pressed again during a run, when its caption reads Stop.
TEST_F(ChainsTest, StopEndsALongRunAndExecuteAllRunsTheWholeChainAgain) {
  TProfileWindow& window = Open(WriteProfile("stop.zarn", 16000, 256));
  AddTool("Wavelet Filter");
  AddTool("Adaptive Filter");
  ASSERT_EQ(window.Tools().Count(), 2);
  const std::vector<TSample> whole = window.Profile().ExDat();

  bool secondRan = false;
  // Records whether entry 1 ever showed the running icon; after a stop during entry 0 it must not
  // have.
  window.Tools().entryChanged = [&](int index) {
    secondRan = secondRan || (index == 1 && window.Tools().Entry(1).icon == kIconRunning);
  };
  WhileTheFirstToolRuns(window, [this] { tools->ExecuteAllClicked(); });
  tools->ExecuteAllClicked();
  EXPECT_FALSE(secondRan);
  EXPECT_EQ(StatusText(*tools), "Run stopped before the end");
  EXPECT_TRUE(window.Tools().LastRunStopped());
  // The stopped run leaves partial results that differ from the result of the whole chain.
  EXPECT_NE(window.Profile().ExDat(), whole);

  tools->SetChain(&window.Tools());
  // Executing all again runs both tools from the start and restores the full result, after which
  // the status shows the tool count.
  tools->ExecuteAllClicked();
  EXPECT_EQ(StatusText(*tools), "2 tool(s)");
  EXPECT_EQ(window.Profile().ExDat(), whole);
}

// A program folder with two stand-in converters.
class ConverterMenusTest : public test::WindowTest {};

// The program path points into FAKE_PROGRAM_DIR, whose two converters add actions named
// ExportMenuN and ImportMenuN, with the export entries placed before the BMP export in the same
// menu.
TEST_F(ConverterMenusTest, ConvertersGetImportAndExportEntriesAndAnEmptyImportLeavesNoWindow) {
  TMainFormOptions options;
  options.programPath = QString(FAKE_PROGRAM_DIR) + "/Dorvane2";
  options.configurationPath = QString::fromStdString(PathOf("dorvane2.ini"));
  TMainForm form(options);
  auto* exportEntry = form.findChild<QAction*>("ExportMenu0");
  auto* importEntry = form.findChild<QAction*>("ImportMenu1");
  ASSERT_NE(exportEntry, nullptr);
  ASSERT_NE(importEntry, nullptr);
  EXPECT_EQ(exportEntry->text(), "Export Converter A");
  EXPECT_EQ(importEntry->text(), "Import Converter B");
  const QList<QAction*> exports = qobject_cast<QMenu*>(exportEntry->parent())->actions();
  ASSERT_GE(exports.size(), 3);
  EXPECT_EQ(exports[0]->objectName(), "ExportMenu0");
  EXPECT_EQ(exports[1]->objectName(), "ExportMenu1");
  EXPECT_EQ(exports[2], form.Actions().exportBmp);
  // The import submenu is shown when converters are present.
  EXPECT_TRUE(qobject_cast<QMenu*>(importEntry->parent())->menuAction()->isVisible());
  // An import that yields nothing opens no profile window and asks no question.
  importEntry->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(form.ProfileWindows().isEmpty());
  EXPECT_TRUE(Scripted().asked.isEmpty());
}

}  // namespace
}  // namespace dorvane
