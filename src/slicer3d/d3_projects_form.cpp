/*
 * Main window of the 3D slicer: an MDI frame whose sub-windows each hold one TView3DForm project.
 * The constructor reads the window placement and last folder from an ini file, prepares the
 * profile file dialog, scans tool plugins into the registry and builds the toolbar, menus and
 * status bar. Closing the frame writes the placement back. Each new project's view is connected so
 * that a shown slice refreshes the depth readout, and a property request opens a modal file
 * property form whose callback rebuilds the volume. Changing the active sub-window shows the
 * frame's "Add Zarn Files" action only while a 3D view is active, and it refreshes the depth
 * panel.
 */
#include "slicer3d/d3_projects_form.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "base/user_files.h"
#include "base/window_placement.h"
#include "shell/open_zarn_dialog.h"
#include "shell/pictures.h"
#include "slicer3d/depth_slice.h"
#include "slicer3d/file_property_form.h"
#include "slicer3d/slice_view.h"
#include "slicer3d/view_3d_form.h"
#include "ui/help_context.h"
#include "ui/help_desk.h"
#include "ui/translated_text.h"
#include "ui/window_position.h"

namespace dorvane {
namespace {

QString ConfigurationPathOf(const TSlicerOptions& options) {
  // A configured path wins. Otherwise the ini file is named after the program in lower case with
  // ".ini" added, in the folder that UserFilesProgramPath returns.
  if (!options.configurationPath.isEmpty()) return options.configurationPath;
  // Beside the program, or in the user's folder when the program's cannot be written.
  const QFileInfo program(QString::fromStdString(UserFilesProgramPath(options.programPath.toStdString())));
  return program.absolutePath() + "/" + program.completeBaseName().toLower() + ".ini";
}

TWindowPlacement DefaultPlacement() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen, a 1280 × 1024 screen is assumed.
  const QSize size = screen ? screen->geometry().size() : QSize(1280, 1024);
  TWindowPlacement placement;
  placement.left = 2;
  placement.top = 0;
  // Leaves 112 pixels free on the right and 30 at the bottom: 1808 × 1050 on a 1920 × 1080 screen.
  placement.width = size.width() - 112;
  placement.height = size.height() - 30;
  return placement;
}

}  // namespace

TPictureMdiArea::TPictureMdiArea(QWidget* parent) : QMdiArea(parent) {}

void TPictureMdiArea::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  QPainter painter(viewport());
  const QSize area = viewport()->size();
  // A square picture two thirds of the viewport's shorter side is centred, 400 pixels for a 900 ×
  // 600 viewport; below 16 pixels nothing is drawn.
  const int side = std::min(area.width(), area.height()) * 2 / 3;
  if (side < 16) return;
  const QPixmap picture = Picture("background", QSize(side, side));
  painter.drawPixmap((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2, picture);
}

TD3ProjectsForm::TD3ProjectsForm(const TSlicerOptions& options, QWidget* parent)
    : QMainWindow(parent), messages_(this), ini_(ConfigurationPathOf(options).toStdString()), registry_(&messages_) {
  setProperty(kHelpContextProperty, help::kSlicerWindow);
  auto* helpDesk = new THelpDesk(this, QFileInfo(options.programPath).absolutePath(), options.helpOpener);
  helpDesk->SetHelpFile(HelpFileOf(options.language));
  setWindowTitle(tr("3D Slicer"));
  resize(711, 487);
  const TWindowPlacement placement =
      RestoreWindowPosition(*this, ini_, kMainWindowSection.name, DefaultPlacement(), kMainWindowSection.keys);
  // Only the state is kept here; ShowAsConfigured applies it when the frame is shown.
  windowState_ = static_cast<int>(placement.state);
  // The folder read here serves the profile dialog only until its first successful choice, which
  // clears it in ChooseProfiles.
  initialDir_ = QString::fromStdString(ini_.ReadString("General", "InitialDir", ""));

  openZarnDialog_ = new TOpenZarnDialog(this);
  openZarnDialog_->filter = tr("Radar Data Files (*.zarn);;Radar Settings Files (*.stt)");
  openZarnDialog_->title = tr("Create 3D Project");
  openZarnDialog_->defaultExt = "zarn";
  openZarnDialog_->initialDir = initialDir_;

  // Plugins are searched in the program's own folder.
  registry_.ScanPlugins(QFileInfo(options.programPath).absolutePath().toStdString(), false);

  MdiArea = new TPictureMdiArea(this);
  setCentralWidget(MdiArea);
  BuildActions();
  BuildStatusBar();
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TD3ProjectsForm::ActiveWindowChanged);
  // Called once by hand, so the Add action starts hidden while no sub-window is active.
  ActiveWindowChanged(nullptr);
}

// Closing the sub-windows as the area goes activates others: no longer ours to follow.
TD3ProjectsForm::~TD3ProjectsForm() { disconnect(MdiArea, nullptr, this, nullptr); }

