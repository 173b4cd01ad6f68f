/*
 * Builds the program's main window: a document area of profile windows made by a factory (by
 * default TMainProfileWindow), plus the menus, toolbars, five status panels and a progress bar.
 * Commands act on the active profile window through ToggleOnActive. The constructor reads the
 * configuration, scans the tool plug-ins, applies the language and prepares the open dialog;
 * closeEvent writes the configuration back, and the destructor writes it only if that has not
 * happened. UpdateCommands enables the actions to suit the active window, and LockCommandsForMode
 * then narrows them while an acquisition mode is engaged. The info and tools windows float beside
 * the main window and move with it, and the link lights in the top toolbar move left of them.
 */
#include "shell/main_form.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>
#include <tuple>

#include "acquisition/link/traffic_log.h"
#include "base/file_stream.h"
#include "base/user_files.h"
#include "shell/main_profile_window.h"
#include "shell/open_zarn_dialog.h"
#include "shell/pictures.h"
#include "shell/splash_form.h"
#include "shell/trace_sound.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_menus.h"
#include "tools/tool_chain.h"
#include "tools/tools_form.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/language_module.h"
#include "ui/translated_text.h"
#include "ui/window_position.h"
#include "view/info_form.h"
#include "view/profile_document.h"
#include "view/render/workspace_layout.h"

namespace dorvane {
namespace {

// Room left free on the right and at the bottom of the screen when the window is maximized, so a
// 1920x1080 screen gives a 1798x1050 window.
constexpr int kMaximizedWidthReserve = 122;
constexpr int kMaximizedHeightReserve = 30;
constexpr int kLightsMargin = 2;  // between the link lights and the right edge of what can be seen

// The document area with the background picture stretched over it.
class TBackgroundArea final : public QMdiArea {
 public:
  explicit TBackgroundArea(QWidget* parent) : QMdiArea(parent) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(viewport());
    // The picture is scaled again only when the viewport size changes; otherwise the cached pixmap
    // is drawn as it is.
    if (picture_.size() != viewport()->size()) picture_ = Picture("background", viewport()->size());
    painter.drawPixmap(0, 0, picture_);
  }

 private:
  // The background scaled to the viewport size it was last drawn at.
  QPixmap picture_;
};

// An action without texts: RetranslateUi gives them in the current language.
QAction* MakeAction(QObject* parent, const QString& icon = {}, const QKeySequence& shortcut = {}) {
  auto* action = new QAction(parent);
  if (!icon.isEmpty()) action->setIcon(PictureIcon(icon));
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  return action;
}

QAction* MakeToggle(QObject* parent, const QString& icon = {}, const QKeySequence& shortcut = {}) {
  auto* action = MakeAction(parent, icon, shortcut);
  action->setCheckable(true);
  return action;
}

// A null widget, or one not yet on a screen, falls back to the primary screen.
QScreen* ScreenOf(const QWidget* widget) {
  QScreen* screen = widget ? widget->screen() : nullptr;
  return screen ? screen : QGuiApplication::primaryScreen();
}

// Takes the primary screen, because the configuration needs a default window size before the main
// window is placed on any screen.
TScreenSize ScreenSize() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  return {screen.width(), screen.height()};
}

QString ProgramDirOf(const QString& programPath) { return QFileInfo(programPath).absolutePath(); }

TPixelRect PixelRect(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

// A path given in the options wins. Otherwise PathForProgram builds the name from the path that
// UserFilesProgramPath returns for the program.
QString ConfigurationPathFor(const TMainFormOptions& options) {
  if (!options.configurationPath.isEmpty()) return options.configurationPath;
  return QString::fromStdString(TConfiguration::PathForProgram(UserFilesProgramPath(options.programPath.toStdString())));
}

// What an import/export plug-in may ask of the main window: file choice and errors through the dialogs,
// the profile it exports from, and the profiles it imports into (the first one given, then new windows).
class TPluginApplication final : public plugin::IHostApplication {
 public:
  // window may be null, as in an export with no profile open. newWindow, when given, supplies the
  // windows for the second and later converted profiles.
  TPluginApplication(QWidget* parent, TProfileWindow* window, std::function<TProfileWindow*()> newWindow = {})
      : parent_(parent), window_(window), newWindow_(std::move(newWindow)) {}
  // Every line the plug-in passed to Report appears in one information box when this object goes
  // out of scope, so the caller's scope decides when the user sees them.
  ~TPluginApplication() {
    if (!report_.isEmpty()) TDialogs::Current().Tell(parent_, report_.join('\n'), TTellKind::Information);
  }

  bool ChooseFile(bool forSaving, const char* title, const char* filter, char* buffer, std::int32_t size) override {
    TFileChoice choice;
    choice.save = forSaving;
    choice.confirmOverwrite = forSaving;
    choice.title = QString::fromUtf8(title);
    choice.filter = QString::fromUtf8(filter);
    const QByteArray path = TDialogs::Current().ChooseFile(parent_, choice).toUtf8();
    // size counts the terminating zero: a 10-byte buffer takes a path of at most 9 bytes, and a
    // 10-byte path is refused. An empty choice also returns false.
    if (path.isEmpty() || path.size() >= size) return false;  // a path that does not fit is no path
    // Copies size() + 1 bytes so that the zero QByteArray keeps after its data is copied as well.
    std::memcpy(buffer, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    return true;
  }
  void ShowError(const char* text) override {
    TDialogs::Current().Tell(parent_, QString::fromUtf8(text), TTellKind::Error);
  }
  // The host interface of the window's tool chain, or null when no window was given.
  plugin::IHostProfile* ActiveProfile() override { return window_ ? &window_->Tools().Host() : nullptr; }
  void SetRawSamples(const std::int16_t* samples, std::int64_t count, std::int32_t samplesPerTrace) override {
    // Samples are cut into whole traces of samplesPerTrace, and a tail shorter than one trace is
    // dropped. For example, 1000 samples at 256 per trace append 3 traces and leave out the last
    // 232 samples.
    if (!window_ || samples == nullptr || samplesPerTrace < 1 || count < samplesPerTrace) return;
    for (std::int64_t at = 0; at + samplesPerTrace <= count; at += samplesPerTrace)
      window_->Profile().AppendTrace(std::span<const std::int16_t>(samples + at, samplesPerTrace));
  }
  bool OpenConverted(const char* path, const char* name) override {
    // The first converted file goes into the window given at construction, and each later one asks
    // newWindow for a fresh window. Without newWindow, the second file fails.
    TProfileWindow* window = opened_ == 0 ? window_ : newWindow_ ? newWindow_() : nullptr;
    if (!window || !OpenAsUnsaved(*window, QString::fromUtf8(path), QString::fromUtf8(name))) return false;
    // Counts only opens that succeeded, so after a failed first open the next file tries the given
    // window again.
    ++opened_;
    return true;
  }
  bool WriteActiveProfile(const char* path) override {
    if (!window_) {
      const QString text = QCoreApplication::translate("dorvane::TMainForm", "There is no profile to export");
      TDialogs::Current().Tell(parent_, text, TTellKind::Error);
      return false;
    }
    try {
      T2Dview& profile = window_->Profile();
      WriteProfileFile(path, profile.Settings(),
                       std::as_bytes(std::span(profile.RawData())).first(static_cast<std::size_t>(profile.RawSize())));
      return true;
    } catch (const std::exception& error) {
      TDialogs::Current().Tell(parent_, ErrorText(error), TTellKind::Error);
      return false;
    }
  }
  void Report(const char* line) override { report_ << QString::fromUtf8(line); }

 private:
  QWidget* parent_;
  TProfileWindow* window_;
  std::function<TProfileWindow*()> newWindow_;
  int opened_ = 0;
  QStringList report_;
};

}  // namespace

TMainForm::TMainForm(TMainFormOptions options, QWidget* parent)
    : QMainWindow(parent),
      options_(std::move(options)),
      programDir_(ProgramDirOf(options_.programPath)),
      helpDesk_(new THelpDesk(this, programDir_, options_.helpOpener)) {
  setObjectName("TMainForm");
  setProperty(kHelpContextProperty, help::kMainWindow);
  setWindowIcon(PictureIcon("JEB2_300_M"));
  // With no factory in the options, profile windows are TMainProfileWindow.
  if (!options_.profileWindowFactory) {
    options_.profileWindowFactory = [](QWidget* parent, TProfileWindowHost& host) {
      return new TMainProfileWindow(parent, host);
    };
  }
  traceSound_ = std::make_unique<TTraceSound>();
  // The hook points at a sound this window owns; the destructor clears it before traceSound_ is
  // destroyed.
  TProfileEnvironment::Current().playTraceSound = [sound = traceSound_.get()] { sound->Play(); };

  auto* centre = new QWidget(this);
  auto* centreLayout = new QVBoxLayout(centre);
  centreLayout->setContentsMargins(0, 0, 0, 0);
  centreLayout->setSpacing(0);
  mdi_ = new TBackgroundArea(centre);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  progressBar_ = new QProgressBar(centre);
  progressBar_->setFixedHeight(8);
  progressBar_->setTextVisible(false);
  progressBar_->setValue(0);
  // The document area takes all spare height (stretch 1), and the 8-pixel progress bar sits below
  // it.
  centreLayout->addWidget(mdi_, 1);
  centreLayout->addWidget(progressBar_);
  setCentralWidget(centre);

  // Actions must exist before the menus and toolbars take them. RetranslateUi comes after both,
  // because it titles the menus and toolbars as well as the actions.
  CreateActions();
  CreateMenus();
  CreateToolBars();
  CreateStatusBar();
  RetranslateUi();
  ConnectCommands();
  // Activating another document window refreshes the commands and the side windows.
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this] { UpdateCommands(); });

  TProfileEnvironment::Current().programDir = programDir_.toStdString();
  saveDialogDir_ = programDir_;
  // The configuration is read first, because the registry, the GPR type and the language below all
  // use the settings it fills.
  ReadConfiguration();
  CreateToolRegistry();
  TProfileEnvironment::Current().preferredType = settings_.typeOfGPR;
  // Comes after CreateToolRegistry, so the plug-in menus that ApplyLanguage retitles already
  // exist.
  ApplyLanguage(settings_.language);

  openDialog_ = new TOpenZarnDialog(this);
  openDialog_->initialDir = QString::fromStdString(configuration_->ReadInitialDir());
  // The open dialog starts from the stored initial folder and knows the folder of the most recent
  // file.
  openDialog_->SetLastFolder(LastUsedFolder());
  UpdateCommands();
}

