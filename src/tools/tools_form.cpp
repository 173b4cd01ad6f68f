/*
 * Builds and drives the tools window: a tree with one row per entry of a TToolChain, buttons and a
 * context menu that pass each edit to the chain, a combo box of saved stencils and a status line.
 * SetChain installs four callbacks on the chain. Through them, chain changes redraw one row,
 * rebuild the tree or re-check which controls are enabled. DetachChain clears those callbacks
 * before the chain is dropped or the form is destroyed. Each edit checks Editable and then runs
 * inside Guarded, which shows a thrown std::exception in an error box and rebuilds the tree
 * afterwards. The file also keeps the window's placement in an ini section and asks whether to
 * save modified tools when a profile window closes.
 */
#include "tools/tools_form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/ini_file.h"
#include "profile/profile_container.h"
#include "tools/list_of_plugins_form.h"
#include "tools/list_of_tools.h"
#include "tools/tool_chain.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"
#include "ui/window_position.h"

namespace dorvane {

// The tree of entries: reordering by drag and drop, handed to the form as one move.
class TToolTree final : public QTreeWidget {
 public:
  explicit TToolTree(TToolsForm& form) : QTreeWidget(&form), form_(form) {}
  // Set by the form. A double click opens Properties only when this function exists and returns
  // true, so with an unset function double clicks do nothing.
  std::function<bool()> idle;

 protected:
  // Handles the drop itself instead of letting InternalMove shuffle rows. The event stays ignored
  // unless a target position is found. Setting IgnoreAction keeps Qt from moving the item, so only
  // the chain reorders, and the tree is then rebuilt from the chain.
  void dropEvent(QDropEvent* event) override {
    event->ignore();
    QTreeWidgetItem* dragged = currentItem();
    if (dragged == nullptr) return;
    const QPoint point = event->position().toPoint();
    QTreeWidgetItem* target = itemAt(point);
    int targetIndex = target != nullptr ? indexOfTopLevelItem(target) : -1;
    // A drop below the last row maps to the row count. For example, with 3 entries a drop in the
    // empty area gives target 3, the end of the list. Any other drop outside a row, and any drop
    // on an empty tree, leaves -1 and is refused.
    if (target == nullptr && topLevelItemCount() > 0 &&
        point.y() > visualItemRect(topLevelItem(topLevelItemCount() - 1)).bottom())
      targetIndex = topLevelItemCount();
    if (targetIndex < 0) return;
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
    form_.Reorder(indexOfTopLevelItem(dragged), targetIndex);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (idle && idle()) form_.PropertiesClicked();
    event->accept();
  }

 private:
  TToolsForm& form_;
};

// Paints a fresh 16x16 pixmap on every call: a disc whose colour is picked by the value clamped to
// 0..3, so out-of-range values reuse the first or last colour, and a white mark on it.
QIcon ChainEntryIcon(int icon) {
  static const QColor colours[] = {QColor(40, 160, 60), QColor(150, 150, 150), QColor(230, 150, 20),
                                   QColor(200, 40, 40)};
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colours[std::clamp(icon, 0, 3)]);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(QRectF(2, 2, 12, 12));
  painter.setPen(QPen(Qt::white, 2));
  switch (icon) {
    case kIconExecuting: painter.drawPolyline(QPolygonF({{5, 8}, {7, 11}, {11, 5}})); break;
    case kIconStopped: painter.drawLine(QPointF(5, 8), QPointF(11, 8)); break;
    case kIconRunning: painter.setBrush(Qt::white); painter.drawPolygon(QPolygonF({{6, 5}, {11, 8}, {6, 11}})); break;
    // Any value other than the three named constants, including out-of-range ones, gets the cross.
    default: painter.drawLine(QPointF(5, 5), QPointF(11, 11)); painter.drawLine(QPointF(11, 5), QPointF(5, 11)); break;
  }
  return QIcon(pixmap);
}