void TD3ProjectsForm::BuildActions() {
  // The pictures are loaded before any icon is taken from them.
  LoadPictures();
  CreateAction = new QAction(PictureIcon("create"), tr("Create 3D Project"), this);
  OpenAction = new QAction(PictureIcon("open"), tr("Open 3D Project"), this);
  AddAction = new QAction(style()->standardIcon(QStyle::SP_FileDialogNewFolder), tr("Add Zarn Files"), this);
  ExitAction = new QAction(tr("Exit"), this);
  connect(CreateAction, &QAction::triggered, this, &TD3ProjectsForm::CreateProject);
  connect(OpenAction, &QAction::triggered, this, &TD3ProjectsForm::OpenProject);
  connect(AddAction, &QAction::triggered, this, &TD3ProjectsForm::AddZarnFiles);
  // Exit goes through close, so closeEvent still stores the window position.
  connect(ExitAction, &QAction::triggered, this, &QWidget::close);

  auto* toolbar = addToolBar(tr("Projects"));
  toolbar->setMovable(false);
  toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar->addAction(CreateAction);
  toolbar->addAction(OpenAction);
  toolbar->addSeparator();
  toolbar->addAction(AddAction);

  // The active 3D window's "Add Zarn Files" joins the frame's menu while it is active.
  ProjectsMenu = menuBar()->addMenu(tr("Projects"));
  ProjectsMenu->addAction(CreateAction);
  ProjectsMenu->addAction(OpenAction);
  ProjectsMenu->addAction(AddAction);
  ProjectsMenu->addSeparator();
  ProjectsMenu->addAction(ExitAction);

  WindowMenu = menuBar()->addMenu(tr("Window"));
  // The menu is rebuilt each time it opens, so its window entries and check mark follow the
  // current sub-windows.
  connect(WindowMenu, &QMenu::aboutToShow, this, &TD3ProjectsForm::FillWindowMenu);
  FillWindowMenu();
}

void TD3ProjectsForm::FillWindowMenu() {
  WindowMenu->clear();
  WindowMenu->addAction(tr("Cascade"), MdiArea, &QMdiArea::cascadeSubWindows);
  WindowMenu->addAction(tr("Arrange Icons"), this, &TD3ProjectsForm::ArrangeIcons);
  WindowMenu->addAction(tr("Minimize All"), this, &TD3ProjectsForm::MinimizeAll);
  WindowMenu->addAction(tr("Tiled Vertical"), this, &TD3ProjectsForm::TileVertical);
  WindowMenu->addAction(tr("Tiled Horizontal"), this, &TD3ProjectsForm::TileHorizontal);
  const auto windows = MdiArea->subWindowList();
  if (windows.isEmpty()) return;
  WindowMenu->addSeparator();
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    // Entries are numbered from 1 with an accelerator, e.g. "&1 title", and only the active
    // window's entry is checked.
    QAction* action = WindowMenu->addAction(QString("&%1 %2").arg(i + 1).arg(window->windowTitle()), this,
                                            [this, window] { MdiArea->setActiveSubWindow(window); });
    action->setCheckable(true);
    action->setChecked(window == MdiArea->activeSubWindow());
  }
}

void TD3ProjectsForm::BuildStatusBar() {
  HintPanel = new QLabel(this);
  HintPanel->setFixedWidth(250);
  DepthPanel = new QLabel(this);
  DepthPanel->setMinimumWidth(50);
  DepthPanel->setAlignment(Qt::AlignCenter);
  DepthPanel->setStyleSheet("color: navy; font-weight: bold;");
  DepthPanel->setFixedHeight(19);
  statusBar()->addWidget(HintPanel);
  statusBar()->addWidget(DepthPanel);
}

void TD3ProjectsForm::ShowAsConfigured() {
  // A normal state, or any other stored state, shows the window normally.
  switch (WindowStateFromInteger(windowState_)) {
    case TWindowState::Maximized: showMaximized(); break;
    case TWindowState::Minimized: showMinimized(); break;
    default: show(); break;
  }
}

TView3DForm* TD3ProjectsForm::CreateProject() {
  // Views ask the frame for files through ChooseProfiles, so all projects share one dialog and its
  // remembered folder.
  auto* view = new TView3DForm(registry_, [this] { return ChooseProfiles(); });
  QMdiSubWindow* window = MdiArea->addSubWindow(view);
  // The sub-window and its view are deleted when the user closes it.
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowIcon(ProjectNodeIcon(kNodeProject));
  window->resize(838, 611);
  connect(view, &TView3DForm::SliceShown, this, &TD3ProjectsForm::RefreshDepth);
  connect(view, &TView3DForm::ShowPropertyRequested, this, [this, view](int profile) { ShowFileProperty(*view, profile); });
  window->show();
  MdiArea->setActiveSubWindow(window);
  return view;
}