TMainForm::~TMainForm() {
  // If closeEvent has already written the configuration, nothing is written here; a window
  // destroyed without a close writes it now.
  if (!configurationWritten_) WriteConfiguration();
  // The tools of the profile windows live in the registry's libraries, and the windows call us as they go:
  // they go first, with those closed but not yet deleted, which the area no longer lists.
  qDeleteAll(mdi_->findChildren<QMdiSubWindow*>());
  // The acquisition wiring is our child and unregisters itself from us as it goes: it goes while we are whole.
  delete acquisition_;
  // Both environment hooks set in the constructor are reset, so nothing reaches this window
  // through them once it is gone.
  TProfileEnvironment::Current().preferredType.reset();
  TProfileEnvironment::Current().playTraceSound = nullptr;
}

void TMainForm::CreateActions() {
  auto& a = actions_;
  a.create = MakeAction(this, "create", QKeySequence("Ctrl+N"));
  a.open = MakeAction(this, "open", QKeySequence("Ctrl+O"));
  a.save = MakeAction(this, "save", QKeySequence("Ctrl+S"));
  a.saveAs = MakeAction(this);
  a.close = MakeAction(this, "close", QKeySequence("Ctrl+F4"));
  a.print = MakeAction(this, {}, QKeySequence("Ctrl+P"));
  a.printZarn = MakeAction(this, "print");
  a.exit = MakeAction(this);
  a.exportBmp = MakeAction(this);
  a.exportWmf = MakeAction(this);
  a.exportDat = MakeAction(this);
  a.exportPng = MakeAction(this);
  a.exportSvg = MakeAction(this);
  a.exportPdf = MakeAction(this);
  a.stepMenu = MakeToggle(this, {}, QKeySequence("F8"));
  a.runMenu = MakeToggle(this, {}, QKeySequence("F9"));
  a.wheelMenu = MakeToggle(this, {}, QKeySequence("F10"));
  a.stepButton = MakeToggle(this, "step");
  a.runButton = MakeToggle(this, "run");
  a.wheelButton = MakeToggle(this, "wheel");
  a.portSettings = MakeAction(this, "port");
  a.generalPreferences = MakeAction(this);
  a.acquisitionSettings = MakeAction(this, "settings", QKeySequence("Ctrl+A"));
  a.english = MakeToggle(this);
  a.russian = MakeToggle(this);
  a.brightnessContrast = MakeAction(this, "brightness", QKeySequence("Ctrl+F"));
  a.zoomIn = MakeAction(this, "zoom_in", QKeySequence("Ctrl+L"));
  a.zoomOut = MakeAction(this, "zoom_out", QKeySequence("Ctrl+K"));
  a.zoomToWidth = MakeAction(this, {}, QKeySequence("Ctrl+W"));
  a.zoomToHeight = MakeAction(this, {}, QKeySequence("Ctrl+H"));
  a.openPalette = MakeAction(this);
  a.proportional = MakeToggle(this, "proportional");
  a.editMarkers = MakeAction(this, "markers_edit");
  a.showGrid = MakeToggle(this, "grid");
  a.showTopoMarkers = MakeToggle(this, "topo_markers");
  a.nullDepth = MakeAction(this, "null_depth");
  a.traceTool = MakeToggle(this, "trace_tool");
  a.handTool = MakeToggle(this, "hand");
  a.info = MakeToggle(this, "info", QKeySequence("Ctrl+I"));
  a.tools = MakeToggle(this, "tools", QKeySequence("Ctrl+T"));
  a.cascade = MakeAction(this);
  a.arrangeIcons = MakeAction(this);
  a.minimizeAll = MakeAction(this);
  a.tileVertical = MakeAction(this);
  a.tileHorizontal = MakeAction(this);
  a.help = MakeAction(this, {}, QKeySequence("F1"));
  // The menu shows the key, but F1 itself belongs to the help desk, which opens the focused window's topic.
  a.help->setShortcutContext(Qt::WidgetShortcut);
  a.about = MakeAction(this);
  a.terminal = MakeAction(this, {}, QKeySequence("Ctrl+Shift+F12"));
  a.keypadPlus = MakeAction(this, {}, QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
  a.keypadMinus = MakeAction(this, {}, QKeySequence(Qt::KeypadModifier | Qt::Key_Minus));
  // These three actions are in no menu or toolbar. Adding them to the window is what makes their
  // shortcuts work.
  addAction(a.terminal);
  addAction(a.keypadPlus);
  addAction(a.keypadMinus);
  // Nine reopen slots, hidden until ShowHistory fills them.
  for (int i = 0; i < 9; ++i) {
    a.reopen[i] = new QAction(this);
    a.reopen[i]->setVisible(false);
  }
  // Both start checked; SetInfoWindow and SetToolsWindow replace this with the visibility stored
  // for each window.
  a.info->setChecked(true);
  a.tools->setChecked(true);
  pointerTools_ = new QActionGroup(this);
  // At most one pointer tool can be on, and none is allowed; UpdateCommands takes none to mean the
  // arrow.
  pointerTools_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
  pointerTools_->addAction(a.traceTool);
  pointerTools_->addAction(a.handTool);
}

void TMainForm::CreateMenus() {
  auto& a = actions_;
  auto& m = menus_;
  m.file = menuBar()->addMenu(QString());
  m.file->addAction(a.create);
  m.file->addAction(a.open);
  reopenMenu_ = m.file->addMenu(QString());
  for (auto* entry : a.reopen) reopenMenu_->addAction(entry);
  importMenu_ = m.file->addMenu(QString());
  // Hidden until CreateToolRegistry has installed at least one import entry.
  importMenu_->menuAction()->setVisible(false);
  m.file->addAction(a.save);
  m.file->addAction(a.saveAs);
  exportMenu_ = m.file->addMenu(QString());
  exportMenu_->addActions({a.exportBmp, a.exportWmf, a.exportDat, a.exportPng, a.exportSvg, a.exportPdf});
  m.file->addAction(a.close);
  m.file->addAction(a.print);
  m.file->addSeparator();
  m.file->addAction(a.exit);

  m.acquisition = menuBar()->addMenu(QString());
  m.acquisition->addActions({a.stepMenu, a.runMenu, a.wheelMenu});

  m.preferences = menuBar()->addMenu(QString());
  m.preferences->addActions({a.portSettings, a.generalPreferences, a.acquisitionSettings});
  languagesMenu_ = m.preferences->addMenu(QString());
  languagesMenu_->addActions({a.english, a.russian});
  // The Languages submenu's own action is kept, so it can be enabled and disabled like any other
  // command.
  a.languages = languagesMenu_->menuAction();

  pictureMenu_ = menuBar()->addMenu(QString());
  pictureMenu_->addActions({a.brightnessContrast, a.zoomIn, a.zoomOut, a.zoomToWidth, a.zoomToHeight, a.openPalette});

  windowMenu_ = menuBar()->addMenu(QString());
  windowMenu_->addActions({a.info, a.tools});
  windowMenu_->addSeparator();
  windowMenu_->addActions({a.cascade, a.arrangeIcons, a.minimizeAll, a.tileVertical, a.tileHorizontal});

  m.help = menuBar()->addMenu(QString());
  m.help->addActions({a.help, a.about});
}

void TMainForm::CreateToolBars() {
  auto& a = actions_;
  topToolBar_ = addToolBar(QString());
  topToolBar_->setObjectName("TopToolBar");
  topToolBar_->setMovable(false);
  topToolBar_->setIconSize(QSize(24, 24));
  topToolBar_->addActions({a.create, a.open, a.save, a.close, a.printZarn});
  topToolBar_->addSeparator();
  topToolBar_->addActions({a.stepButton, a.runButton, a.wheelButton});
  topToolBar_->addSeparator();
  topToolBar_->addActions({a.portSettings, a.acquisitionSettings, a.tools});
  // An expanding spacer pushes the lights margin to the far right. lightsMarginAction_ marks where
  // SetLinkLights inserts the lights, just before the margin.
  auto* spacer = new QWidget(topToolBar_);
  spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  topToolBar_->addWidget(spacer);
  lightsMargin_ = new QWidget(topToolBar_);
  lightsMargin_->setFixedWidth(kLightsMargin);
  lightsMarginAction_ = topToolBar_->addWidget(lightsMargin_);

  // The picture commands sit in a fixed toolbar on the left edge.
  leftToolBar_ = new QToolBar(this);
  leftToolBar_->setObjectName("LeftToolBar");
  leftToolBar_->setMovable(false);
  leftToolBar_->setIconSize(QSize(24, 24));
  addToolBar(Qt::LeftToolBarArea, leftToolBar_);
  leftToolBar_->addActions({a.proportional, a.zoomIn, a.zoomOut, a.brightnessContrast, a.editMarkers, a.showGrid,
                            a.showTopoMarkers, a.nullDepth, a.traceTool, a.handTool});
}

void TMainForm::RetranslateUi() {
  setWindowTitle(tr("...::: J E B_2 :::..."));
  auto& a = actions_;
  struct TActionTexts {
    QAction* action;
    QString text, hint;
  };
  // Each action's text and hint in the current language; an empty hint means the tooltip is taken
  // from the text.
  const TActionTexts texts[] = {
      {a.create, tr("Create"), tr("Create Zarn File")},
      {a.open, tr("&Open"), tr("Open Zarn File")},
      {a.save, tr("&Save"), tr("Save Zarn File")},
      {a.saveAs, tr("Save as"), {}},
      {a.close, tr("Close"), tr("Close Zarn File")},
      {a.print, tr("Print"), {}},
      {a.printZarn, tr("Print Zarn"), tr("Print Zarn")},
      {a.exit, tr("E&xit"), {}},
      {a.exportBmp, tr("to BMP"), {}},
      {a.exportWmf, tr("to WMF"), {}},
      {a.exportDat, tr("to .dat"), {}},
      {a.exportPng, tr("to PNG"), {}},
      {a.exportSvg, tr("to SVG"), {}},
      {a.exportPdf, tr("to PDF"), {}},
      {a.stepMenu, tr("Step"), {}},
      {a.runMenu, tr("Run "), {}},
      {a.wheelMenu, tr("Run by Wheel"), {}},
      {a.stepButton, tr("Step"), tr("Step")},
      {a.runButton, tr("Run"), tr("Run")},
      {a.wheelButton, tr("Run by Wheel"), tr("Run by Wheel")},
      {a.portSettings, tr("Port Settings"), tr("Port Settings")},
      {a.generalPreferences, tr("General Preferences"), {}},
      {a.acquisitionSettings, tr("Acquisition Settings"), tr("View Settings")},
      {a.english, tr("English"), {}},
      {a.russian, tr("Russian"), {}},
      {a.brightnessContrast, tr("Brightness/Contrast"), tr("Brightness/Contrast")},
      {a.zoomIn, tr("Zoom In"), tr("Zoom In")},
      {a.zoomOut, tr("Zoom Out"), tr("Zoom Out")},
      {a.zoomToWidth, tr("Zoom to Width"), {}},
      {a.zoomToHeight, tr("Zoom to Height"), {}},
      {a.openPalette, tr("&Open Palette"), {}},
      {a.proportional, tr("Height/Width Proportional"), tr("Height/Width Proportional")},
      {a.editMarkers, tr("Edit markers data"), tr("Edit markers data")},
      {a.showGrid, tr("Show Grid"), tr("Show Grid")},
      {a.showTopoMarkers, tr("Show topo markers"), tr("Show topo markers")},
      {a.nullDepth, tr("Adjustment of null Depth"), tr("Adjustment of null Depth")},
      {a.traceTool, tr("Trace Tool"), tr("Trace Tool")},
      {a.handTool, tr("Hand Tool"), tr("Hand Tool")},
      {a.info, tr("Info"), {}},
      {a.tools, tr("Tools"), tr("Show Tools Panel")},
      {a.cascade, tr("&Cascade"), {}},
      {a.arrangeIcons, tr("&Arrange Icons"), {}},
      {a.minimizeAll, tr("&Minimize All"), {}},
      {a.tileVertical, tr("Tiled &Vertical"), {}},
      {a.tileHorizontal, tr("Tiled &Horizontal"), {}},
      {a.help, tr("Help: dorvane2"), {}},
      {a.about, tr("About"), {}},
      {a.terminal, tr("Terminal"), {}},
  };
  for (const auto& [action, text, hint] : texts) {
    action->setText(text);
    // With no hint, the tooltip is the text with its mnemonic ampersands removed, so "E&xit"
    // becomes "Exit".
    action->setToolTip(hint.isEmpty() ? QString(text).remove('&') : hint);
  }
  auto& m = menus_;
  m.file->setTitle(tr("&File"));
  reopenMenu_->setTitle(tr("&Reopen"));
  importMenu_->setTitle(tr("&Import"));
  exportMenu_->setTitle(tr("Export"));
  m.acquisition->setTitle(tr("&Acquisition"));
  m.preferences->setTitle(tr("Preferences"));
  languagesMenu_->setTitle(tr("Languages"));
  pictureMenu_->setTitle(tr("&Picture"));
  windowMenu_->setTitle(tr("&Window"));
  m.help->setTitle(tr("&Help"));
  topToolBar_->setWindowTitle(tr("Main"));
  leftToolBar_->setWindowTitle(tr("Picture"));
}

void TMainForm::CreateStatusBar() {
  // Minimum widths of the five panels; only the fifth stretches (factor 1) to fill the rest of the
  // bar.
  static const int kMinimumWidths[] = {50, 70, 50, 115, 1};
  for (int i = 0; i < 5; ++i) {
    auto* panel = new QLabel(statusBar());
    // Panels are named StatusPanel1 to StatusPanel5, matching the 1-based numbers StatusText
    // takes.
    panel->setObjectName(QString("StatusPanel%1").arg(i + 1));
    panel->setMinimumWidth(kMinimumWidths[i]);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusBar()->addWidget(panel, i == 4 ? 1 : 0);
    statusPanels_[i] = panel;
  }
}

void TMainForm::ConnectCommands() {
  auto& a = actions_;
  connect(a.create, &QAction::triggered, this, &TMainForm::FileCreate);
  connect(a.open, &QAction::triggered, this, &TMainForm::FileOpen);
  connect(a.save, &QAction::triggered, this, &TMainForm::FileSave);
  connect(a.saveAs, &QAction::triggered, this, &TMainForm::FileSaveAs);
  connect(a.close, &QAction::triggered, this, &TMainForm::FileClose);
  connect(a.exit, &QAction::triggered, this, &QWidget::close);
  connect(a.print, &QAction::triggered, this, &TMainForm::FilePrint);
  connect(a.printZarn, &QAction::triggered, this, &TMainForm::PrintZarn);
  const std::pair<QAction*, TPictureFormat> pictures[] = {{a.exportBmp, TPictureFormat::Bmp},
                                                          {a.exportWmf, TPictureFormat::Wmf},
                                                          {a.exportPng, TPictureFormat::Png},
                                                          {a.exportSvg, TPictureFormat::Svg},
                                                          {a.exportPdf, TPictureFormat::Pdf}};
  // Each picture format gets its own closure that holds the format. The .dat export is connected
  // on its own because it goes through ExportDat.
  for (const auto& [action, format] : pictures)
    connect(action, &QAction::triggered, this, [this, format] { ToggleOnActive([format](auto& w) { w.ExportPicture(format); }); });
  connect(a.exportDat, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.ExportDat(); }); });
  for (int i = 0; i < 9; ++i) connect(a.reopen[i], &QAction::triggered, this, [this, i] { Reopen(i); });
  connect(a.zoomIn, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.ZoomStep(true); }); });
  connect(a.zoomOut, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.ZoomStep(false); }); });
  // Keypad plus and minus trigger the zoom actions, so they run exactly the same command.
  connect(a.keypadPlus, &QAction::triggered, a.zoomIn, &QAction::trigger);
  connect(a.keypadMinus, &QAction::triggered, a.zoomOut, &QAction::trigger);
  connect(a.zoomToWidth, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.FitWindow(false); }); });
  connect(a.zoomToHeight, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.FitWindow(true); }); });
  connect(a.openPalette, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.OpenPalette(); }); });
  connect(a.brightnessContrast, &QAction::triggered, this,
          [this] { ToggleOnActive([](auto& w) { w.AdjustBrightnessContrast(); }); });
  connect(a.nullDepth, &QAction::triggered, this, [this] { ToggleOnActive([](auto& w) { w.AdjustNullDepth(); }); });
  connect(a.editMarkers, &QAction::triggered, this,
          [this] { ToggleOnActive([this](auto& w) { w.EditMarkers(configuration_->Ini()); }); });
  // The new check state goes only to the active window. FollowActiveProfile later reads the
  // proportional, grid and marker states back from whichever window is active.
  connect(a.proportional, &QAction::triggered, this,
          [this](bool on) { ToggleOnActive([on](auto& w) { w.SetProportional(on); }); });
  connect(a.showGrid, &QAction::triggered, this,
          [this](bool on) { ToggleOnActive([on](auto& w) { w.SetDepthGridVisible(on); }); });
  connect(a.showTopoMarkers, &QAction::triggered, this,
          [this](bool on) { ToggleOnActive([on](auto& w) { w.SetMarkersVisible(on); }); });
  // A change of pointer tool reaches every profile window through UpdateCommands.
  connect(a.handTool, &QAction::toggled, this, [this] { UpdateCommands(); });
  connect(a.traceTool, &QAction::toggled, this, [this] { UpdateCommands(); });
  // The button's check is copied onto the menu entry, in that direction only.
  connect(a.wheelButton, &QAction::toggled, a.wheelMenu, &QAction::setChecked);
  for (const auto& [action, mode] : ModeActions()) {
    // Each of the six mode actions asks the acquisition wiring to start or end its mode. With no
    // wiring attached, the check is undone so the action does not stay engaged.
    connect(action, &QAction::triggered, this, [this, action, mode](bool engaged) {
      if (acquisition_) {
        acquisition_->ToggleAcquisition(mode, engaged);
      } else {
        action->setChecked(false);
      }
    });
  }
  connect(a.acquisitionSettings, &QAction::triggered, this, [this] {
    if (acquisition_) acquisition_->ShowAcquisitionSettings();
  });
  connect(a.portSettings, &QAction::triggered, this, &TMainForm::PortSettingsRequested);
  connect(a.generalPreferences, &QAction::triggered, this, &TMainForm::PreferencesRequested);
  for (const auto& [action, language] : {std::pair{a.english, kLanguageEnglish}, std::pair{a.russian, kLanguageRussian}}) {
    connect(action, &QAction::triggered, this, [this, action, language](bool checked) {
      action->setChecked(!checked);  // the check marks change only with a loaded translation
      // The choice is stored even if the module fails to load, so it is written at exit.
      settings_.language = language;
      ApplyLanguage(language);
    });
  }
  connect(a.info, &QAction::toggled, this, [this](bool on) {
    if (infoWindow_) infoWindow_->setVisible(on);
  });
  connect(a.tools, &QAction::toggled, this, [this](bool on) {
    if (toolsWindow_) toolsWindow_->setVisible(on);
  });
  connect(a.cascade, &QAction::triggered, mdi_, &QMdiArea::cascadeSubWindows);
  connect(a.arrangeIcons, &QAction::triggered, this, &TMainForm::ArrangeIcons);
  connect(a.minimizeAll, &QAction::triggered, this, [this] {
    for (auto* sub : mdi_->subWindowList()) sub->showMinimized();
  });
  // The Vertical command passes Qt::Horizontal and the Horizontal command passes Qt::Vertical.
  // TileProfileWindows forwards only whether the orientation is horizontal.
  connect(a.tileVertical, &QAction::triggered, this, [this] { TileProfileWindows(Qt::Horizontal); });
  connect(a.tileHorizontal, &QAction::triggered, this, [this] { TileProfileWindows(Qt::Vertical); });
  connect(a.about, &QAction::triggered, this, &TMainForm::ShowAbout);
  connect(a.help, &QAction::triggered, this, &TMainForm::ShowHelp);
}