// The widgets are created before the layouts, the menu and the connections that refer to them.
// RefreshStencils and RetranslateUi come last because UpdateEnabled and FitWidthToCaptions read
// the buttons, the menu and the finished layout. chain_ starts null, so the first UpdateEnabled
// disables the controls until SetChain.
TToolsForm::TToolsForm(const TListOfTools& registry, TStencilFolders stencils, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), registry_(registry), stencils_(std::move(stencils)),
      texts_(staticMetaObject.className()) {
  setProperty(kHelpContextProperty, help::kToolsWindow);
  tree_ = new TToolTree(*this);
  tree_->setHeaderHidden(true);
  tree_->setRootIsDecorated(false);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setDragDropMode(QAbstractItemView::InternalMove);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  tree_->idle = [this] { return chain_ != nullptr && chain_->ChainIdle(); };

  addButton_ = texts_.Text(new QPushButton(ChainEntryIcon(kIconExecuting), QString(), this), QT_TR_NOOP("Add       "));
  removeButton_ = texts_.Text(new QPushButton(this), QT_TR_NOOP("Remove"));
  propertiesButton_ = texts_.Text(new QPushButton(this), QT_TR_NOOP("Properties"));
  executeAllButton_ = new QPushButton(this);  // its caption follows the run: UpdateEnabled
  clearSetButton_ = texts_.Text(new QPushButton(this), QT_TR_NOOP("Clear Set"));
  saveSetButton_ = texts_.Text(new QPushButton(this), QT_TR_NOOP("Save Set"));
  stencilBox_ = new QComboBox(this);
  stencilBox_->setMinimumWidth(160);
  statusBar_ = new QStatusBar(this);

  auto* toolsGroup = texts_.Text(new QGroupBox(this), QT_TR_NOOP("Tools"));
  auto* toolsLayout = new QGridLayout(toolsGroup);
  toolsLayout->addWidget(addButton_, 0, 0);
  toolsLayout->addWidget(removeButton_, 0, 1);
  toolsLayout->addWidget(propertiesButton_, 1, 0);
  toolsLayout->addWidget(executeAllButton_, 1, 1);
  auto* setsGroup = texts_.Text(new QGroupBox(this), QT_TR_NOOP("Sets of Tools"));
  auto* setsLayout = new QGridLayout(setsGroup);
  setsLayout->addWidget(clearSetButton_, 0, 0);
  setsLayout->addWidget(saveSetButton_, 0, 1);
  setsLayout->addWidget(stencilBox_, 1, 0, 1, 2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 0);
  layout->addWidget(tree_, 1);
  layout->addWidget(toolsGroup);
  layout->addWidget(setsGroup);
  layout->addWidget(statusBar_);
  // The minimum width is the combo box's 160 plus 24, that is 184. FitWidthToCaptions may raise it
  // once the captions are known.
  setMinimumSize(stencilBox_->minimumWidth() + 24,
                 toolsGroup->sizeHint().height() + setsGroup->sizeHint().height() + 140);

  popup_ = new QMenu(this);
  QAction* property = texts_.Text(popup_->addAction(QString(), this, [this] { PropertiesClicked(); }), QT_TR_NOOP("Property"));
  popup_->setDefaultAction(property);
  texts_.Text(popup_->addAction(QString(), this, [this] { RemoveClicked(); }), QT_TR_NOOP("Remove"));
  texts_.Text(popup_->addAction(QString(), this, [this] { SaveSetClicked(); }), QT_TR_NOOP("Save this Set to Stemcil List"));
  executingAction_ = texts_.Text(popup_->addAction(QString(), this, [this] { ExecutingClicked(); }), QT_TR_NOOP("Executing"));
  executingAction_->setCheckable(true);

  connect(addButton_, &QPushButton::clicked, this, [this] { AddClicked(); });
  connect(removeButton_, &QPushButton::clicked, this, [this] { RemoveClicked(); });
  connect(propertiesButton_, &QPushButton::clicked, this, [this] { PropertiesClicked(); });
  connect(executeAllButton_, &QPushButton::clicked, this, [this] { ExecuteAllClicked(); });
  connect(clearSetButton_, &QPushButton::clicked, this, [this] { ClearSetClicked(); });
  connect(saveSetButton_, &QPushButton::clicked, this, [this] { SaveSetClicked(); });
  connect(stencilBox_, &QComboBox::activated, this, [this](int index) { StencilChosen(index); });
  connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] { SelectionChanged(); });
  connect(tree_, &QTreeWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { ContextMenuAt(pos, tree_->viewport()->mapToGlobal(pos)); });
  // Each shortcut is parented to the form with WidgetWithChildrenShortcut scope, so Insert, Delete
  // and F1 fire only while focus is inside this window.
  const auto shortcut = [this](int key, void (TToolsForm::*action)()) {
    connect(new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut),
            &QShortcut::activated, this, action);
  };
  shortcut(Qt::Key_Insert, &TToolsForm::AddClicked);
  shortcut(Qt::Key_Delete, &TToolsForm::RemoveClicked);
  shortcut(Qt::Key_F1, &TToolsForm::HelpKeyPressed);

  // Default picker: the modal tool list in the host language, or 1033 when no language function is
  // set. A cancelled dialog yields an empty name, which AddClicked treats as nothing chosen.
  chooseTool = [this]() -> QString {
    TListOfPluginsForm form(registry_, language ? language() : 1033, this);
    return form.exec() == QDialog::Accepted ? form.SelectedName() : QString();
  };
  RefreshStencils();
  RetranslateUi();
}

