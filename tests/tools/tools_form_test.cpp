// The tools window and the tool list window over a chain of stand-in tools, with scripted dialogs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QStatusBar>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "base/ini_file.h"
#include "profile/profile_container.h"
#include "tools/chain_window_link.h"
#include "tools/list_of_plugins_form.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_menus.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"
#include "tools/tools_form.h"
#include "ui/dialog_facade.h"

namespace dorvane::test {
namespace {

// Drives the tools window, the plugin menus and the plugin list dialog through their buttons and
// slots over fake plugins, checking the tree, the profile's processed data and the scripted
// dialogs. The fixture builds a profile holding one trace {-5, 5}, then a host, a run state, a
// chain and a form, in that member order, so each member refers only to members already built. The
// form starts detached, and each test attaches the chain with SetChain. Every executing Fake entry
// raises each sample by one, so {-5, 5} becomes {-4, 6} with one Fake and {-3, 7} with two.
class ToolsForm : public ::testing::Test {
 protected:
  ToolsForm() {
    registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
    profile.AppendTrace(std::vector<std::int16_t>{-5, 5});
    // dialogs() is the process-wide current dialogs object, so what earlier tests told and asked
    // is cleared here.
    dialogs().told.clear();
    dialogs().asked.clear();
    // The last argument overwrites any value left in the environment, so every test starts with
    // the same setting.
    setenv("FAKE_DIALOG_RESULT", "1", 1);
  }
  ~ToolsForm() override {
    // Detaches the form while the chain still exists, before any member is destroyed.
    form.SetChain(nullptr);
    // Removes the stencils, tool lists and ini files the test wrote.
    std::filesystem::remove_all(dir);
  }
  // static_cast assumes the test program installed TScriptedDialogs as the current dialogs; any
  // other type would be undefined behaviour.
  static TScriptedDialogs& dialogs() { return static_cast<TScriptedDialogs&>(TDialogs::Current()); }
  QStringList TreeTexts() const {
    QStringList texts;
    // Column 0 of each top-level item, in display order, which is the chain order.
    for (int i = 0; i < form.Tree()->topLevelItemCount(); ++i) texts << form.Tree()->topLevelItem(i)->text(0);
    return texts;
  }
  void AddFake() {
    // Replaces the chooser so that clicking Add picks "Fake" without a dialog; the tests show that
    // adding also reruns the chain.
    form.chooseTool = [] { return QString("Fake"); };
    form.AddButton()->click();
  }
  QPoint ItemCentre(int index) const {
    // The centre is in viewport coordinates, which is where the context menu position is taken
    // from.
    return form.Tree()->visualItemRect(form.Tree()->topLevelItem(index)).center();
  }

  static std::filesystem::path MakeDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep the directories of separate tests and parallel runs apart.
    auto path = std::filesystem::temp_directory_path() / ("dorvane_tools_form_" + std::string(info->name()) + "_" +
                                                          std::to_string(getpid()));
    // The form lists stencils from the plugins subfolder, so it has to exist before the form is
    // built.
    std::filesystem::create_directories(path / "plugins");
    return path;
  }