void TMainForm::ReadConfiguration() {
  configuration_ = std::make_unique<TConfiguration>(ConfigurationPathFor(options_).toStdString(),
                                                    programDir_.toStdString(), ScreenSize());
  configuration_->ReadMain(settings_);
  // Only the rectangle is applied now. The stored state waits for ShowAsConfigured, once the
  // window is shown.
  ApplyWindowPlacement(*this, settings_.main, {.size = true});
  configuration_->ReadAxisLabelsAndHistory(settings_, history_);
  ShowHistory();
  // Save As starts in the stored initial folder. If none is stored, it uses the folder of the most
  // recent file, and failing that the program folder.
  saveDialogDir_ = settings_.initialDir.empty() ? LastUsedFolder() : QString::fromStdString(settings_.initialDir);
}

void TMainForm::CreateToolRegistry() {
  registry_ = std::make_unique<TListOfTools>(TProfileEnvironment::Current().messages);
  // During the scan, each progress text is translated and sent to reportInitialisation, which main
  // uses to write on the splash.
  registry_->splashLabel = [this](const TUserText& text) {
    if (options_.reportInitialisation) options_.reportInitialisation(Translated(text));
  };
  // Lets events run between plug-ins, so the window keeps painting during a long scan.
  registry_->processEvents = [] { QCoreApplication::processEvents(); };
  registry_->ScanPlugins(programDir_.toStdString(), true);
  // Cleared after the scan, so no later registry text goes to a splash that may be closed by then.
  registry_->splashLabel = nullptr;
  InstallPluginMenus(*registry_, *importMenu_, *exportMenu_, actions_.exportBmp, Language(),
                     [this](int n) { ImportWith(n); }, [this](int n) { ExportWith(n); });
  // The Import menu shows only if plug-in entries were installed in it.
  importMenu_->menuAction()->setVisible(!importMenu_->actions().isEmpty());
}

