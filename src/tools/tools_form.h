// TToolsForm: the tools window. Shows the chain of the active profile window, and carries out Add, Remove,
// Properties, Execute all, Executing, drag to reorder, saving the set as a stencil, applying a stencil and
// clearing the set. The profile window owns the chain; it hands it over with SetChain when it becomes
// active and takes it back (SetChain(nullptr)) before it closes. While the chain runs, the window shows it
// is busy, refuses edits and offers to stop the run.
#pragma once
#include <QWidget>
#include <functional>
#include <string>

#include "tools/stencil_folders.h"
#include "ui/window_texts.h"

class QCloseEvent;
class QComboBox;
class QMenu;
class QAction;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace dorvane {

class TIniFile;
class TListOfTools;
class TToolChain;
class TToolTree;

class TToolsForm final : public QWidget {
  Q_OBJECT

 public:
  TToolsForm(const TListOfTools& registry, TStencilFolders stencils, QWidget* parent = nullptr);
  ~TToolsForm() override;

  void SetChain(TToolChain* chain);
  TToolChain* Chain() const { return chain_; }

  // The host language for tool descriptions (1033 by default).
  std::function<std::int32_t()> language;
  // Asks the user for a tool to add; empty when cancelled. Default: the modal tool list window.
  std::function<QString()> chooseTool;

  void RefreshTree();
  void RefreshStencils();

  // Position and visibility in the configuration file, section "ToolsPosition"; `defaults` is the place
  // beside the main window. Returns the stored visibility (default true).
  bool LoadPlacement(const TIniFile& ini, const QRect& defaults);
  void SavePlacement(TIniFile& ini, bool visible) const;

  void AddClicked();
  void RemoveClicked();
  void PropertiesClicked();
  // F1: Properties of the current entry, else the manual.
  void HelpKeyPressed();
  void ExecuteAllClicked();
  void ExecutingClicked();
  void SaveSetClicked();
  void StencilChosen(int index);
  void ClearSetClicked();
  // Drop of entry `from` on entry `target` (Count() for the empty area below the entries).
  void Reorder(int from, int target);
  // Right button on an entry: selects it and, when it has a tool, opens the menu at `globalPos`.
  void ContextMenuAt(const QPoint& treePos, const QPoint& globalPos, bool openMenu = true);

  QTreeWidget* Tree() const;
  QComboBox* StencilBox() const { return stencilBox_; }
  QMenu* Popup() const { return popup_; }
  QAction* ExecutingAction() const { return executingAction_; }
  QPushButton* AddButton() const { return addButton_; }
  QPushButton* RemoveButton() const { return removeButton_; }
  QPushButton* PropertiesButton() const { return propertiesButton_; }
  QPushButton* ExecuteAllButton() const { return executeAllButton_; }
  QPushButton* ClearSetButton() const { return clearSetButton_; }
  QPushButton* SaveSetButton() const { return saveSetButton_; }

 signals:
  // The user closed the window (the Tools menu item and button follow).
  void Closed();
  // F1 with no entry whose properties it could show.
  void HelpRequested();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void FitWidthToCaptions();
  void UpdateItem(int index);
  void SelectCurrent();
  void SelectionChanged();
  void UpdateEnabled();
  void ShowStatus();
  // A chain is shown and is not running.
  bool Editable() const;
  void DetachChain();
  // Runs an action and shows a failure (a file that cannot be read or written) in an error box.
  void Guarded(const std::function<void()>& action);

  const TListOfTools& registry_;
  TStencilFolders stencils_;
  TWindowTexts texts_;
  TToolChain* chain_ = nullptr;
  bool refreshing_ = false;
  TToolTree* tree_;
  QComboBox* stencilBox_;
  QMenu* popup_;
  QAction* executingAction_;
  QPushButton* addButton_;
  QPushButton* removeButton_;
  QPushButton* propertiesButton_;
  QPushButton* executeAllButton_;
  QPushButton* clearSetButton_;
  QPushButton* saveSetButton_;
  QStatusBar* statusBar_;
};

// The icons of chain entries: 0 executing, 1 not executing, 2 running, 3 missing tool.
QIcon ChainEntryIcon(int icon);

// The tools question when a profile window closes: true when the window may close (saved, or No).
bool AskSaveToolsBeforeClose(QWidget* parent, TToolChain& chain, const std::string& profilePath);

}  // namespace dorvane
