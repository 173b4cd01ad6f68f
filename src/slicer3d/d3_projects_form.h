// TD3ProjectsForm ("3D Slicer"): the main window of slicer3d. A frame of 3D view windows that keeps its place
// in the program's configuration file, owns the open-profile dialog and the registry of tools of the whole
// program, and shows the depth of the active window's slice in its status bar.
#pragma once
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

#include "base/ini_file.h"
#include "tools/list_of_tools.h"
#include "ui/dialog_facade.h"
#include "ui/help_pages.h"

class QLabel;
class QMdiSubWindow;

namespace dorvane {

class TOpenZarnDialog;
class TView3DForm;

struct TSlicerOptions {
  QString programPath;        // the configuration file and the plugins folder are found beside it
  QString configurationPath;  // empty: the program's path in lower case with ".ini"
  int language = 1033;        // of the manual F1 opens
  THelpOpener helpOpener;     // empty: the desktop's browser
};

// The frame's client area: the background picture, centred, where no child window covers it.
class TPictureMdiArea final : public QMdiArea {
  Q_OBJECT
 public:
  explicit TPictureMdiArea(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TD3ProjectsForm final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TD3ProjectsForm(const TSlicerOptions& options, QWidget* parent = nullptr);
  ~TD3ProjectsForm() override;

  // Shows the window in the state the configuration gives.
  void ShowAsConfigured();
  TView3DForm* CreateProject();
  void OpenProject();
  void AddZarnFiles();
  TView3DForm* ActiveView() const;
  // The file property dialog of a profile of the active window (shown modally).
  void ShowFileProperty(TView3DForm& view, int profile);
  void MinimizeAll();
  void TileVertical();
  void TileHorizontal();
  void ArrangeIcons();
  void RefreshDepth();

  const TListOfTools& Registry() const { return registry_; }
  TOpenZarnDialog& OpenZarnDialog() const { return *openZarnDialog_; }
  QString ConfigurationPath() const { return QString::fromStdString(ini_.Path()); }
  // Runs with the property dialog before it is shown modally (tests drive it from here).
  std::function<void(class TFilePropertyForm&)> onFilePropertyShown;

  TPictureMdiArea* MdiArea;
  QLabel* HintPanel;
  QLabel* DepthPanel;
  QAction* CreateAction;
  QAction* OpenAction;
  QAction* AddAction;
  QAction* ExitAction;
  QMenu* ProjectsMenu;
  QMenu* WindowMenu;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildActions();
  void BuildStatusBar();
  void FillWindowMenu();
  void ActiveWindowChanged(QMdiSubWindow* window);
  QStringList ChooseProfiles();

  TFacadeMessages messages_;
  TIniFile ini_;
  QString initialDir_;
  TListOfTools registry_;
  TOpenZarnDialog* openZarnDialog_;
  int windowState_ = 0;
};

}  // namespace dorvane