void TMainForm::ImportWith(int n) {
  // Imports into a new window. The plug-in works on that window's tool host and may open further
  // windows through the application object.
  TProfileWindow* window = CreateProfileWindow(true);
  plugin::IPlugin& converter = registry_->ExImPlugin(n);
  converter.SetProfile(&window->Tools().Host());
  {
    // The inner block makes the report box appear as soon as Import returns, before the plug-in is
    // detached from the profile.
    TPluginApplication application(this, window, [this] { return CreateProfileWindow(true); });
    converter.Import(application);
  }
  converter.SetProfile(nullptr);
  // A first window that received no samples is marked as needing no save and then closed, so an
  // import that produced nothing leaves no empty window.
  if (window->Profile().RawSize() == 0) {
    window->Profile().Settings().SetNeedForSave(false);
    if (auto* sub = SubWindowOf(*window)) sub->close();
  }
  // Runs the chain of whichever window is active now, which may be one the plug-in opened after
  // the first.
  if (TProfileWindow* active = ActiveProfileWindow()) active->Tools().RunChain(0);
  UpdateCommands();
}

void TMainForm::ExportWith(int n) {
  // With no profile window the plug-in gets a null window, and WriteActiveProfile reports that
  // there is nothing to export.
  TPluginApplication application(this, ActiveProfileWindow());
  registry_->ExImPlugin(n).Export(application);
  UpdateCommands();
}