// The chosen file is not used: a project lives only while its window is open.
void TD3ProjectsForm::OpenProject() {
  TFileChoice choice;
  choice.title = tr("Open 3D Project");
  choice.filter = tr("All files (*)");
  choice.directory = initialDir_;
  TDialogs::Current().ChooseFile(this, choice);
}

QStringList TD3ProjectsForm::ChooseProfiles() {
  TOpenZarnDialog& dialog = *openZarnDialog_;
  TFileChoice choice;
  choice.title = dialog.title;
  choice.filter = dialog.filter;
  choice.defaultSuffix = dialog.defaultExt;
  // The ini folder is used until the first choice; after that, the dialog's remembered last folder
  // is used.
  choice.directory = dialog.initialDir.isEmpty() ? dialog.LastFolder() : dialog.initialDir;
  choice.prepare = [](QFileDialog& fileDialog) { TOpenZarnDialog::AttachPreview(fileDialog); };
  const QStringList files = TDialogs::Current().ChooseFiles(this, choice);
  // A cancelled choice returns an empty list and leaves the remembered folder as it was.
  if (files.isEmpty()) return {};
  dialog.SetLastFolder(QFileInfo(files.front()).absolutePath());
  dialog.initialDir.clear();
  return files;
}

TView3DForm* TD3ProjectsForm::ActiveView() const {
  QMdiSubWindow* window = MdiArea->activeSubWindow();
  // A sub-window whose widget is not a TView3DForm counts as no active view.
  return window ? qobject_cast<TView3DForm*>(window->widget()) : nullptr;
}

void TD3ProjectsForm::AddZarnFiles() {
  if (TView3DForm* view = ActiveView()) view->AddZarnFiles();
}

void TD3ProjectsForm::ShowFileProperty(TView3DForm& view, int profile) {
  // The form calls this back to rebuild the volume and redraw the slice of the same view.
  TFilePropertyForm form(view.Project(), profile, [&view] {
    view.Project().BuildVolume();
    view.ShowSlice();
  }, this);
  // Gives a caller access to the form before it runs modally.
  if (onFilePropertyShown) onFilePropertyShown(form);
  form.exec();
}

void TD3ProjectsForm::ActiveWindowChanged(QMdiSubWindow*) {
  AddAction->setVisible(ActiveView() != nullptr);
  RefreshDepth();
}

void TD3ProjectsForm::RefreshDepth() {
  TView3DForm* view = ActiveView();
  // The readout is cleared when no view is active or the project holds no profile.
  if (!view || view->Project().ProfileCount() == 0) {
    DepthPanel->clear();
    return;
  }
  // Only the first character of the locale's decimal point is passed, as one Latin-1 byte.
  const char separator = QLocale().decimalPoint().at(0).toLatin1();
  DepthPanel->setText(Translated(DepthReadout(view->Project(), view->SliceDepth(), separator)));
}

void TD3ProjectsForm::MinimizeAll() {
  const auto windows = MdiArea->subWindowList();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) (*it)->showMinimized();
}

void TD3ProjectsForm::TileVertical() {
  const auto windows = MdiArea->subWindowList();
  if (windows.isEmpty()) return;
  const QSize area = MdiArea->viewport()->size();
  // Integer division gives equal widths, leaving up to count − 1 pixels free: 1000 pixels for
  // three windows gives 333 each.
  const int width = area.width() / static_cast<int>(windows.size());
  for (int i = 0; i < windows.size(); ++i) {
    // showNormal comes first, so a maximized or minimized window takes the new geometry.
    windows[i]->showNormal();
    windows[i]->setGeometry(i * width, 0, width, area.height());
  }
}

void TD3ProjectsForm::TileHorizontal() {
  const auto windows = MdiArea->subWindowList();
  if (windows.isEmpty()) return;
  const QSize area = MdiArea->viewport()->size();
  // As in TileVertical, the remainder of the division stays free at the bottom.
  const int height = area.height() / static_cast<int>(windows.size());
  for (int i = 0; i < windows.size(); ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(0, i * height, area.width(), height);
  }
}

void TD3ProjectsForm::ArrangeIcons() {
  const QSize area = MdiArea->viewport()->size();
  int x = 0;
  for (QMdiSubWindow* window : MdiArea->subWindowList()) {
    // Only minimized windows are moved; they are lined up from the left along the bottom edge in
    // list order.
    if (!window->isMinimized()) continue;
    window->move(x, area.height() - window->height());
    x += window->width();
  }
}

void TD3ProjectsForm::closeEvent(QCloseEvent* event) {
  try {
    // A failure to store the position is reported, but the window still closes.
    StoreWindowPosition(*this, ini_, kMainWindowSection.name, kMainWindowSection.keys);
  } catch (const std::exception& error) {
    TDialogs::Current().Tell(this, ErrorText(error), TTellKind::Error);
  }
  QMainWindow::closeEvent(event);
}

}  // namespace dorvane