  // Declared first so that the directory exists before the form's initializer uses it.
  std::filesystem::path dir = MakeDir();
  TListOfTools registry;
  T2Dview profile;
  TProfileHost host{profile};
  TChainRunState state;
  TToolChain chain{profile, host, registry, state};
  // Built without a chain, so the tree, the Add button and the stencil box start disabled.
  TToolsForm form{registry, (dir / "plugins").string()};
};

TEST_F(ToolsForm, EverythingIsDisabledWithoutAProfileWindow) {
  EXPECT_FALSE(form.Tree()->isEnabled());
  EXPECT_FALSE(form.AddButton()->isEnabled());
  EXPECT_FALSE(form.StencilBox()->isEnabled());
  form.SetChain(&chain);
  EXPECT_TRUE(form.AddButton()->isEnabled());
  // The trailing spaces are part of the caption and are checked exactly.
  EXPECT_EQ(form.AddButton()->text(), "Add       ");
  EXPECT_EQ(form.windowTitle(), "Tools");
}

// The tools let events run while they work: the window shows the run, refuses edits and can stop it.
TEST_F(ToolsForm, WhileTheChainRunsTheWindowIsBusyRefusesEditsAndStops) {
  form.SetChain(&chain);
  AddFake();
  AddFake();
  // Routes the host's event yield to the chain, so the chain's own processEvents hook fires in the
  // middle of a run.
  host.processEvents = [this] { chain.YieldToEvents(); };
  bool seen = false;
  bool editable = true;
  QString buttonText;
  QString status;
  chain.processEvents = [&] {
    // The hook fires on every yield; only the first yield during a run does the checks and the
    // edit attempts.
    if (!chain.Running() || seen) return;
    seen = true;
    editable = form.AddButton()->isEnabled() || form.RemoveButton()->isEnabled() ||
               form.PropertiesButton()->isEnabled() || form.ClearSetButton()->isEnabled() ||
               form.SaveSetButton()->isEnabled() || form.StencilBox()->isEnabled() ||
               form.Popup()->actions().front()->isEnabled();
    buttonText = form.ExecuteAllButton()->text();
    status = form.findChild<QStatusBar*>()->currentMessage();
    // Each edit attempt below must be refused while running: the tree keeps both entries, tool 0
    // stays executing and nothing is told.
    form.Tree()->setCurrentItem(form.Tree()->topLevelItem(0));
    form.RemoveClicked();
    form.ClearSetClicked();
    form.ExecutingClicked();
    form.Reorder(1, 0);
    // The same button now reads "Stop", so clicking it asks the chain to stop.
    form.ExecuteAllButton()->click();  // Stop
  };
  form.ExecuteAllButton()->click();
  EXPECT_TRUE(seen);
  EXPECT_FALSE(editable);
  EXPECT_EQ(buttonText, "Stop");
  EXPECT_EQ(status, "Running the tools...");
  EXPECT_EQ(TreeTexts(), (QStringList{"Fake", "Fake"}));
  EXPECT_TRUE(chain.Tool(0)->GetExecuting());
  EXPECT_TRUE(dialogs().told.isEmpty());
  EXPECT_TRUE(chain.LastRunStopped());
  // The stop came before the first tool applied its change, so the raw samples remain.
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-5, 5}));  // stopped before the first tool
  EXPECT_EQ(form.findChild<QStatusBar*>()->currentMessage(), "Run stopped before the end");
  EXPECT_EQ(form.ExecuteAllButton()->text(), "Execute all");
  EXPECT_TRUE(form.AddButton()->isEnabled());

  // Without the hook, both Fakes run to the end: {-5, 5} becomes {-3, 7}, and the status shows the
  // tool count.
  chain.processEvents = nullptr;
  form.ExecuteAllButton()->click();
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-3, 7}));
  EXPECT_EQ(form.findChild<QStatusBar*>()->currentMessage(), "2 tool(s)");
}

TEST_F(ToolsForm, ADamagedStencilIsToldAndWhatWasReadIsApplied) {
  form.SetChain(&chain);
  AddFake();
  AddFake();
  const std::string stencil = (dir / "plugins" / "cut.stcl").string();
  chain.SaveStencil(stencil);
  // Cutting the last two bytes makes the reader hit the end of the file inside the second entry.
  std::filesystem::resize_file(stencil, std::filesystem::file_size(stencil) - 2);
  form.RefreshStencils();
  // Clearing the set empties the chain and restores the raw samples, so the stencil alone decides
  // the result.
  form.ClearSetClicked();
  ASSERT_EQ(profile.ExDat(), (std::vector<TSample>{-5, 5}));
  form.StencilChosen(form.StencilBox()->findText("cut.stcl"));
  ASSERT_EQ(dialogs().told.size(), 1);
  // Exactly one message, naming the full path of the file.
  EXPECT_EQ(dialogs().told.front(), QString::fromStdString("Stream read error in file \"" + stencil + "\""));
  EXPECT_EQ(TreeTexts(), QStringList{"Fake"});
  // The one entry that was read completely is kept and applied: {-5, 5} becomes {-4, 6}.
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-4, 6}));
}

