// TMainForm: the frame window of Dorvane2. It holds the menus, toolbars, status and progress bars, one
// profile window per open profile, the recent-file list and the configuration file, and enables the
// commands for the active profile window.
#pragma once
#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "shell/acquisition_commands.h"
#include "shell/configuration.h"
#include "ui/help_desk.h"
#include "shell/profile_window.h"

class QAction;
class QKeySequence;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;

namespace dorvane {

class TInfoForm;
class TListOfTools;
class TOpenZarnDialog;
class TToolsForm;
class TTraceSound;

// Every command of the main window. Commands reachable from a button and a menu entry share one action,
// except Step and Run, whose menu entries and buttons follow different rules.
struct TMainActions {
  QAction *create, *open, *save, *saveAs, *close, *print, *printZarn, *exit;
  QAction *exportBmp, *exportWmf, *exportDat, *exportPng, *exportSvg, *exportPdf;
  QAction *stepMenu, *runMenu, *wheelMenu, *stepButton, *runButton, *wheelButton;
  QAction *portSettings, *generalPreferences, *acquisitionSettings, *languages, *english, *russian;
  QAction *brightnessContrast, *zoomIn, *zoomOut, *zoomToWidth, *zoomToHeight, *openPalette;
  QAction *proportional, *editMarkers, *showGrid, *showTopoMarkers, *nullDepth, *traceTool, *handTool;
  QAction *info, *tools, *cascade, *arrangeIcons, *minimizeAll, *tileVertical, *tileHorizontal;
  QAction *help, *about, *terminal;
  QAction *keypadPlus, *keypadMinus;
  std::array<QAction*, 9> reopen;
};

// Menus whose titles follow the language and that no other code reaches.
struct TMainMenus {
  QMenu *file, *acquisition, *preferences, *help;
};

struct TMainFormOptions {
  QString programPath;        // the executable; its folder is the program folder
  QString configurationPath;  // empty: beside the program
  QString port;               // a port for this run only (device path or "sim"); empty: as configured
  TProfileWindowFactory profileWindowFactory;  // empty: TMainProfileWindow
  std::function<void(const QString&)> reportInitialisation;  // plug-in scan progress: the splash line's text
  THelpOpener helpOpener;     // empty: the desktop's browser
};

// Opens `path` in `window` as a profile never saved, named `name`: converted and recovered profiles.
// False when it could not be read (the window has told why).
bool OpenAsUnsaved(TProfileWindow& window, const QString& path, const QString& name);

class TMainForm final : public QMainWindow, public TProfileWindowHost {
  Q_OBJECT
 public:
  explicit TMainForm(TMainFormOptions options, QWidget* parent = nullptr);
  ~TMainForm() override;

  // Commands.
  TProfileWindow* CreateProfileWindow(bool isNew);
  void FileCreate();
  void FileOpen();
  void OpenFile(const QString& path);  // Open without the dialog: command-line files, later copies
  void Reopen(int position);
  void FileSave();
  void FileSaveAs();
  void FileClose();
  // Help > "Help: dorvane2": the manual of the current language at its first topic (F1 goes to the help desk).
  void ShowHelp();
  // File > Print: the print dialog, then the page; the toolbar's Print Zarn: the page at once with the
  // current printer settings.
  void FilePrint();
  void PrintZarn();

  // TProfileWindowHost.
  void AddToHistory(const QString& path) override;
  void UpdateCommands() override;
  bool AcquisitionRunning() const override;
  QSize Workspace(const QWidget* window) const override;
  int OdometerStep() const override { return settings_.odometer; }
  void ShowProgress(int value, int maximum) override;
  const TListOfTools& ToolRegistry() const override { return *registry_; }
  void ToolDialogShown(bool open) override { OpenToolDialogs += open ? 1 : -1; }
  void ToolChainClosing(TToolChain& chain) override { emit ChainClosing(&chain); }

  // The save dialog ("Save Zarn File"); empty when cancelled.
  QString ChooseSaveFile(const QString& suggestedPath);
  void EnableWindowing(bool on);

  // Shows the window in the state the configuration gives, after the language set-up.
  void ShowAsConfigured();
  void BringToFront();
  void ShowAbout();

  TProfileWindow* ActiveProfileWindow() const;
  QList<TProfileWindow*> ProfileWindows() const;
  const TMainActions& Actions() const { return actions_; }
  TOpenZarnDialog& OpenDialog() { return *openDialog_; }
  TConfiguration& Configuration() { return *configuration_; }
  TShellSettings& Settings() { return settings_; }
  const TRecentFiles& History() const { return history_; }
  QString StatusText(int panel) const;
  QProgressBar* ProgressBar() const { return progressBar_; }
  QString HelpFile() const { return helpDesk_->HelpFile(); }
  QString ProgramDir() const { return programDir_; }
  QString ProgramPath() const { return options_.programPath; }
  QString LogFilePath() const;
  // The program's path for the files it writes beside itself; in the user's folder when the program's is read-only.
  QString UserFilesPath() const;
  // The port to open: the one given for this run, otherwise the configured one.
  QString PortDevice() const;
  bool PortGivenForRun() const { return !options_.port.isEmpty(); }
  int Language() const override { return settings_.language; }
  int OpenToolDialogs = 0;