// Clears the chain's callbacks so that a chain still alive afterwards cannot call into the
// destroyed form.
TToolsForm::~TToolsForm() { DetachChain(); }

void TToolsForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit Closed();
}

QTreeWidget* TToolsForm::Tree() const { return tree_; }

// The callbacks are cleared while chain_ still points at the chain; after that the form holds no
// link to it.
void TToolsForm::DetachChain() {
  if (chain_ == nullptr) return;
  chain_->entryChanged = nullptr;
  chain_->entriesChanged = nullptr;
  chain_->busyChanged = nullptr;
  chain_->stencilSelectionCleared = nullptr;
  chain_ = nullptr;
}

// Detaching first ensures that at most one chain holds callbacks into this form. Passing nullptr
// only detaches, empties the tree and disables the controls.
void TToolsForm::SetChain(TToolChain* chain) {
  DetachChain();
  chain_ = chain;
  if (chain_ != nullptr) {
    chain_->entryChanged = [this](int index) { UpdateItem(index); };
    chain_->entriesChanged = [this] { RefreshTree(); };
    chain_->busyChanged = [this](bool) { UpdateEnabled(); };
    // Index 0 is the "..." placeholder, so this shows that no stencil is selected.
    chain_->stencilSelectionCleared = [this] { stencilBox_->setCurrentIndex(0); };
  }
  RefreshTree();
  UpdateEnabled();
}

// While the chain runs its entries cannot change: the editing controls wait for the end of the run, and
// "Execute all" becomes "Stop".
void TToolsForm::UpdateEnabled() {
  const bool enabled = chain_ != nullptr;
  const bool running = enabled && chain_->Running();
  tree_->setEnabled(enabled);
  // Rows cannot be dragged during a run, which matches Reorder refusing to act then.
  tree_->setDragEnabled(!running);
  executeAllButton_->setEnabled(enabled);
  executeAllButton_->setText(running ? tr("Stop") : tr("Execute all"));
  for (QWidget* widget : std::initializer_list<QWidget*>{addButton_, removeButton_, propertiesButton_,
                                                         clearSetButton_, saveSetButton_, stencilBox_})
    widget->setEnabled(enabled && !running);
  // Menu actions depend only on the run. Without a chain the menu cannot open, because
  // ContextMenuAt returns early.
  for (QAction* action : popup_->actions()) action->setEnabled(!running);
  ShowStatus();
}

void TToolsForm::ShowStatus() {
  if (chain_ == nullptr)
    statusBar_->clearMessage();
  else if (chain_->Running())
    statusBar_->showMessage(tr("Running the tools..."));
  else if (chain_->LastRunStopped())
    statusBar_->showMessage(tr("Run stopped before the end"));
  else
    statusBar_->showMessage(tr("%n tool(s)", nullptr, chain_->Count()));
}

void TToolsForm::RetranslateUi() {
  setWindowTitle(tr("Tools"));
  // Captions are applied before the width fit, because new captions change the width the layout
  // needs.
  texts_.Apply();
  UpdateEnabled();
  FitWidthToCaptions();
}

// The buttons keep their whole captions in either language: the window is never narrower than they need.
void TToolsForm::FitWidthToCaptions() {
  // With the combo box at 160, the width needed is at least 184, or more when the translated
  // button captions make the layout wider.
  const int needed = std::max(stencilBox_->minimumWidth() + 24, layout()->minimumSize().width());
  setMinimumWidth(needed);
  // The window only grows here; a wider window keeps its width.
  if (width() < needed) resize(needed, height());
}

void TToolsForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
}

bool TToolsForm::Editable() const { return chain_ != nullptr && !chain_->Running(); }