TEST_F(ToolsForm, AddShowsTheNewEntryAndRunsIt) {
  form.SetChain(&chain);
  AddFake();
  EXPECT_EQ(TreeTexts(), QStringList{"Fake"});
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-4, 6}));
  EXPECT_TRUE(chain.ToolsModified());
  // An empty choice stands for a cancelled chooser, and nothing is added.
  form.chooseTool = [] { return QString(); };
  form.AddButton()->click();
  EXPECT_EQ(chain.Count(), 1);
}

TEST_F(ToolsForm, PopupExecutingRemoveAndMissingTools) {
  form.SetChain(&chain);
  AddFake();
  // A null tool with a name is an entry for a tool that is not available: it is listed but skipped
  // by the run, so the two Fakes give {-3, 7}.
  chain.Append(nullptr, "Gone");
  AddFake();
  ASSERT_EQ(TreeTexts(), (QStringList{"Fake", "Gone", "Fake"}));
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-3, 7}));

  // Selects the item under the point, and the Executing action's check follows that tool.
  form.ContextMenuAt(ItemCentre(0), {}, false);
  EXPECT_EQ(chain.CurrentIndex(), 0);
  EXPECT_TRUE(form.ExecutingAction()->isChecked());
  // Turning tool 0 off reruns the chain with one active Fake, giving {-4, 6}, and marks the entry
  // with the stopped icon.
  form.ExecutingAction()->trigger();
  EXPECT_FALSE(chain.Tool(0)->GetExecuting());
  EXPECT_EQ(chain.Entry(0).icon, kIconStopped);
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-4, 6}));

  form.ContextMenuAt(ItemCentre(1), {}, false);  // selected, but no popup for a missing tool
  EXPECT_EQ(form.Tree()->currentItem(), form.Tree()->topLevelItem(1));
  EXPECT_EQ(chain.CurrentIndex(), 1);
  // Properties on a missing tool only tells that it is not available.
  form.PropertiesClicked();
  EXPECT_EQ(dialogs().told, QStringList{"Tool Gone is not available"});

  form.Tree()->setCurrentItem(form.Tree()->topLevelItem(0));
  // Tool 0 was already switched off, so removing it leaves the data as the remaining Fake makes
  // it: {-4, 6}.
  form.RemoveButton()->click();
  EXPECT_EQ(TreeTexts(), (QStringList{"Gone", "Fake"}));
  EXPECT_EQ(profile.ExDat(), (std::vector<TSample>{-4, 6}));
}

TEST_F(ToolsForm, DropMovesTheEntryInFrontOfTheTarget) {
  form.SetChain(&chain);
  AddFake();
  chain.Append(nullptr, "Gone");
  // Reorder(from, to) puts the entry in front of position to: [Fake, Gone] becomes [Gone, Fake],
  // and the current index follows the moved entry to 0.
  form.Reorder(1, 0);
  EXPECT_EQ(TreeTexts(), (QStringList{"Gone", "Fake"}));
  EXPECT_EQ(chain.CurrentIndex(), 0);
  // A target equal to the count moves the entry to the end: [Gone, Fake] with Reorder(0, 2)
  // becomes [Fake, Gone].
  form.Reorder(0, 2);
  EXPECT_EQ(TreeTexts(), (QStringList{"Fake", "Gone"}));
}