  // Side windows placed beside the main window whenever it moves or is resized (set by later issues).
  void SetSideWindows(QWidget* info, QWidget* tools);
  // The lights of the serial link, at the right end of the top toolbar and never under a side window.
  void SetLinkLights(QWidget* lights);
  // The tools window: its place and visibility from the configuration, the active window's chain, Window >
  // Tools and the tools button, the tool descriptions in the main window's language. Created after the main
  // window and destroyed before it, as it holds the main window's registry.
  void SetToolsWindow(TToolsForm& tools);
  // The info window: its place and visibility from the configuration, Window > Info, the active window's
  // brightness, contrast and zoom and every profile window's mouse position. Created before the tools
  // window, which is placed below it, and destroyed after the main window has written the configuration.
  void SetInfoWindow(TInfoForm& info);
  // File > Import and File > Export entries of the n-th import/export plug-in.
  void ImportWith(int n);
  void ExportWith(int n);
  // The maximised size: the screen less 122 pixels wide and 30 high, at the top-left corner.
  QRect MaximizedGeometry() const;

  // What serves the acquisition commands; it must outlive the window or be withdrawn (nullptr). Without it
  // the mode buttons spring back, so no mode seems engaged that nothing serves.
  void SetAcquisition(IAcquisitionCommands* acquisition) { acquisition_ = acquisition; }
  using TAcquisitionMode = IAcquisitionCommands::TMode;
  // The mode whose button is down, if any.
  std::optional<TAcquisitionMode> EngagedMode() const;
  // Checks the buttons and menu entries of the modes `engaged` tells.
  void ShowEngagedModes(const std::function<bool(TAcquisitionMode)>& engaged);

 signals:
  // Windows that keep their own sections write them before the main window writes its own.
  void ConfigurationWriting(TIniFile& ini);
  // UpdateCommands ran: the tools window's controls and the info window's zoom box follow anyProfile.
  void ProfileCommandsEnabled(bool anyProfile);
  // Another profile window became the active one (nullptr: none); the tools window shows its chain.
  void ActiveProfileWindowChanged(dorvane::TProfileWindow* window);
  // File > Save or Save As wrote a profile window's file.
  void ProfileSaved(dorvane::TProfileWindow* window);
  // A profile window's chain is about to be destroyed.
  void ChainClosing(dorvane::TToolChain* chain);
  // Acquisition > Port Settings and Preferences > General Preferences.
  void PortSettingsRequested();
  void PreferencesRequested();
  // The language changed and its texts are in place: windows with texts from data files (media names) follow.
  void LanguageApplied(int language);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateActions();
  void CreateMenus();
  void CreateToolBars();
  void CreateStatusBar();
  void RetranslateUi();
  void ConnectCommands();
  void ReadConfiguration();
  void CreateToolRegistry();
  bool WriteConfiguration();
  void ApplyLanguage(int language);
  void ShowHistory();
  void LoadInto(TProfileWindow& window, const QString& path, bool closeWhenEmpty);
  void SaveTo(TProfileWindow& window, const QString& path);
  void RememberSaved(TProfileWindow& window);
  void SetStatus(const QStringList& panels);
  void FollowActiveProfile();
  void LockCommandsForMode();
  // Each mode's button and menu entry.
  std::array<std::pair<QAction*, TAcquisitionMode>, 6> ModeActions() const;
  void PlaceSideWindows();
  void ConnectInfoWindow(TProfileWindow& window);
  void KeepLightsUncovered();
  void TileProfileWindows(Qt::Orientation orientation);
  void ArrangeIcons();
  void ToggleOnActive(const std::function<void(TProfileWindow&)>& change);
  bool OwnsShortcut(const QKeySequence& keys) const;
  QMdiSubWindow* SubWindowOf(TProfileWindow& window) const;
  void TellError(const QString& text);
  QString LastUsedFolder() const;

  TMainFormOptions options_;
  std::unique_ptr<QPrinter> printer_;  // the current printer settings
  QString programDir_;
  THelpDesk* helpDesk_;
  QString saveDialogDir_;
  std::unique_ptr<TConfiguration> configuration_;
  std::unique_ptr<TListOfTools> registry_;
  TShellSettings settings_;
  TRecentFiles history_;
  TMainActions actions_{};
  TMainMenus menus_{};
  QToolBar* topToolBar_ = nullptr;
  QToolBar* leftToolBar_ = nullptr;
  QMenu* reopenMenu_ = nullptr;
  QMenu* importMenu_ = nullptr;
  QMenu* pictureMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QMenu* exportMenu_ = nullptr;
  QMenu* languagesMenu_ = nullptr;
  QActionGroup* pointerTools_ = nullptr;
  QMdiArea* mdi_ = nullptr;
  QProgressBar* progressBar_ = nullptr;
  std::array<QLabel*, 5> statusPanels_{};
  QWidget* lightsMargin_ = nullptr;
  QAction* lightsMarginAction_ = nullptr;
  TOpenZarnDialog* openDialog_ = nullptr;
  IAcquisitionCommands* acquisition_ = nullptr;
  std::unique_ptr<TTraceSound> traceSound_;
  QPointer<QWidget> lastActive_;
  QPointer<QWidget> infoWindow_;
  QPointer<TInfoForm> infoForm_;
  QPointer<QWidget> toolsWindow_;
  bool configurationWritten_ = false;
};

}  // namespace dorvane