void TMainForm::SetToolsWindow(TToolsForm& tools) {
  tools.language = [this] { return settings_.language; };
  // Tool and stays-on-top flags keep the panel above the main window. WA_QuitOnClose false means
  // closing the panel does not end the program.
  tools.setWindowFlags(tools.windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
  tools.setAttribute(Qt::WA_QuitOnClose, false);
  // Closing the panel unchecks its action, so the Window menu and toolbar show the panel as
  // hidden.
  connect(&tools, &TToolsForm::Closed, actions_.tools, [this] { actions_.tools->setChecked(false); });
  connect(&tools, &TToolsForm::HelpRequested, this, [this, &tools] { helpDesk_->Show(&tools); });
  const QRect frame = frameGeometry();
  const int infoHeight = infoWindow_ ? infoWindow_->frameGeometry().height() : 0;
  const int infoWidth = infoWindow_ ? infoWindow_->frameGeometry().width() : tools.minimumWidth();
  // The default place is right of the main frame and below the info window, if there is one. It is
  // as wide as the info window (else the panel's minimum width) and as tall as the rest of the
  // frame's height. A frame 800 high with an info window 300 high gives a panel 500 high, starting
  // 300 below the frame's top.
  const bool visible = tools.LoadPlacement(configuration_->Ini(), QRect(frame.right() + 1, frame.top() + infoHeight,
                                                                        infoWidth, frame.height() - infoHeight));
  connect(this, &TMainForm::ConfigurationWriting, &tools,
          [this, &tools](TIniFile& ini) { tools.SavePlacement(ini, actions_.tools->isChecked()); });
  connect(this, &TMainForm::ActiveProfileWindowChanged, &tools,
          [&tools](TProfileWindow* window) { tools.SetChain(window ? &window->Tools() : nullptr); });
  connect(this, &TMainForm::ChainClosing, &tools, [&tools](TToolChain* chain) {
    // A closing chain is dropped only if it is the one the panel shows.
    if (tools.Chain() == chain) tools.SetChain(nullptr);
  });
  TProfileWindow* active = ActiveProfileWindow();
  tools.SetChain(active ? &active->Tools() : nullptr);
  SetSideWindows(infoWindow_, &tools);
  // The toggle takes the stored visibility, replacing the check set in CreateActions.
  actions_.tools->setChecked(visible);
  tools.setVisible(visible && isVisible());  // otherwise it appears with the main window
}

void TMainForm::SetInfoWindow(TInfoForm& info) {
  const TWindowPlacement placement = info.LoadPlacement(configuration_->Ini(), CaptureWindowPlacement(*this));
  connect(&info, &TInfoForm::closed, actions_.info, [this] { actions_.info->setChecked(false); });
  // The info window's placement and visibility are written along with the rest of the
  // configuration.
  connect(this, &TMainForm::ConfigurationWriting, &info,
          [this, &info](TIniFile& ini) { info.SavePlacement(ini, actions_.info->isChecked()); });
  connect(this, &TMainForm::ActiveProfileWindowChanged, &info, [&info](TProfileWindow* window) {
    // Only profile windows that are TView2DForm give the info window a view; any other kind leaves
    // it with none.
    info.SetView(window ? qobject_cast<TView2DForm*>(window->Widget()) : nullptr);
  });
  // The info window's zoom box is usable only while some profile window exists.
  connect(this, &TMainForm::ProfileCommandsEnabled, &info, [&info](bool any) { info.ZoomBox()->setEnabled(any); });
  infoForm_ = &info;
  // Windows opened before the info window was set are connected here; CreateProfileWindow connects
  // later ones.
  for (TProfileWindow* window : ProfileWindows()) ConnectInfoWindow(*window);
  TProfileWindow* active = ActiveProfileWindow();
  info.SetView(active ? qobject_cast<TView2DForm*>(active->Widget()) : nullptr);
  SetSideWindows(&info, toolsWindow_);
  actions_.info->setChecked(placement.visible);
  info.setVisible(placement.visible && isVisible());  // otherwise it appears with the main window
}

// The info window shows the active window's state whenever any window redraws, and the mouse over any.
void TMainForm::ConnectInfoWindow(TProfileWindow& window) {
  auto* view = qobject_cast<TView2DForm*>(window.Widget());
  // Does nothing before SetInfoWindow, or for a profile window that is not a TView2DForm.
  if (!view || !infoForm_) return;
  connect(view, &TView2DForm::viewStateChanged, infoForm_, &TInfoForm::ShowViewState);
  connect(view, &TView2DForm::pointerReadOut, infoForm_, &TInfoForm::ShowReadOut);
}

bool TMainForm::WriteConfiguration() {
  // Set before trying, so a failed write is not tried again by the destructor.
  configurationWritten_ = true;
  try {
    // Side windows save their own placements first, through this signal.
    emit ConfigurationWriting(configuration_->Ini());
    const auto placement = CaptureWindowPlacement(*this);
    // A maximized window records only its state and keeps the rectangle already in settings. The
    // stored rectangle therefore stays the last normal one read or written.
    if (placement.state == TWindowState::Maximized) {
      settings_.main.state = TWindowState::Maximized;
    } else {
      settings_.main = placement;
    }
    // Stores whatever initial folder the open dialog holds now, which FileOpen clears after a file
    // is chosen.
    settings_.initialDir = openDialog_->initialDir.toStdString();
    configuration_->WriteMain(settings_, history_);
  } catch (const TIniWriteError& error) {
    // Only TIniWriteError is caught: the user sees the message and the method returns false.
    TellError(ErrorText(error));
    return false;
  }
  return true;
}

void TMainForm::ApplyLanguage(int language) {
  // The window state is captured first and put back at the end, whatever the language switch does
  // to it.
  const Qt::WindowStates state = windowState();
  helpDesk_->SetHelpFile(HelpFileOf(language));
  // English is built in; without a Russian module beside the program only the help file follows the language.
  const bool loaded =
      SwitchLanguageModule(language, options_.programPath.toStdString()) || language != kLanguageRussian;
  if (loaded) {
    SwitchQtLanguage(language);  // the standard buttons and file dialogs
    // Every window re-applies its texts when Qt's language change reaches it; the rest follows here.
    emit LanguageApplied(language);
    if (registry_) RetitlePluginMenus(*registry_, *importMenu_, *exportMenu_, language);
    // The check marks move only when the language is in effect; the triggered handler undoes Qt's
    // own toggle.
    actions_.english->setChecked(language == kLanguageEnglish);
    actions_.russian->setChecked(language == kLanguageRussian);
    UpdateCommands();
  }
  setWindowState(state);
}

void TMainForm::ShowHelp() { helpDesk_->Show(); }

void TMainForm::ShowAsConfigured() {
  // The stored state is applied only now, after the constructor's language set-up, and the side
  // windows follow their checks once the main window is showing.
  switch (configuration_->ReadWindowState()) {
    case TWindowState::Maximized: showMaximized(); break;
    case TWindowState::Minimized: showMinimized(); break;
    case TWindowState::Normal: show(); break;
  }
  if (toolsWindow_) toolsWindow_->setVisible(actions_.tools->isChecked());
  if (infoWindow_) infoWindow_->setVisible(actions_.info->isChecked());
}

void TMainForm::BringToFront() {
  // A minimized window is restored first; raise and activate alone leave it minimized.
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TMainForm::ShowAbout() {
  // The splash form doubles as a modal About box.
  TSplashForm about(this, ProgramVersion());
  about.exec();
}

QRect TMainForm::MaximizedGeometry() const {
  const QRect screen = ScreenOf(this)->geometry();
  // The screen the window is on, less the reserves, from its top-left corner; 1920x1080 gives
  // 1798x1050.
  return {screen.topLeft(), QSize(screen.width() - kMaximizedWidthReserve, screen.height() - kMaximizedHeightReserve)};
}

void TMainForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Qt's language change retranslates the main window's own actions, menus and toolbars.
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  if (event->type() == QEvent::WindowStateChange && isMaximized()) {
    // Leave room on the right for the info and tools windows.
    QTimer::singleShot(0, this, [this] {
      if (isMaximized()) setGeometry(MaximizedGeometry());
    });
  }
}

void TMainForm::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  // The side windows follow every move and resize of the main window.
  PlaceSideWindows();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PlaceSideWindows();
}