TEST_F(ToolsForm, SaveSetApplyStencilAndClearSet) {
  form.SetChain(&chain);
  AddFake();
  const QString stencil = QString::fromStdString((dir / "plugins" / "mine.stcl").string());
  // The queued name answers the save dialog that the button opens.
  dialogs().files.push_back(stencil);
  form.SaveSetButton()->click();
  ASSERT_EQ(dialogs().fileRequests.size(), 1u);
  EXPECT_EQ(dialogs().fileRequests.back().title, "Save Stencil of Tools");
  EXPECT_EQ(dialogs().fileRequests.back().defaultSuffix, "stcl");
  EXPECT_TRUE(dialogs().fileRequests.back().save);
  EXPECT_TRUE(chain.ToolsModified());  // the profile's own tool list is not saved by a stencil
  // The box always starts with the "..." placeholder, followed by the stencil files found in the
  // plugins folder.
  ASSERT_EQ(form.StencilBox()->count(), 2);
  EXPECT_EQ(form.StencilBox()->itemText(0), "...");
  EXPECT_EQ(form.StencilBox()->itemText(1), "mine.stcl");

  // A second profile with its own host and chain, sharing the registry and the run state, shows
  // that a stencil applies to any chain.
  T2Dview other;
  other.AppendTrace(std::vector<std::int16_t>{10, 20});
  TProfileHost otherHost(other);
  TToolChain otherChain(other, otherHost, registry, state);
  // Switching chains refills the tree from the other chain, which is still empty.
  form.SetChain(&otherChain);
  EXPECT_TRUE(TreeTexts().isEmpty());
  form.StencilBox()->setCurrentIndex(1);
  // The slot is called directly as well, because setting the index alone is not relied on to apply
  // the stencil.
  form.StencilChosen(1);
  EXPECT_EQ(TreeTexts(), QStringList{"Fake"});
  // One Fake: {10, 20} becomes {11, 21}.
  EXPECT_EQ(other.ExDat(), (std::vector<TSample>{11, 21}));
  EXPECT_TRUE(otherChain.ToolsModified());

  form.ClearSetButton()->click();
  EXPECT_TRUE(TreeTexts().isEmpty());
  // Clearing restores the raw samples and resets the box to the placeholder.
  EXPECT_EQ(other.ExDat(), (std::vector<TSample>{10, 20}));
  EXPECT_EQ(form.StencilBox()->currentIndex(), 0);
  form.SetChain(nullptr);  // the other chain goes before the form
}

TEST_F(ToolsForm, CloseQuestionSavesTheToolList) {
  const std::string profilePath = (dir / "line7.zarn").string();
  // An unmodified tool list closes without a question.
  EXPECT_TRUE(AskSaveToolsBeforeClose(nullptr, chain, profilePath));
  EXPECT_TRUE(dialogs().asked.isEmpty());
  chain.SetToolsModified(true);
  // The answers are used in order, one per question: Cancel refuses the close, No closes without
  // writing, and Yes writes the list.
  dialogs().answers = {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Yes};
  EXPECT_FALSE(AskSaveToolsBeforeClose(nullptr, chain, profilePath));
  EXPECT_TRUE(AskSaveToolsBeforeClose(nullptr, chain, profilePath));
  EXPECT_FALSE(std::filesystem::exists(dir / "line7.tls"));
  EXPECT_TRUE(AskSaveToolsBeforeClose(nullptr, chain, profilePath));
  // The list is written beside the profile under the profile's base name with the .tls extension.
  EXPECT_TRUE(std::filesystem::exists(dir / "line7.tls"));
  // The question names the profile by its file name only.
  EXPECT_EQ(dialogs().asked.front(), "Save tools for the line7.zarn file before closed?");
}

TEST_F(ToolsForm, PlacementIsKeptInTheConfiguration) {
  TIniFile ini((dir / "dorvane2.ini").string());
  // Returns true here, where the file holds no placement and the given default rectangle is used.
  EXPECT_TRUE(form.LoadPlacement(ini, QRect(300, 20, 250, 500)));
  EXPECT_EQ(form.pos(), QPoint(300, 20));
  form.move(40, 50);
  form.resize(300, 400);
  form.SavePlacement(ini, false);
  // A fresh reader of the same path shows that SavePlacement wrote the file to disk.
  TIniFile reread((dir / "dorvane2.ini").string());
  TToolsForm other(registry, (dir / "plugins").string());
  // Returns false once a stored placement is found, and that placement wins over the default
  // rectangle.
  EXPECT_FALSE(other.LoadPlacement(reread, QRect(300, 20, 250, 500)));
  EXPECT_EQ(other.pos(), QPoint(40, 50));
  EXPECT_EQ(other.size(), QSize(300, 400));
}