// refreshing_ makes SelectionChanged ignore the selection signals fired while rows are cleared and
// recreated, so the chain's current index is not overwritten. The rows are created blank and
// filled by UpdateItem.
void TToolsForm::RefreshTree() {
  refreshing_ = true;
  tree_->clear();
  if (chain_ != nullptr) {
    for (int i = 0; i < chain_->Count(); ++i) {
      auto* item = new QTreeWidgetItem(tree_);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
      UpdateItem(i);
    }
    SelectCurrent();
  }
  ShowStatus();
  refreshing_ = false;
}

void TToolsForm::UpdateItem(int index) {
  QTreeWidgetItem* item = tree_->topLevelItem(index);
  // Guards against an index beyond the tree or the chain, for example a callback for an entry the
  // tree does not show yet.
  if (item == nullptr || chain_ == nullptr || index >= chain_->Count()) return;
  const TChainEntry& entry = chain_->Entry(index);
  item->setText(0, QString::fromStdString(entry.text));
  item->setIcon(0, ChainEntryIcon(entry.icon));
  // repaint draws at once instead of scheduling an update, so the running mark appears before
  // control returns to the event loop.
  if (entry.icon == kIconRunning) tree_->viewport()->repaint();
}

void TToolsForm::SelectCurrent() {
  // topLevelItem yields null for -1 or an index past the end, and the selection is then left as it
  // is.
  QTreeWidgetItem* item = chain_ != nullptr ? tree_->topLevelItem(chain_->CurrentIndex()) : nullptr;
  if (item != nullptr) tree_->setCurrentItem(item);
}

void TToolsForm::SelectionChanged() {
  if (refreshing_ || chain_ == nullptr) return;
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  if (!selected.isEmpty()) chain_->SetCurrentIndex(tree_->indexOfTopLevelItem(selected.front()));
}

// RefreshTree runs after both success and a caught failure, so the tree shows whatever state the
// chain ended in. Exceptions not derived from std::exception propagate and skip the refresh.
void TToolsForm::Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(this, ErrorText(error), TTellKind::Error);
  }
  RefreshTree();
}

void TToolsForm::AddClicked() {
  if (!Editable()) return;
  const QString name = chooseTool ? chooseTool() : QString();
  // Editable is checked again because the modal picker runs an event loop, during which the chain
  // may start running or be replaced.
  if (name.isEmpty() || !Editable()) return;
  Guarded([&] {
    // The combo box is reset to the placeholder only when AddTool reports true.
    if (chain_->AddTool(name.toStdString())) stencilBox_->setCurrentIndex(0);
  });
}

void TToolsForm::RemoveClicked() {
  if (!Editable() || tree_->selectedItems().isEmpty()) return;
  // Removes the selected row, not the chain's current index.
  const int index = tree_->indexOfTopLevelItem(tree_->selectedItems().front());
  Guarded([&] { chain_->Remove(index); });
}

void TToolsForm::PropertiesClicked() {
  if (!Editable()) return;
  // Uses the chain's current index, which SelectionChanged and ContextMenuAt keep in step with the
  // tree.
  const int index = chain_->CurrentIndex();
  if (index < 0 || index >= chain_->Count()) return;
  // A missing tool gets a warning instead of a properties dialog.
  if (chain_->Tool(index) == nullptr) {
    TDialogs::Current().Tell(this, tr("Tool %1 is not available").arg(QString::fromStdString(chain_->Entry(index).text)),
                             TTellKind::Warning);
    return;
  }
  Guarded([&] { chain_->ShowProperties(); });
}

void TToolsForm::HelpKeyPressed() {
  // F1 is this window's Properties key; with no entry to show it opens the window's topic of the manual.
  if (chain_ != nullptr && chain_->CurrentIndex() >= 0 && chain_->CurrentIndex() < chain_->Count())
    PropertiesClicked();
  else
    emit HelpRequested();
}

void TToolsForm::ExecuteAllClicked() {
  // The same button stops a running chain. Stopping is not wrapped in Guarded and does not rebuild
  // the tree here.
  if (chain_ != nullptr && chain_->Running())
    chain_->RequestStop();
  else if (chain_ != nullptr)
    Guarded([&] { chain_->ExecuteAll(); });
}

void TToolsForm::ExecutingClicked() {
  if (Editable()) Guarded([&] { chain_->ToggleExecuting(); });
}

void TToolsForm::Reorder(int from, int target) {
  // Besides Editable, this requires the chain to report itself idle.
  if (!Editable() || !chain_->ChainIdle()) return;
  Guarded([&] { chain_->Reorder(from, target); });
}