void TMainForm::SetSideWindows(QWidget* info, QWidget* tools) {
  // The main window watches their show, hide, move and resize events, so the lights can keep clear
  // of them.
  for (QWidget* side : {info, tools})
    if (side) side->installEventFilter(this);
  infoWindow_ = info;
  toolsWindow_ = tools;
  PlaceSideWindows();
}

void TMainForm::SetLinkLights(QWidget* lights) {
  auto* top = qobject_cast<QToolBar*>(lightsMargin_->parentWidget());
  // A toolbar decides the visibility of its own widgets; the lights show and hide inside a holder.
  auto* holder = new QWidget(top);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(lights);
  // Inserted before the margin's action, so the margin stays at the far right.
  top->insertWidget(lightsMarginAction_, holder);
  KeepLightsUncovered();
}

// The side windows stay on the screen, so beside a wide main window they cover its right end: the lights
// move left of them.
void TMainForm::KeepLightsUncovered() {
  const QWidget* top = lightsMargin_->parentWidget();
  const QPoint origin = top->mapToGlobal(QPoint(0, 0));
  std::vector<TPixelRect> sides;
  for (const QWidget* side : {infoWindow_.data(), toolsWindow_.data()})
    if (side && side->isVisible()) sides.push_back(PixelRect(side->frameGeometry()));
  // The margin widens by what CoveredRightEnd reports for the visible side windows, over the
  // toolbar's rectangle in screen coordinates, on top of the base 2 pixels.
  lightsMargin_->setFixedWidth(kLightsMargin + CoveredRightEnd(PixelRect(QRect(origin, top->size())), sides));
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
      // Reacts only to the two side windows. Every event is still passed on, so watching never
      // swallows one.
      if (watched == infoWindow_ || watched == toolsWindow_) KeepLightsUncovered();
      break;
    default:
      break;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::PlaceSideWindows() {
  const QRect frame = frameGeometry();
  if (infoWindow_) {
    // The info window sits against the main frame's right edge, level with its top.
    infoWindow_->move(frame.right() + 1, frame.top());
    KeepOnScreen(*infoWindow_);
  }
  if (toolsWindow_) {
    std::optional<TPixelSize> info;
    // When there is an info window, its frame size lets ToolsWindowFrame place the tools window
    // relative to it.
    if (infoWindow_) info = TPixelSize{infoWindow_->frameGeometry().width(), infoWindow_->frameGeometry().height()};
    const TPixelRect tools = ToolsWindowFrame(PixelRect(frame), info, toolsWindow_->width());
    toolsWindow_->setGeometry(tools.left, tools.top, tools.width, tools.height);
    KeepOnScreen(*toolsWindow_);  // a wide main window leaves less room beside it than the window needs
  }
  KeepLightsUncovered();
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // Every document window is asked to close. If any stays, the close is refused and no
  // configuration is written.
  mdi_->closeAllSubWindows();
  if (!mdi_->subWindowList().isEmpty()) {
    event->ignore();
    return;
  }
  WriteConfiguration();
  event->accept();
}

// ---- documents ----

bool OpenAsUnsaved(TProfileWindow& window, const QString& path, const QString& name) {
  // Used for imports: the converted file is opened, then given the plug-in's name and marked as
  // changed.
  if (!window.OpenProfile(path)) return false;
  auto& settings = window.Profile().Settings();
  settings.SetFileName(name.toStdString());
  settings.SetIsNew(true);  // Save asks where, as for a new profile
  settings.SetNeedForSave(true);
  window.Widget()->setWindowTitle(name);
  return true;
}

TProfileWindow* TMainForm::CreateProfileWindow(bool isNew) {
  TProfileWindow* window = options_.profileWindowFactory(mdi_, *this);
  auto* sub = mdi_->addSubWindow(window->Widget());
  // A closed window is deleted and so leaves the area's list. closeEvent and the close-on-empty
  // paths rely on this to tell what is still open.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The frame's own keys (close is Ctrl+F4 or Ctrl+W by platform) would make the main window's commands
  // on the same keys ambiguous and dead.
  if (auto* menu = sub->systemMenu()) {
    for (auto* action : menu->actions()) {
      const auto keys = action->shortcuts();
      // Only keys that one of the main window's own actions uses are cleared; the frame's other
      // keys stay.
      if (std::any_of(keys.begin(), keys.end(), [this](const QKeySequence& key) { return OwnsShortcut(key); }))
        action->setShortcut({});
    }
  }
  sub->setWindowIcon(PictureIcon("trace_tool"));
  ConnectInfoWindow(*window);
  const QSize area = mdi_->viewport()->size();
  // Placed at the cascade offset for the number of windows in the area, this one included, and
  // three quarters of the viewport in each direction. A 1000x800 viewport gives 750x600.
  const int offset = CascadeOffset(static_cast<int>(mdi_->subWindowList().size()));
  sub->setGeometry(offset, offset, area.width() * 3 / 4, area.height() * 3 / 4);
  // Deferred one turn, so UpdateCommands runs after the destroyed window has left the area's list.
  connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { UpdateCommands(); }); });
  auto& settings = window->Profile().Settings();
  if (isNew) {
    const QString lastFile = QString::fromStdString(settings_.lastFile);
    // A new window takes the last file's settings only when that file still exists and the
    // acquisition wiring is attached. Otherwise it is named ZarnScan_ plus the window count, such
    // as ZarnScan_3 for the third.
    if (!lastFile.isEmpty() && QFileInfo(lastFile).isFile() && acquisition_) {
      acquisition_->ApplySettingsFile(*window, lastFile);
    } else {
      settings.SetFileName("ZarnScan_" + std::to_string(mdi_->subWindowList().size()));
    }
    // The last file's tool list is loaded whenever the file exists, even without acquisition
    // wiring.
    if (!lastFile.isEmpty() && QFileInfo(lastFile).isFile()) window->LoadToolList(TProfileDocument::ToolListPath(lastFile));
    window->Widget()->setWindowTitle(QString::fromStdString(settings.FileName()));
    // The wheel countdown starts from the configured odometer multiplier.
    window->SetWheelCountdown(settings_.odometerMult);
  }
  settings.SetIsNew(isNew);
  sub->show();
  mdi_->setActiveSubWindow(sub);
  return window;
}

void TMainForm::FileCreate() {
  TProfileWindow* window = CreateProfileWindow(true);
  // A new profile goes straight to the acquisition settings, when acquisition wiring is attached.
  if (acquisition_) acquisition_->ShowAcquisitionSettings();
  window->UpdateAxes();
  UpdateCommands();
}

void TMainForm::FileOpen() {
  const QString path = openDialog_->Execute();
  if (path.isEmpty()) return;
  // After a file is chosen, the dialog's initial folder is cleared. WriteConfiguration stores
  // whatever it holds at exit.
  openDialog_->initialDir.clear();
  OpenFile(path);
}

void TMainForm::OpenFile(const QString& path) {
  // A window opened now would become the active one and take the traces meant for the profile acquiring.
  if (EngagedMode()) {
    TDialogs::Current().Tell(this, tr("Acquisition is in progress. End it, then open \"%1\".").arg(path),
                             TTellKind::Information);
    return;
  }
  TProfileWindow* window = CreateProfileWindow(false);
  // closeWhenEmpty is true here, so a file from the dialog or from another copy that yields
  // nothing leaves no empty window.
  LoadInto(*window, path, true);
  UpdateCommands();
}

void TMainForm::Reopen(int position) {
  // The path is recovered from the menu caption. No engaged-mode check is needed, because
  // LockCommandsForMode disables the Reopen menu while a mode is engaged.
  const QString path = QString::fromStdString(HistoryPathFromCaption(actions_.reopen[position]->text().toStdString()));
  TProfileWindow* window = CreateProfileWindow(false);
  LoadInto(*window, path, false);
  UpdateCommands();
}

void TMainForm::LoadInto(TProfileWindow& window, const QString& path, bool closeWhenEmpty) {
  const auto result = window.OpenProfile(path);
  // An empty result leaves the window as it is, whatever closeWhenEmpty says.
  if (!result) return;
  // A rejected file, or one without samples, leaves nothing to show.
  if (closeWhenEmpty && (!result->Loaded() || window.Profile().RawSize() == 0)) {
    // Marked as needing no save before it is closed, and only when closeWhenEmpty is set; Reopen
    // keeps such a window open.
    window.Profile().Settings().SetNeedForSave(false);
    if (auto* sub = SubWindowOf(window)) sub->close();
  }
}