TEST_F(ToolsForm, APlaceBeyondTheScreenEdgeIsBroughtBack) {
  TIniFile ini((dir / "dorvane2.ini").string());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The default starts 40 px from the right edge, so the 250 px wide window overhangs the edge by
  // about 210 px.
  form.LoadPlacement(ini, QRect(screen.right() - 40, 10, 250, 300));
  EXPECT_TRUE(screen.contains(form.frameGeometry())) << "the tools window lies wholly on the screen";
  EXPECT_EQ(form.y(), 10) << "moved only as far as needed";
}

TEST_F(ToolsForm, PostedNotificationRunsAfterTheCallerReturns) {
  QWidget window;
  // Linking makes the window the host's dialog parent and lets the host ask the chain to rerun.
  LinkChainToWindow(window, host, chain);
  int runs = 0;
  chain.runFinished = [&] { ++runs; };
  // Posting only queues the rerun, so nothing runs until the event loop turns.
  host.PostToolChanged();
  EXPECT_EQ(runs, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
  // Notifying reruns at once, without the event loop.
  host.NotifyToolChanged();
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(host.DialogParent(), &window);
  EXPECT_TRUE(host.HasWindow());
}

TEST(PluginMenus, ConvertersPrecedeTheBuiltInExportsAndFillTheImportMenu) {
  TListOfTools registry;
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  QMenu importMenu, exportMenu;
  QAction* toBmp = exportMenu.addAction("to BMP");
  exportMenu.addAction("to WMF");
  std::vector<int> imported, exported;
  // Converter actions are inserted in front of toBmp in the export menu and appended to the import
  // menu; each callback receives the converter's index.
  InstallPluginMenus(registry, importMenu, exportMenu, toBmp, plugin::kLanguageEnglish,
                     [&](int n) { imported.push_back(n); },
                     [&](int n) { exported.push_back(n); });
  QStringList exports, imports;
  for (QAction* action : exportMenu.actions()) exports << action->text();
  for (QAction* action : importMenu.actions()) imports << action->text();
  EXPECT_EQ(exports, (QStringList{"Export Converter A", "Export Converter B", "to BMP", "to WMF"}));
  EXPECT_EQ(imports, (QStringList{"Import Converter A", "Import Converter B"}));
  // The object name carries the converter's index.
  EXPECT_EQ(exportMenu.actions()[1]->objectName(), "ExportMenu1");
  // The second import entry reports index 1, and the first export entry reports index 0.
  importMenu.actions()[1]->trigger();
  exportMenu.actions()[0]->trigger();
  EXPECT_EQ(imported, std::vector<int>{1});
  EXPECT_EQ(exported, std::vector<int>{0});
  // Converters without Russian captions keep their English ones in Russian.
  RetitlePluginMenus(registry, importMenu, exportMenu, plugin::kLanguageRussian);
  EXPECT_EQ(importMenu.actions()[0]->text(), "Import Converter A");
  EXPECT_EQ(exportMenu.actions()[1]->text(), "Export Converter B");
}

TEST(ListOfPluginsForm, ListsToolsAndShowsTheSelectedDescription) {
  TListOfTools registry;
  registry.ScanPlugins(FAKE_PROGRAM_DIR, true);
  // form.show() is needed later so that the list items have geometry to click.
  TListOfPluginsForm form(registry, 1049);
  EXPECT_EQ(form.windowTitle(), "ListOfPlugins");
  ASSERT_EQ(form.List()->count(), registry.Count());
  // Apply stays disabled until an item is selected.
  EXPECT_FALSE(form.ApplyButton()->isEnabled());
  form.show();
  const QRect rect = form.List()->visualItemRect(form.List()->item(2));
  QTest::mouseClick(form.List()->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_TRUE(form.ApplyButton()->isEnabled());
  EXPECT_EQ(form.SelectedName(), "Fake");
  EXPECT_EQ(form.Description()->text(), QString::fromUtf8("Fake по-русски"));
  // Moving the current item with a key updates the description as well, not only a mouse click.
  QTest::keyClick(form.List(), Qt::Key_Down);
  EXPECT_EQ(form.Description()->text(), QString::fromUtf8("Background Remover with Window по-русски"));
  form.ApplyButton()->click();
  // Apply accepts the dialog.
  EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace dorvane::test
