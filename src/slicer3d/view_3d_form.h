// TView3DForm ("3D View"): the document window of slicer3d. Owns one 3D project, lists its profiles as a
// tree with their properties, adds and removes profiles, sets the distance between them and shows the
// horizontal slice at the depth of its vertical slider.
#pragma once
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "ui/dialog_facade.h"
#include "slicer3d/3d_view.h"
#include "slicer3d/property_rows.h"
#include "view/render/palette.h"

class QAction;
class QComboBox;
class QMenu;
class QPushButton;
class QSlider;
class QTableWidget;

namespace dorvane {

class TDigitEdit;
class TListOfTools;
class TSliceView;

// The tree of the project: accepts a drop only on a profile node and asks to move the dragged one before it.
class TFilesTree final : public QTreeWidget {
  Q_OBJECT
 public:
  explicit TFilesTree(QWidget* parent = nullptr);
  // The profile node a drop at `pos` goes in front of: the node under the mouse, or the next one when the
  // mouse is in its lower half; none when that is not a profile node.
  QTreeWidgetItem* DropTarget(const QPoint& pos) const;
 signals:
  void MoveRequested(int from, int target);

 protected:
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

class TView3DForm final : public QWidget {
  Q_OBJECT
 public:
  // `chooseFiles` shows the program's open-profile dialog and returns the chosen files (empty: cancelled).
  TView3DForm(const TListOfTools& registry, std::function<QStringList()> chooseFiles, QWidget* parent = nullptr);
  ~TView3DForm() override;

  T3Dview& Project() { return *project_; }
  int SliceDepth() const;
  // The palette the slice is coloured with (the project's own grey ramp unless another is chosen).
  void SetSlicePalette(const TPalette& palette);

  // "Add Zarn Files": the open dialog, then the chosen profiles.
  void AddZarnFiles();
  void AddFiles(const QStringList& files);
  // Removes the profile of the selected node, if a profile node is selected.
  void RemoveSelectedProfile();
  // Draws the slice at the slider's depth.
  void ShowSlice();
  // Folds the property panel away, or unfolds it to its full width.
  void TogglePropertyPanel();
  // Index of the profile of the selected node, -1 for the root or nothing.
  int SelectedProfile() const;

  TDigitEdit* GetYShiftDigitEdit;
  TFilesTree* FilesTreeView;
  QTableWidget* ValueListEditor;
  QPushButton* PanelButton;
  QWidget* PropertyPanel;
  TSliceView* Image321;
  QSlider* TrackBar;
  QComboBox* PaletteBox;
  QTreeWidgetItem* RootNode;
  QAction* ShowPropertyAction;
  QAction* RemoveAction;

 signals:
  // After every slice: the main window refreshes its depth read-out.
  void SliceShown();
  void ShowPropertyRequested(int profile);

 protected:
  // Refused while profiles load: the tools let events run, and the project must outlive its batch.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildLayout();
  void BuildPopupMenu();
  void FillPalettes();
  void ShowProperties();
  void ShowRows(const TPropertyRows& rows);
  void AfterChange();
  void MoveProfile(int from, int target);
  void YShiftEdited();

  std::unique_ptr<TFacadeMessages> messages_;
  std::unique_ptr<T3Dview> project_;
  std::function<QStringList()> chooseFiles_;
  QMenu* popupMenu_;
  TPalette slicePalette_;
  bool busy_ = false;
};

// Node images of the project tree: profile, project, project after a mismatch, profile that did not match.
QIcon ProjectNodeIcon(int image);

}  // namespace dorvane