void TMainForm::FileSave() {
  TProfileWindow* window = ActiveProfileWindow();
  if (!window) return;
  // A new profile goes through Save As, so the user picks a path; any other profile saves to its
  // stored file name.
  if (window->Profile().Settings().IsNew()) {
    FileSaveAs();
  } else {
    SaveTo(*window, QString::fromStdString(window->Profile().Settings().FileName()));
  }
  RememberSaved(*window);
}

void TMainForm::FileSaveAs() {
  TProfileWindow* window = ActiveProfileWindow();
  if (!window) return;
  const QString path = ChooseSaveFile(window->Widget()->windowTitle());
  if (path.isEmpty()) return;
  // The next Save As opens in the folder just chosen.
  saveDialogDir_ = QFileInfo(path).absolutePath();
  SaveTo(*window, path);
  RememberSaved(*window);
}

void TMainForm::SaveTo(TProfileWindow& window, const QString& path) {
  // ProfileSaved and the tool list follow only a successful save. The tool list goes to the path
  // ToolListPath derives from the profile's path.
  if (!window.SaveProfile(path)) return;
  emit ProfileSaved(&window);
  window.SaveToolList(TProfileDocument::ToolListPath(path));
}

void TMainForm::RememberSaved(TProfileWindow& window) {
  settings_.lastFile = window.Profile().Settings().FileName();
}

QString TMainForm::ChooseSaveFile(const QString& suggestedPath) {
  const QFileInfo suggested(suggestedPath);
  // An absolute suggestion keeps its own folder, and a relative one, such as a bare window title,
  // goes into saveDialogDir_. The title ZarnScan_2 with saveDialogDir_ /data suggests
  // /data/ZarnScan_2.
  return TProfileDocument::ChooseSaveFile(
      this, suggested.isAbsolute() ? suggested.absolutePath() : saveDialogDir_,
      suggested.isAbsolute() ? suggestedPath : QDir(saveDialogDir_).filePath(suggestedPath));
}

void TMainForm::FileClose() {
  if (auto* sub = mdi_->activeSubWindow()) sub->close();
  UpdateCommands();
}

void TMainForm::FilePrint() {
  TProfileWindow* window = ActiveProfileWindow();
  if (!window) return;
  // The printer is made on first use and kept, so the choices made in the set-up dialog carry over
  // to Print Zarn.
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Landscape is set before every set-up dialog, whatever was chosen last time.
  printer_->setPageOrientation(QPageLayout::Landscape);
  if (TDialogs::Current().SetUpPrinter(this, *printer_)) window->Print(*printer_);
  UpdateCommands();
}

void TMainForm::PrintZarn() {
  TProfileWindow* window = ActiveProfileWindow();
  if (!window) return;
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Print Zarn prints straight to the kept printer with no dialog. A printer that is not valid
  // gets an error instead.
  if (!printer_->isValid()) {
    TellError(tr("No printer is available. File > Print chooses a printer or prints to a PDF file."));
    return;
  }
  window->Print(*printer_);
  UpdateCommands();
}

void TMainForm::AddToHistory(const QString& path) {
  history_.AddToHistory(path.toStdString());
  ShowHistory();
}

void TMainForm::ShowHistory() {
  const auto paths = history_.Paths();
  for (int i = 0; i < 9; ++i) {
    auto* entry = actions_.reopen[i];
    const bool filled = i < static_cast<int>(paths.size());
    // Slot i shows history entry i, captioned with the number i + 1; slots past the end of the
    // list are hidden.
    entry->setText(filled ? QString::fromStdString(HistoryCaption(i + 1, paths[i])) : QString());
    entry->setVisible(filled);
  }
  reopenMenu_->menuAction()->setEnabled(!paths.empty());
  // The Reopen menu enabled above is disabled again while an acquisition mode is engaged.
  LockCommandsForMode();
}

// ---- commands ----

TProfileWindow* TMainForm::ActiveProfileWindow() const {
  auto* sub = mdi_->activeSubWindow();
  // With no active subwindow, as when focus is in a side window, the last subwindow in the list is
  // used. The result is null only when the area is empty or that widget is not a profile window.
  if (!sub && !mdi_->subWindowList().isEmpty()) sub = mdi_->subWindowList().last();
  return sub ? AsProfileWindow(sub->widget()) : nullptr;
}

QList<TProfileWindow*> TMainForm::ProfileWindows() const {
  QList<TProfileWindow*> windows;
  for (auto* sub : mdi_->subWindowList()) {
    if (auto* window = AsProfileWindow(sub->widget())) windows << window;
  }
  return windows;
}

QMdiSubWindow* TMainForm::SubWindowOf(TProfileWindow& window) const {
  for (auto* sub : mdi_->subWindowList()) {
    if (sub->widget() == window.Widget()) return sub;
  }
  return nullptr;
}

bool TMainForm::OwnsShortcut(const QKeySequence& keys) const {
  // An empty sequence never counts. Only the main window's direct child actions are searched.
  if (keys.isEmpty()) return false;
  for (const QAction* action : findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
    if (action->shortcuts().contains(keys)) return true;
  }
  return false;
}

void TMainForm::ToggleOnActive(const std::function<void(TProfileWindow&)>& change) {
  // With no active window the change is skipped, but the commands are still refreshed.
  if (auto* window = ActiveProfileWindow()) change(*window);
  UpdateCommands();
}

void TMainForm::UpdateCommands() {
  auto& a = actions_;
  // While Run fills the active profile, nothing about the windows may change.
  if (!a.runButton->isChecked()) FollowActiveProfile();
  LockCommandsForMode();
}

void TMainForm::FollowActiveProfile() {
  auto& a = actions_;
  TProfileWindow* active = ActiveProfileWindow();
  const bool any = !ProfileWindows().isEmpty();
  // These four are re-enabled here on every refresh; LockCommandsForMode may disable them again.
  for (QAction* action : {a.create, a.open, a.tools, a.terminal}) action->setEnabled(true);
  for (QAction* action : {a.close, a.save, a.saveAs, a.print, a.printZarn, a.exportBmp, a.exportWmf, a.exportDat,
                          a.exportPng, a.exportSvg, a.exportPdf, a.acquisitionSettings, a.brightnessContrast, a.showGrid, a.showTopoMarkers, a.zoomIn,
                          a.zoomOut, a.handTool, a.traceTool, a.proportional, a.nullDepth, a.editMarkers,
                          a.zoomToWidth, a.zoomToHeight, a.openPalette, a.keypadPlus, a.keypadMinus}) {
    action->setEnabled(any);
  }
  for (QMenu* menu : {exportMenu_, pictureMenu_}) menu->menuAction()->setEnabled(any);
  for (QMenu* menu : {importMenu_, windowMenu_}) menu->menuAction()->setEnabled(true);
  reopenMenu_->menuAction()->setEnabled(!history_.Paths().empty());
  // Languages can be switched only while no profile window is open.
  a.languages->setEnabled(!any);
  // Check states are read from the active window, so they follow whichever window is active.
  a.proportional->setChecked(active && active->Proportional());
  const bool hasData = active && active->Profile().HasData();
  const bool isNew = active && active->Profile().Settings().IsNew();
  // Step and Run need an active profile without data. The toolbar mode buttons need an active
  // profile that is new.
  a.stepMenu->setEnabled(active && !hasData);
  a.runMenu->setEnabled(active && !hasData);
  for (QAction* button : {a.stepButton, a.runButton, a.wheelButton}) button->setEnabled(isNew);
  a.wheelMenu->setEnabled(a.wheelButton->isEnabled());
  if (active) {
    const auto& settings = active->Profile().Settings();
    const auto& table = settings.SpanTable();
    // A span index outside the table shows an empty survey window rather than reading past the
    // table.
    const QString span = settings.Span() < table.size() ? QString::fromStdString(table[settings.Span()]) : QString();
    SetStatus({tr("Start=%1, ns").arg(settings.PosToTime(settings.Start())),
               tr("Stop=%1, ns").arg(settings.PosToTime(settings.Stop())), tr("Sum=%1").arg(settings.Sum()),
               tr("Survey Window=%1, ns").arg(span),
               tr("Comments: %1").arg(QString::fromStdString(settings.Caption()))});
    a.showGrid->setChecked(active->DepthGridVisible());
    a.showTopoMarkers->setChecked(active->MarkersVisible());
    // The marker menu follows the topo-markers check just set from the window.
    active->EnableMarkerMenu(a.showTopoMarkers->isChecked());
  } else {
    SetStatus({});
  }
  const TPointerTool tool = a.handTool->isChecked()    ? TPointerTool::Hand
                            : a.traceTool->isChecked() ? TPointerTool::Trace
                                                       : TPointerTool::Arrow;
  // The pointer tool applies to every profile window, not only the active one.
  for (auto* window : ProfileWindows()) window->SetPointerTool(tool);
  QWidget* activeWidget = active ? active->Widget() : nullptr;
  // Emitted only when the active widget changes, so the side windows are not reset on every
  // refresh.
  if (activeWidget != lastActive_) emit ActiveProfileWindowChanged(active);
  lastActive_ = activeWidget;
  emit ProfileCommandsEnabled(any);
}