// The row is selected even when its tool is missing, but the chain's current index and the menu
// change only when a tool exists. openMenu set to false updates the selection and the checkbox
// without showing the menu.
void TToolsForm::ContextMenuAt(const QPoint& treePos, const QPoint& globalPos, bool openMenu) {
  QTreeWidgetItem* item = tree_->itemAt(treePos);
  if (item == nullptr || chain_ == nullptr) return;
  tree_->setCurrentItem(item);
  const int index = tree_->indexOfTopLevelItem(item);
  plugin::IPlugin* tool = chain_->Tool(index);
  if (tool == nullptr) return;
  chain_->SetCurrentIndex(index);
  // The Executing checkbox shows the tool's own flag each time the menu opens, so ExecutingClicked
  // toggles from that state.
  executingAction_->setChecked(tool->GetExecuting());
  if (openMenu) popup_->popup(globalPos);
}

void TToolsForm::SaveSetClicked() {
  if (!Editable()) return;
  TFileChoice choice;
  choice.save = true;
  choice.title = tr("Save Stencil of Tools");
  choice.filter = tr("Stencil of tools (*.stcl)");
  choice.defaultSuffix = "stcl";
  choice.directory = QString::fromStdString(stencils_.SaveFolder());
  choice.confirmOverwrite = true;
  const QString path = TDialogs::Current().ChooseFile(this, choice);
  if (path.isEmpty() || !Editable()) return;
  Guarded([&] { chain_->SaveStencil(path.toStdString()); });
  // The list is reloaded even after a failed save; this also resets the combo box to the
  // placeholder.
  RefreshStencils();
}

void TToolsForm::StencilChosen(int index) {
  // Index 0 is the "..." placeholder and never applies a stencil.
  if (!Editable() || index <= 0) return;
  const std::string name = stencilBox_->itemText(index).toStdString();
  Guarded([&] { chain_->ApplyStencil(stencils_.FolderOf(name), name); });
}

void TToolsForm::ClearSetClicked() {
  if (!Editable()) return;
  Guarded([&] { chain_->ClearSet(); });
  // The combo box returns to the placeholder even if ClearSet threw.
  stencilBox_->setCurrentIndex(0);
}

void TToolsForm::RefreshStencils() {
  stencilBox_->clear();
  stencilBox_->addItem("...");
  for (const std::string& name : stencils_.List()) stencilBox_->addItem(QString::fromStdString(name));
  stencilBox_->setCurrentIndex(0);
}

// The stored size is never allowed below the minimum: a stored width of 100 with a minimum of 184
// gives 184. Values missing from the file fall back to `defaults`.
bool TToolsForm::LoadPlacement(const TIniFile& ini, const QRect& defaults) {
  const char* section = "ToolsPosition";
  move(ini.ReadInteger(section, "left", defaults.left()), ini.ReadInteger(section, "top", defaults.top()));
  resize(std::max(minimumWidth(), ini.ReadInteger(section, "width", defaults.width())),
         std::max(minimumHeight(), ini.ReadInteger(section, "height", defaults.height())));
  KeepOnScreen(*this);  // beside a wide main window there may be less room than the window needs
  return ini.ReadBool(section, "Visible", true);
}

// Visibility comes from the caller rather than isVisible(), so the caller decides what is
// recorded.
void TToolsForm::SavePlacement(TIniFile& ini, bool visible) const {
  const char* section = "ToolsPosition";
  ini.WriteInteger(section, "left", x());
  ini.WriteInteger(section, "top", y());
  ini.WriteInteger(section, "width", width());
  ini.WriteInteger(section, "height", height());
  ini.WriteBool(section, "Visible", visible);
}

// Returns true at once when nothing was modified. Cancel returns false. No returns true without
// saving. Yes saves the tool list next to the profile, and a failed save shows the error and
// returns false so the window stays open.
bool AskSaveToolsBeforeClose(QWidget* parent, TToolChain& chain, const std::string& profilePath) {
  if (!chain.ToolsModified()) return true;
  const QString name = QFileInfo(QString::fromStdString(profilePath)).fileName();
  const auto answer = TDialogs::Current().Ask(
      parent, QObject::tr("Save tools for the %1 file before closed?").arg(name),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::Yes) {
    try {
      chain.SaveToolList(ToolListPath(profilePath));
    } catch (const std::exception& error) {
      TDialogs::Current().Tell(parent, ErrorText(error), TTellKind::Error);
      return false;
    }
  }
  return true;
}

}  // namespace dorvane