std::array<std::pair<QAction*, TMainForm::TAcquisitionMode>, 6> TMainForm::ModeActions() const {
  // Each mode appears twice, as a toolbar button and as a menu entry; the connect loop and
  // ShowEngagedModes both walk this list.
  const TMainActions& a = actions_;
  return {{{a.stepButton, TAcquisitionMode::Step},
           {a.stepMenu, TAcquisitionMode::Step},
           {a.runButton, TAcquisitionMode::Run},
           {a.runMenu, TAcquisitionMode::Run},
           {a.wheelButton, TAcquisitionMode::Wheel},
           {a.wheelMenu, TAcquisitionMode::Wheel}}};
}

void TMainForm::ShowEngagedModes(const std::function<bool(TAcquisitionMode)>& engaged) {
  for (const auto& [action, mode] : ModeActions()) action->setChecked(engaged(mode));
}

std::optional<TMainForm::TAcquisitionMode> TMainForm::EngagedMode() const {
  // Reads only the buttons, in the order Step, Run, Wheel; the first one checked wins.
  if (actions_.stepButton->isChecked()) return TAcquisitionMode::Step;
  if (actions_.runButton->isChecked()) return TAcquisitionMode::Run;
  if (actions_.wheelButton->isChecked()) return TAcquisitionMode::Wheel;
  return std::nullopt;
}

// An engaged mode keeps its traces in the active profile: nothing may open, close, save or redraw it
// meanwhile, and only the engaged mode's own command stays usable, to end it.
void TMainForm::LockCommandsForMode() {
  const std::optional<TAcquisitionMode> mode = EngagedMode();
  // With no mode engaged, whatever FollowActiveProfile set is left in place.
  if (!mode) return;
  auto& a = actions_;
  for (QAction* action : {a.create, a.open, a.close, a.save, a.saveAs, a.print, a.printZarn, a.exportBmp,
                          a.exportWmf, a.exportDat, a.exportPng, a.exportSvg, a.exportPdf, a.acquisitionSettings, a.brightnessContrast, a.showGrid, a.zoomIn, a.zoomOut,
                          a.zoomToWidth, a.zoomToHeight, a.openPalette, a.keypadPlus, a.keypadMinus, a.handTool,
                          a.traceTool, a.nullDepth, a.tools, a.terminal}) {
    action->setEnabled(false);
  }
  for (QMenu* menu : {reopenMenu_, importMenu_, exportMenu_, pictureMenu_, windowMenu_})
    menu->menuAction()->setEnabled(false);
  const std::tuple<QAction*, QAction*, TAcquisitionMode> modes[] = {
      {a.stepButton, a.stepMenu, TAcquisitionMode::Step},
      {a.runButton, a.runMenu, TAcquisitionMode::Run},
      {a.wheelButton, a.wheelMenu, TAcquisitionMode::Wheel}};
  for (const auto& [button, menu, buttonMode] : modes) {
    // Only the engaged mode's button and menu entry stay usable; the other two modes are disabled.
    button->setEnabled(buttonMode == *mode);
    menu->setEnabled(buttonMode == *mode);
  }
  // Run also locks marker editing and the language choice.
  if (*mode == TAcquisitionMode::Run) {
    a.editMarkers->setEnabled(false);
    a.languages->setEnabled(false);
  }
  // Tells listeners such as the info window to disable their profile controls, as if no profile
  // were open.
  emit ProfileCommandsEnabled(false);
}

void TMainForm::EnableWindowing(bool on) {
  windowMenu_->menuAction()->setEnabled(on);
  auto* activeSub = mdi_->activeSubWindow();
  for (auto* sub : mdi_->subWindowList()) {
    // The active subwindow always stays enabled; every other subwindow and the Window menu follow
    // the flag.
    if (sub != activeSub) sub->setEnabled(on);
  }
}

void TMainForm::SetStatus(const QStringList& panels) {
  for (int i = 0; i < 5; ++i) statusPanels_[i]->setText(i < panels.size() ? panels[i] : QString());
}

bool TMainForm::AcquisitionRunning() const {
  // Step does not count as running; only Run and Wheel do.
  return actions_.runButton->isChecked() || actions_.wheelButton->isChecked();
}

QSize TMainForm::Workspace(const QWidget*) const {
  const QSize size = mdi_->viewport()->size();
  // A side window kept on a narrow screen lies over the right of the document area; a window fitted to the
  // workspace keeps its axis and scroll bar clear of it.
  const QRect area(mdi_->viewport()->mapToGlobal(QPoint(0, 0)), size);
  std::vector<int> coveredLefts;
  for (const QPointer<QWidget>& side : {infoWindow_, toolsWindow_}) {
    if (!side || !side->isVisible()) continue;
    const QRect covered = side->frameGeometry().intersected(area);
    if (!covered.isEmpty()) coveredLefts.push_back(covered.left());
  }
  // The height is the viewport's; the width is cut at the covered lefts that UncoveredWidth works
  // out.
  return {UncoveredWidth(area.left(), size.width(), coveredLefts), size.height()};
}

void TMainForm::ShowProgress(int value, int maximum) {
  // A maximum of at least 1 keeps a zero maximum from turning the bar into a busy indicator.
  progressBar_->setMaximum(std::max(1, maximum));
  progressBar_->setValue(value);
}

// panel counts from 1, so 1 gives the first status panel.
QString TMainForm::StatusText(int panel) const { return statusPanels_.at(panel - 1)->text(); }

QString TMainForm::PortDevice() const {
  // A port given at start-up overrides the one in the configuration.
  return options_.port.isEmpty() ? QString::fromStdString(settings_.port.device) : options_.port;
}

QString TMainForm::LogFilePath() const { return QString::fromStdString(TrafficLogPath(UserFilesPath().toStdString())); }

QString TMainForm::UserFilesPath() const {
  return QString::fromStdString(UserFilesProgramPath(options_.programPath.toStdString()));
}

void TMainForm::TileProfileWindows(Qt::Orientation orientation) {
  QList<QMdiSubWindow*> windows;
  for (auto* sub : mdi_->subWindowList()) {
    // Minimized windows keep their place. The others are restored and then given the frames
    // TiledFrames computes for the viewport, in the area's list order.
    if (!sub->isMinimized()) windows << sub;
  }
  const QSize area = mdi_->viewport()->size();
  const std::vector<TPixelRect> frames =
      TiledFrames({area.width(), area.height()}, static_cast<int>(windows.size()), orientation == Qt::Horizontal);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(frames[i].left, frames[i].top, frames[i].width, frames[i].height);
  }
}

void TMainForm::ArrangeIcons() {
  // Minimized windows are lined up left to right along the bottom of the viewport, each starting
  // where the previous one's width ends.
  int x = 0;
  const int bottom = mdi_->viewport()->height();
  for (auto* sub : mdi_->subWindowList()) {
    if (!sub->isMinimized()) continue;
    sub->move(x, bottom - sub->height());
    x += sub->width();
  }
}

// The folder of the most recent file, else the program folder: where a dialog without a start folder opens.
QString TMainForm::LastUsedFolder() const {
  const auto paths = history_.Paths();
  if (!paths.empty()) {
    const QFileInfo recent(QString::fromStdString(paths.front()));
    // Only the most recent entry is tried; if its folder is gone, the program folder is used.
    if (recent.absoluteDir().exists()) return recent.absolutePath();
  }
  return programDir_;
}

// Every error box from the main window is parented to it.
void TMainForm::TellError(const QString& text) { TDialogs::Current().Tell(this, text, TTellKind::Error); }

}  // namespace dorvane
