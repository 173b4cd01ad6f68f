/*
 * Shows one profile as a radargram picture inside a chart with axes, scroll bars and a pop-up
 * menu, and drives its loading, saving, tool chain and closing. Data flows from the profile file
 * into the owned T2Dview, through the tool chain, whose runFinished callback calls RenderProfile
 * to draw into the TRadargram; RescaleImage builds the zoomed display image, CopyVisiblePart
 * copies the scrolled part of it into background_ for the chart, and UpdateAxes turns zoom and
 * scroll position into axis ranges. UpdateScrollBars clears imageShown_ and queues a replot, so
 * BeforeReplot copies the picture at the new size; updatingBars_ keeps bar signals from
 * re-entering. Chart mouse events come through the event filter to ChartMouse, and closing is
 * gated by CloseQuery.
 */
#include "view/view2d_form.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <qcustomplot.h>

#include "base/file_stream.h"
#include "base/rounding.h"
#include "profile/profile_container.h"
#include "tools/chain_window_link.h"
#include "tools/tools_form.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"
#include "view/bright_form.h"
#include "view/null_form.h"
#include "view/profile_document.h"
#include "view/radargram_chart.h"
#include "view/radargram_tickers.h"
#include "view/topo_form.h"
#include "view/view_host.h"

namespace dorvane {
namespace {

// Starting size of the picture buffer; CopyVisiblePart reallocates it to the plot area's size
// whenever the two differ.
constexpr int kInitialBackgroundWidth = 1400;
constexpr int kInitialBackgroundHeight = 1100;
// Page step shared by both scroll bars.
constexpr int kLargeStep = 20;

// The profile, chain and palette loaders take std::string paths.
std::string Std(const QString& text) { return text.toStdString(); }

}  // namespace

// Member initialisers run in declaration order: chain_ needs profile_, toolHost_ and host_, and
// radargram_ needs fillColor_, all declared before them. A null host or environment falls back to
// the program's defaults.
TView2DForm::TView2DForm(QWidget* parent, TViewHost* host, const TProfileEnvironment* environment)
    : QWidget(parent),
      host_(host ? host : &TViewHost::Default()),
      profile_(std::make_unique<T2Dview>(environment ? environment : &TProfileEnvironment::Current())),
      toolHost_(*profile_),
      chain_(std::make_unique<TToolChain>(*profile_, toolHost_, host_->ToolRegistry())),
      fillColor_(QApplication::palette().color(QPalette::Window)),
      radargram_(fillColor_.rgb()) {
  setProperty(kHelpContextProperty, help::kProfileWindow);
  setObjectName("View2DForm");
  setFocusPolicy(Qt::StrongFocus);
  resize(481, 447);

  TRadargramChart::TSource source;
  // The chart pulls these values through callbacks when it draws, so it always sees the window's
  // current settings, label mode and marker setup.
  source.settings = [this]() -> const TSettingData& { return profile_->Settings(); };
  source.timeLabels = [this] { return timeLabels_; };
  source.topAxis = [this] { return TopAxisSetup(); };
  // When the chart asks for fresh ranges, a trace curve on show is redrawn too, so it keeps
  // matching the axes.
  source.refreshRanges = [this] {
    UpdateAxes();
    if (sliceShown_) PlotSlice();
  };
  chart_ = new TRadargramChart(this, fillColor_, std::move(source));
  CreatePopupMenu();

  background_ = QImage(kInitialBackgroundWidth, kInitialBackgroundHeight, QImage::Format_RGB32);
  background_.fill(fillColor_);
  // A queued replot from UpdateScrollBars reaches BeforeReplot, which copies the picture only when
  // imageShown_ says it is stale.
  connect(chart_, &QCustomPlot::beforeReplot, this, &TView2DForm::BeforeReplot);
  // Mouse events on the chart go to ChartMouse before the chart itself sees them.
  chart_->installEventFilter(this);

  horBar_ = new QScrollBar(Qt::Horizontal, this);
  vertBar_ = new QScrollBar(Qt::Vertical, this);
  // Both bars start with an empty range and without focus, so keys stay with this widget
  // (StrongFocus); any value change goes to ScrollBarsChanged.
  for (QScrollBar* bar : {horBar_, vertBar_}) {
    bar->setPageStep(kLargeStep);
    bar->setTracking(true);
    bar->setRange(0, 0);
    bar->setFocusPolicy(Qt::NoFocus);
    connect(bar, &QScrollBar::valueChanged, this, &TView2DForm::ScrollBarsChanged);
  }
  horBar_->setFixedHeight(kBarSize);
  vertBar_->setFixedWidth(kBarSize);
  corner_ = new QWidget(this);
  corner_->setFixedSize(kBarSize, kBarSize);
  // Two-by-two grid: chart, vertical bar on its right, horizontal bar below it, and the corner
  // square between the bars.
  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(chart_, 0, 0);
  layout->addWidget(vertBar_, 0, 1);
  layout->addWidget(horBar_, 1, 0);
  layout->addWidget(corner_, 1, 1);
  // The bars stay hidden until UpdateScrollBars finds the display image larger than the client
  // area.
  horBar_->hide();
  vertBar_->hide();
  corner_->hide();

  // Each trace appended during acquisition draws one new column instead of rendering the whole
  // profile.
  profile_->OnTraceAppended = [this] { AppendColumn(); };
  // A changed display marks the tools modified, so closing asks about the tool list.
  profile_->OnDisplayChanged = [this] {
    chain_->SetToolsModified(true);
    emit viewStateChanged();
  };
  profile_->Settings().OnPaletteNameChanged = [this] { chain_->SetToolsModified(true); };
  MakeDefaultPalette();
  LinkToolHost();
  RetranslateUi();
}

// The host hears of the chain first; then the profile's callbacks, which capture this window, are
// cleared so none is left pointing at it.
TView2DForm::~TView2DForm() {
  host_->ToolChainClosing(*chain_);
  profile_->OnTraceAppended = nullptr;
  profile_->OnDisplayChanged = nullptr;
  profile_->Settings().OnPaletteNameChanged = nullptr;
}

// Samples exist once the raw data is non-empty.
bool TView2DForm::HasSamples() const { return profile_->RawSize() > 0; }

QCustomPlot* TView2DForm::Chart() const { return chart_; }

QCPCurve* TView2DForm::SliceSeries() const { return chart_->SliceSeries(); }

QString TView2DForm::ToolListPath(const QString& profilePath) { return TProfileDocument::ToolListPath(profilePath); }

QString TView2DForm::FileNameOnly() const {
  return TProfileDocument::Title(QString::fromStdString(profile_->Settings().FileName()));
}

void TView2DForm::Tell(const QString& text) { TDialogs::Current().Tell(this, text, TTellKind::Error); }

// The MDI sub-window when this widget lives in one, else the widget itself; geometry and chrome
// are measured on it.
QWidget* TView2DForm::Frame() {
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  return sub ? static_cast<QWidget*>(sub) : this;
}

// ---- files ----

std::optional<TLoadResult> TView2DForm::OpenProfile(const QString& path) {
  // Wait cursor over the load; on failure it is restored before the message, and the window stays
  // untitled and empty.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TLoadResult result;
  try {
    result = profile_->LoadFromFile(Std(path));
  } catch (const std::exception& error) {
    QApplication::restoreOverrideCursor();
    Tell(ErrorText(error));
    return std::nullopt;
  }
  // The load result, rejected header included, is passed to the environment's report before the
  // window goes on.
  profile_->Settings().Environment().Report(result);
  setWindowTitle(QFileInfo(path).fileName());
  QApplication::restoreOverrideCursor();
  // Pending events are handled before the tool list is read and the chain runs.
  host_->ProcessEvents();
  LoadToolList(ToolListPath(path));
  // Start 0 refills the working samples from the raw data before the tools run.
  RunChain(0);
  UpdateScrollBars();
  host_->ProcessEvents();
  SizeToContent();
  // Cleared last, so whatever the steps above marked does not make a freshly opened file count as
  // unsaved.
  profile_->SetDataChanged(false);
  return result;
}

void TView2DForm::LoadToolList(const QString& path) {
  try {
    chain_->LoadToolList(Std(path));
  } catch (const std::exception& error) {
    Tell(ErrorText(error));
  }
  // Reset even after a failed read, so a list just loaded does not count as an edit.
  chain_->SetToolsModified(false);
  // The list may name a palette, so the palette is applied after it is read.
  ApplyPaletteOfProfile();
}

// The palette the profile names, from the program's pal folder; the grey ramp when it names none or it is
// missing or unreadable.
void TView2DForm::ApplyPaletteOfProfile() {
  // Stored before the load is tried, so a palette that fails is not retried by every finished
  // chain run.
  shownPalName_ = profile_->Settings().PalName();
  try {
    radargram_.SetPalette(TProfileDocument::Palette(this, profile_->Settings()));
  } catch (const std::exception& error) {
    Tell(ErrorText(error));
    MakeDefaultPalette();
  }
}

// Only Saved gives true; a refused and a failed save both give false.
bool TView2DForm::SaveProfile(const QString& path) { return Save(path) == TSaveResult::Saved; }

TView2DForm::TSaveResult TView2DForm::Save(const QString& path) {
  // MaySave may ask the user first; a no here is Refused, with nothing written.
  if (!TProfileDocument::MaySave(this, profile_->Settings())) return TSaveResult::Refused;
  try {
    profile_->SaveToFile(Std(path));
  } catch (const std::exception& error) {
    Tell(ErrorText(error));
    return TSaveResult::Failed;
  }
  // The title follows the new path only after a successful write.
  setWindowTitle(TProfileDocument::Title(path));
  return TSaveResult::Saved;
}

bool TView2DForm::SaveToolList(const QString& path) {
  try {
    chain_->SaveToolList(Std(path));
  } catch (const std::exception& error) {
    Tell(ErrorText(error));
    return false;
  }
  return true;
}

// ---- chain ----

// The services the tools see: the window's language, dialog count and geometry, and its drawing after a run.
void TView2DForm::LinkToolHost() {
  // Wires the services common to every chain window; the callbacks below add this window's own.
  LinkChainToWindow(*this, toolHost_, *chain_);
  chain_->processEvents = [this] { host_->ProcessEvents(); };
  chain_->continuousAcquisition = [this] { return host_->AcquisitionRunning(); };
  // A stencil brings its own palette along.
  chain_->runFinished = [this] {
    // Runs the palette load once per change of name, since shownPalName_ then matches.
    if (profile_->Settings().PalName() != shownPalName_) ApplyPaletteOfProfile();
    // A trace curve on show is drawn again from the samples the run just produced.
    if (pointerTool_ == TPointerTool::Trace && sliceShown_) PlotSlice();
    RenderProfile();
  };
  toolHost_.language = [this] { return host_->Language(); };
  toolHost_.incrementOpenToolDialogs = [this] { host_->ToolDialogShown(true); };
  toolHost_.decrementOpenToolDialogs = [this] { host_->ToolDialogShown(false); };
  // The tools receive the zoom scale itself as their vertical zoom per mille.
  toolHost_.verticalZoomPerMille = [this] { return ZoomScale(); };
  toolHost_.clientScreenRect = [this] {
    // The widget's rectangle in global coordinates as left, top, right, bottom, right and bottom
    // being origin plus width and height.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return plugin::TRect32{origin.x(), origin.y(), origin.x() + width(), origin.y() + height()};
  };
  // The plotting area starts kTopMargin pixels below the widget's top, under the top axis and its
  // labels.
  toolHost_.plotAreaTop = [] { return kTopMargin; };
  toolHost_.moveWindowToScreenTop = [this] { MoveToTop(); };
  toolHost_.fitToHeight = [this] { FitWindow(true); };
  toolHost_.hideAreaOverlay = [this] { HideAreaOverlay(); };
}

void TView2DForm::MoveToTop() {
  QWidget* frame = Frame();
  const QScreen* screen = frame->screen();
  // A top-level frame goes to its screen's available top; a frame inside an MDI area goes to its
  // parent's top, 0.
  const int top = frame->isWindow() && screen ? screen->availableGeometry().top() : 0;
  frame->move(frame->x(), top);
}

// ---- palette ----

void TView2DForm::MakeDefaultPalette() { radargram_.MakeDefaultPalette(); }

// Load errors reach the caller as exceptions; the palette name is not touched here.
void TView2DForm::LoadPalette(const QString& path) { radargram_.SetPalette(dorvane::LoadPalette(Std(path))); }

// Rebuilds the display image and the visible part, so the palette just set is drawn.
void TView2DForm::ApplyPalette() { RescaleImage(); }

void TView2DForm::OpenPaletteCommand() {
  TFileChoice choice;
  choice.title = tr("Open Palette");
  choice.filter = tr("Palette File (*.pal)");
  choice.defaultSuffix = "pal";
  // The dialog opens in the program's pal folder.
  choice.directory = QString::fromStdString(profile_->Settings().Environment().programDir) + "/pal";
  const QString path = TDialogs::Current().ChooseFile(this, choice);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  try {
    LoadPalette(path);
  } catch (const std::exception& error) {
    Tell(ErrorText(error));
    return;
  }
  // Only the file name is kept; ApplyPaletteOfProfile later finds it by name.
  profile_->Settings().SetPalName(Std(QFileInfo(path).fileName()));
  // Matching the shown name keeps runFinished from loading the palette a second time.
  shownPalName_ = profile_->Settings().PalName();
  ApplyPalette();
  emit commandsChanged();
}

// ---- adjustment dialogs ----

void TView2DForm::BrightnessContrastCommand() {
  if (!HasSamples()) {
    TDialogs::Current().Tell(this, tr("Data is empty"), TTellKind::Warning);
    return;
  }
  TBrightForm form(*profile_, radargram_.Palette(), this);
  if (form.exec() != QDialog::Accepted) return;
  // Cancel, or the same values accepted, skips the rendering.
  if (form.WorkingBrightness() == profile_->Brightness() && form.WorkingContrast() == profile_->Contrast()) return;
  profile_->SetBrightness(form.WorkingBrightness());
  profile_->SetContrast(form.WorkingContrast());
  RenderProfile();
}

void TView2DForm::NullDepthCommand() {
  // The dialog calls this to redraw axes and chart with the null depth it sets.
  TNullForm form(*profile_, [this] {
    UpdateAxes();
    chart_->replot();
    emit viewStateChanged();  // the depth read-outs follow too
  }, this);
  form.exec();
}

void TView2DForm::EditMarkersCommand(TIniFile& configuration) {
  {
    TTopo_Form form(*profile_, configuration, this);
    form.exec();
  }
  RescaleImage();
}

// ---- drawing ----

void TView2DForm::RenderProfile() {
  // Progress maximum is the trace count: samples over samples per trace, e.g. 51200 over 512 gives
  // 100; a trace length of 0 gives 0 and avoids the division.
  const int maximum = profile_->Settings().LongTrace() > 0 ? profile_->NumSamples() / profile_->Settings().LongTrace() : 0;
  // rendering_ makes CloseQuery refuse while the progress callback lets events, a close among
  // them, run.
  rendering_ = true;
  const bool rendered = radargram_.Render(*profile_, host_->AcquisitionRunning(), [&](int done, int total) {
    // Progress drops to 0 once done reaches total, and events are handled only between steps.
    host_->ShowProgress(done < total ? done : 0, maximum);
    if (done < total) host_->ProcessEvents();
  });
  rendering_ = false;
  // A render that reports false leaves the display image as it was.
  if (rendered) RescaleImage();
}

void TView2DForm::AppendColumn() {
  const int column = radargram_.AppendColumn(*profile_);
  // A negative column means nothing was appended.
  if (column < 0) return;
  profile_->SetDataChanged(true);
  // Set by Escape or RequestMarker; the next appended trace takes the marker and the request is
  // spent.
  if (markerRequested_) {
    TTopoData& markers = profile_->Settings().Markers();
    // Shift is (marker count + 1) times the odometer step: 2 markers and a step of 5 give 15,
    // narrowed to 16 bits.
    const auto shift = static_cast<std::int16_t>((markers.Count() + 1) * host_->OdometerStep());
    markers.AddMarker(static_cast<std::int16_t>(column), shift, "", 0);
    markerRequested_ = false;
  }
  // The display image first, so the scroll range already holds the new trace when it is brought into view.
  radargram_.Rescale();
  UpdateScrollBars();
  // Brings the newest trace into view: right end of the horizontal range, top of the vertical one.
  if (horBar_->isVisible()) horBar_->setValue(horBar_->maximum());
  if (vertBar_->isVisible()) vertBar_->setValue(0);
  ShowVisiblePart();
}

void TView2DForm::RescaleImage() {
  radargram_.Rescale();
  ShowVisiblePart();
}

void TView2DForm::ClearBackground() { background_.fill(fillColor_); }

void TView2DForm::CopyVisiblePart() {
  const QSize area = PlotAreaSize();
  // Nothing to draw into while the plot area is empty.
  if (area.width() < 1 || area.height() < 1) return;
  if (background_.size() != area) background_ = QImage(area, QImage::Format_RGB32);
  // Filled first, so pixels the copy does not reach show the window colour.
  background_.fill(fillColor_);
  const QPoint position = ScrollPosition();
  CopyDisplayRect(radargram_.DisplayImage(), position.x(), position.y(), area.width(), area.height(),
                  reinterpret_cast<std::uint32_t*>(background_.bits()), background_.bytesPerLine() / 4);
  chart_->ShowPicture(background_);
  // Tells BeforeReplot the picture matches the current size and scroll position.
  imageShown_ = true;
}

void TView2DForm::ShowVisiblePart() {
  CopyVisiblePart();
  UpdateAxes();
  chart_->replot();
  emit viewStateChanged();
}

void TView2DForm::BeforeReplot() {
  // Runs inside a replot, so it copies and sets axes without calling replot again.
  if (imageShown_) return;
  CopyVisiblePart();
  UpdateAxes();
  emit viewStateChanged();
}

QPoint TView2DForm::ScrollPosition() const {
  // A hidden bar counts as 0 whatever its value; isVisibleTo also works before the window is
  // shown.
  return {horBar_->isVisibleTo(this) ? horBar_->value() : 0, vertBar_->isVisibleTo(this) ? vertBar_->value() : 0};
}

QSize TView2DForm::PlotAreaSize() const {
  // The plot area shrinks by each visible bar.
  const TPixelSize area = PlotAreaOf(ClientSize(), horBar_->isVisibleTo(this), vertBar_->isVisibleTo(this));
  return {area.width, area.height};
}

void TView2DForm::UpdateScrollBars() {
  const TDisplayImage& display = radargram_.DisplayImage();
  // ScrollBarsFor decides from display image and client size which bars show and how far each
  // scrolls.
  const TScrollBars bars = ScrollBarsFor({display.width, display.height}, ClientSize());
  // Guards the setRange and setValue calls below, whose valueChanged would re-enter through
  // ScrollBarsChanged.
  updatingBars_ = true;
  vertBar_->setVisible(bars.vertical);
  horBar_->setVisible(bars.horizontal);
  corner_->setVisible(bars.vertical && bars.horizontal);
  vertBar_->setRange(0, bars.verticalMaximum);
  horBar_->setRange(0, bars.horizontalMaximum);
  if (!bars.vertical) vertBar_->setValue(0);
  if (!bars.horizontal) horBar_->setValue(0);
  updatingBars_ = false;
  // The layout is activated so the chart has its new size before the picture is copied.
  if (layout()) layout()->activate();
  imageShown_ = false;
  // The picture is copied by BeforeReplot during this queued replot; QCustomPlot merges several
  // queued requests into one replot.
  chart_->replot(QCustomPlot::rpQueuedReplot);
}

void TView2DForm::ScrollBarsChanged() {
  // Changes made by UpdateScrollBars itself are ignored.
  if (updatingBars_) return;
  UpdateScrollBars();
  UpdateAxes();
}

// Axis ranges come from the settings, zoom scale, scroll offset and plot area size, so they label
// exactly the copied picture.
void TView2DForm::UpdateAxes() {
  const QSize area = PlotAreaSize();
  const QPoint position = ScrollPosition();
  const TAxisRanges ranges =
      AxisRangesOf(profile_->Settings(), ZoomScale(), position.x(), position.y(), area.width(), area.height());
  chart_->ShowRanges(ranges, profile_->Settings().NullShift(), {area.width(), area.height()});
}

// ---- zoom and size ----

int TView2DForm::ZoomPercent() const { return dorvane::ZoomPercent(ZoomScale()); }

void TView2DForm::SetZoomScale(std::int32_t scale) {
  // A scale rejected by ScaleFits changes nothing at all.
  if (!radargram_.ScaleFits(scale)) return;
  radargram_.SetZoomScale(scale);
  // Clearing first keeps pixels of the old zoom out of the new picture.
  ClearBackground();
  RescaleImage();
  UpdateScrollBars();
}

void TView2DForm::ZoomStep(bool zoomIn) {
  const std::int32_t next = NextZoomScale(ZoomScale(), zoomIn);
  // At either end of the zoom steps NextZoomScale gives the same scale, and nothing is redrawn.
  if (next != ZoomScale()) SetZoomScale(next);
}

void TView2DForm::SetProportional(bool on) {
  radargram_.SetProportional(on);
  ClearBackground();
  RescaleImage();
  UpdateScrollBars();
}

TPixelSize TView2DForm::ClientSize() const { return {width(), height()}; }

TPixelSize TView2DForm::Chrome() {
  // Title bar and borders of the MDI frame; 0 by 0 when the widget is its own frame.
  QWidget* frame = Frame();
  return {frame->width() - width(), frame->height() - height()};
}

void TView2DForm::FitWindow(bool height) {
  QWidget* frame = Frame();
  const QSize workspace = host_->Workspace(this);
  const QRect geometry = frame->geometry();
  TFitRequest request;
  request.height = height;
  request.longTrace = profile_->Settings().LongTrace();
  request.traces = profile_->NumTraces();
  request.rawSize = profile_->RawSize();
  request.horizontalFactor = radargram_.HorizontalFactor();
  request.workspace = {workspace.width(), workspace.height()};
  request.frame = {geometry.left(), geometry.top(), geometry.width(), geometry.height()};
  request.chrome = Chrome();
  const std::optional<TFit> fit = FitToWorkspace(request);
  // With no fit, or a fitted scale ScaleFits rejects, neither geometry nor zoom changes.
  if (!fit || !radargram_.ScaleFits(fit->zoomScale)) return;
  // The frame is resized before the zoom, so the bars are computed against the new client size.
  frame->setGeometry(fit->frame.left, fit->frame.top, fit->frame.width, fit->frame.height);
  radargram_.SetZoomScale(fit->zoomScale);
  ClearBackground();
  RescaleImage();
  UpdateScrollBars();
}

void TView2DForm::SizeToContent() {
  QWidget* frame = Frame();
  // A maximized window keeps its size.
  if (frame->isMaximized()) return;
  const std::int32_t longTrace = profile_->Settings().LongTrace();
  // Without a trace length there is no content size to compute.
  if (longTrace < 1) return;
  const QSize workspace = host_->Workspace(this);
  const TPixelSize chrome = Chrome();
  const TPixelSize client = ContentSizeOf(longTrace, profile_->RawSize(), radargram_.HorizontalFactor(),
                                          {workspace.width(), workspace.height()}, chrome);
  // Bars of the old size must not hold the window wider or taller than the new one; they return as needed.
  for (QWidget* bar : {static_cast<QWidget*>(horBar_), static_cast<QWidget*>(vertBar_), corner_}) bar->hide();
  // Activating the layout lets the hidden bars give up their space before the resize.
  layout()->activate();
  frame->resize(client.width + chrome.width, client.height + chrome.height);
  UpdateScrollBars();
}

// ---- tools, keys, mouse ----

void TView2DForm::SetPointerTool(TPointerTool tool) {
  // Leaving the trace tool removes its curve and the flag that keeps redrawing it.
  if (pointerTool_ == TPointerTool::Trace && tool != TPointerTool::Trace) {
    chart_->ClearSlice();
    sliceShown_ = false;
  }
  pointerTool_ = tool;
  SetChartCursor();
}

void TView2DForm::SetChartCursor() {
  // Marker deletion shows its pointing hand whatever the tool.
  if (deleteMarkerMode_) {
    chart_->setCursor(Qt::PointingHandCursor);
    return;
  }
  switch (pointerTool_) {
    case TPointerTool::Trace: chart_->setCursor(Qt::CrossCursor); break;
    case TPointerTool::Hand: chart_->setCursor(Qt::OpenHandCursor); break;
    case TPointerTool::Arrow: chart_->unsetCursor(); break;
  }
}

void TView2DForm::SetShowMarkers(bool on) {
  showMarkers_ = on;
  RescaleImage();
}

void TView2DForm::ProfileChanged() {
  chart_->ProfileChanged();
  emit viewStateChanged();
}

void TView2DForm::SetDepthGridVisible(bool visible) { chart_->SetDepthGridVisible(visible); }

bool TView2DForm::DepthGridVisible() const { return chart_->DepthGridVisible(); }

void TView2DForm::SetTimeLabels(bool time) {
  timeLabels_ = time;
  chart_->replot(QCustomPlot::rpQueuedReplot);
}

void TView2DForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    // Escape asks for a marker on the next appended trace.
    case Qt::Key_Escape: markerRequested_ = true; break;
    case Qt::Key_Plus: ZoomStep(true); break;
    case Qt::Key_Minus: ZoomStep(false); break;
    // Other keys go to QWidget unaccepted, so parents can still handle them.
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void TView2DForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The bars are recomputed against the new size after the base handler.
  UpdateScrollBars();
}

bool TView2DForm::eventFilter(QObject* watched, QEvent* event) {
  // Only the chart's events are examined; those ChartMouse does not use pass on.
  if (watched == chart_ && ChartMouse(event)) return true;
  return QWidget::eventFilter(watched, event);
}

// The chart's mouse: zoom by the wheel, marker deletion, the area tool while a tool's dialog wants an area,
// the hand and trace tools, and the read-out of every move. True when the event was used up.
bool TView2DForm::ChartMouse(QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: {
      const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
      // Wheel up zooms in, down out; a zero vertical delta does nothing, yet the event is always
      // used up.
      if (delta != 0) ZoomStep(delta > 0);
      return true;
    }
    case QEvent::MouseButtonPress: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Any press in deletion mode ends it; a marker is deleted only when one is highlighted and
      // its index is in range, -1 meaning none.
      if (deleteMarkerMode_) {
        const int hot = chart_->HotMarker();
        EndMarkerDeletion();
        if (hot >= 0 && hot < profile_->Settings().Markers().Count()) {
          profile_->Settings().Markers().DeleteMarker(hot);
          ProfileChanged();
        }
        return true;
      }
      // While a tool's dialog wants an area, the left button picks it ahead of the hand and trace
      // tools.
      if (AreaToolActive() && mouse->button() == Qt::LeftButton) {
        areaDragging_ = true;
        TrackArea(mouse->position());
        return true;
      }
      // The hand tool starts a pan with any button.
      if (pointerTool_ == TPointerTool::Hand) {
        dragging_ = true;
        dragX_ = qRound(mouse->position().x());
        dragY_ = qRound(mouse->position().y());
        chart_->setCursor(Qt::ClosedHandCursor);
        return true;
      }
      if (pointerTool_ == TPointerTool::Trace && mouse->button() == Qt::LeftButton) {
        PickSlice(mouse->position());
        return true;
      }
      return false;
    }
    case QEvent::MouseMove: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPointF at = mouse->position();
      // The read-out follows every move, whatever the mode.
      ShowReadOut(at);
      if (deleteMarkerMode_) FollowHotMarker(at);
      if (areaDragging_) {
        TrackArea(at);
        return true;
      }
      if (dragging_) {
        const QPoint pixel = at.toPoint();
        // Pan by the pointer's travel: with dragX_ 100, pointer at 90 and value 40, the bar goes
        // to 50, clamped to its range; setValue then reaches ScrollBarsChanged.
        if (horBar_->isVisible()) horBar_->setValue(std::clamp(dragX_ - pixel.x() + horBar_->value(), 0, horBar_->maximum()));
        dragX_ = pixel.x();
        if (vertBar_->isVisible()) vertBar_->setValue(std::clamp(dragY_ - pixel.y() + vertBar_->value(), 0, vertBar_->maximum()));
        dragY_ = pixel.y();
        return true;
      }
      // Moving with the left button held keeps picking traces.
      if (pointerTool_ == TPointerTool::Trace && (mouse->buttons() & Qt::LeftButton)) {
        PickSlice(at);
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonRelease:
      if (areaDragging_) {
        areaDragging_ = false;
        return true;
      }
      // Ending a pan restores the hand cursor or the deletion cursor.
      if (dragging_) {
        dragging_ = false;
        SetChartCursor();
        return true;
      }
      return false;
    case QEvent::Leave:
      // Leaving the chart empties the read-out; the event still goes on.
      emit pointerReadOut({});
      return false;
    default: return false;
  }
}

// ---- trace tool, area tool, read-outs ----

// A profile without tools is read from its raw samples: picking a trace makes no working copy.
TTraceSource TView2DForm::TraceSource() const {
  // Working samples after a tool run, raw samples otherwise, with trace length, sum, contrast and
  // proportional factor.
  TTraceSource source{{}, profile_->Settings().LongTrace(), profile_->Settings().Sum(), profile_->Contrast(),
                      Proportional(), radargram_.ProportionalFactor()};
  if (profile_->HasWorkingCopy()) source.samples = profile_->ExDat();
  else source.raw = profile_->RawData();
  return source;
}

// A click outside the profile's traces keeps the curve shown.
void TView2DForm::PickSlice(QPointF pixel) {
  if (!HasSamples()) return;
  chart_->setCursor(Qt::CrossCursor);
  // The x value under the pointer selects the trace; no trace comes back when it falls outside the
  // profile.
  const std::optional<std::int32_t> trace = PickedSliceTrace(TraceSource(), chart_->ValuesAt(pixel).x());
  sliceTrace_ = trace.value_or(0);
  if (trace) PlotSlice();
}

void TView2DForm::PlotSlice() {
  chart_->ShowSlice(SliceCurve(TraceSource(), sliceTrace_));
  // Lets runFinished and refreshRanges redraw the curve later.
  sliceShown_ = true;
}

// The tool whose dialog is open picks an area of the radargram.
bool TView2DForm::AreaToolActive() const {
  plugin::IPlugin* tool = chain_->DialogTool();
  // Needs an open tool dialog, a tool that uses an area, and samples.
  return tool && tool->GetUsesArea() && HasSamples();
}

void TView2DForm::TrackArea(QPointF pixel) {
  plugin::IPlugin* tool = chain_->DialogTool();
  if (!tool) return;
  const plugin::TRect32 rect = tool->GetPluginArea();
  // Half the tool's rectangle: left 10, right 30, top 0, bottom 100 give 10 by 50.
  const TAreaSize area{(rect.right - rect.left) / 2.0, (rect.bottom - rect.top) / 2.0};
  const QPointF at = chart_->ValuesAt(pixel);
  const TAreaPick pick = dorvane::TrackArea(TraceSource(), area, at.x(), at.y(), chart_->PlotOrigin(ZoomScale()));
  chart_->ShowSlice(pick.curve);
  sliceShown_ = false;  // the area's curve, not the trace tool's
  // Only a pick with samples is reported to the tool; curve and frame are shown either way.
  if (pick.count > 0) tool->AreaPicked(pick.trace, pick.firstSample, pick.count);
  chart_->ShowAreaFrame(pick.frame);
}

void TView2DForm::HideAreaOverlay() {
  // Ends any area drag and removes both area curve and frame.
  areaDragging_ = false;
  sliceShown_ = false;
  chart_->ClearSlice();
  chart_->ShowAreaFrame(std::nullopt);
}

void TView2DForm::ShowReadOut(QPointF pixel) {
  // Outside the plotting area the read-out is emptied.
  if (!chart_->InsidePlot(pixel)) {
    emit pointerReadOut({});
    return;
  }
  const QPointF at = chart_->ValuesAt(pixel);
  emit pointerReadOut(PointerReadOut(profile_->Settings(), at.x(), at.y(), ZoomScale(), Proportional(),
                                     radargram_.ProportionalFactor(), LocaleDecimalSeparator()));
}

// ---- markers on the top axis ----

TTopAxisSetup TView2DForm::TopAxisSetup() const {
  return TopAxisSetupOf(profile_->Settings(), showMarkers_, markerText_, Proportional(), radargram_.ProportionalFactor());
}

void TView2DForm::CreatePopupMenu() {
  popupMenu_ = new QMenu(this);
  topAxisMenu_ = popupMenu_->addMenu(QString());
  auto* group = new QActionGroup(this);
  // The three actions fill the members through pointers to them and share one exclusive group.
  for (QAction** item : {&markersComments_, &markersNumber_, &markersDistance_}) {
    *item = topAxisMenu_->addAction(QString());
    (*item)->setCheckable(true);
    group->addAction(*item);
  }
  // Matches markerText_'s starting value, Number.
  markersNumber_->setChecked(true);
  connect(markersComments_, &QAction::triggered, this, [this] { SetMarkerTextMode(TMarkerText::Comment); });
  connect(markersNumber_, &QAction::triggered, this, [this] { SetMarkerTextMode(TMarkerText::Number); });
  connect(markersDistance_, &QAction::triggered, this, [this] { SetMarkerTextMode(TMarkerText::Distance); });
  // Disabled until EnableMarkerMenu turns it on with the markers.
  topAxisMenu_->setEnabled(false);
  editTopoMenu_ = popupMenu_->addMenu(QString());
  deleteTopoMarks_ = editTopoMenu_->addAction(QString());
  connect(deleteTopoMarks_, &QAction::triggered, this, &TView2DForm::StartMarkerDeletion);
  chart_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the click, mapped to global coordinates.
  connect(chart_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu_->popup(chart_->mapToGlobal(at)); });
}

// Texts are set here and not at creation, so a language change can set them again.
void TView2DForm::RetranslateUi() {
  topAxisMenu_->setTitle(tr("Top Axis"));
  markersComments_->setText(tr("Markers Comments"));
  markersNumber_->setText(tr("Markers Number"));
  markersDistance_->setText(tr("Distance"));
  editTopoMenu_->setTitle(tr("Edit Topo Data"));
  deleteTopoMarks_->setText(tr("Delete Topo Marks"));
}

void TView2DForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    // The axes' labels are translated too, so the chart is redrawn.
    chart_->replot(QCustomPlot::rpQueuedReplot);
  }
  QWidget::changeEvent(event);
}

void TView2DForm::EnableMarkerMenu(bool on) {
  topAxisMenu_->setEnabled(on);
  // A positive wheel step ties traces to distance; comment and number texts are then disabled and
  // the mode is forced to Distance.
  const bool distance = profile_->Settings().StepofWheell() > 0;
  markersComments_->setEnabled(!distance);
  markersNumber_->setEnabled(!distance);
  if (distance) {
    markersDistance_->setChecked(true);
    markerText_ = TMarkerText::Distance;
  }
}

void TView2DForm::SetMarkerTextMode(TMarkerText mode) {
  markerText_ = mode;
  // The action checked is the one matching the mode, whichever way the mode was set.
  QAction* item = mode == TMarkerText::Comment ? markersComments_ : mode == TMarkerText::Number ? markersNumber_ : markersDistance_;
  item->setChecked(true);
  // Redraws, so the top axis shows the new marker texts.
  RescaleImage();
}

void TView2DForm::StartMarkerDeletion() {
  deleteMarkerMode_ = true;
  SetChartCursor();
}

void TView2DForm::EndMarkerDeletion() {
  deleteMarkerMode_ = false;
  // -1 takes the red highlight off every marker.
  chart_->SetHotMarker(-1);
  SetChartCursor();
}

void TView2DForm::FollowHotMarker(QPointF pixel) {
  // With no markers nothing can be highlighted.
  if (profile_->Settings().Markers().Count() == 0) return;
  chart_->SetHotMarker(HotMarkerAt(chart_->MarkerLinePixels(), pixel.x()));
}

// ---- closing ----

void TView2DForm::closeEvent(QCloseEvent* event) {
  // An ignored event keeps the window open.
  if (!CloseQuery()) {
    event->ignore();
    return;
  }
  // Only a window holding samples is offered to the reopen list.
  if (HasSamples()) emit closingWithSamples(QString::fromStdString(profile_->Settings().FileName()));
  event->accept();
}

bool TView2DForm::CloseQuery() {
  // Not while the chain or a rendering of this window is running: both return into this window.
  if (host_->AcquisitionRunning() || !chain_->ChainIdle() || rendering_) return false;
  // Asks only when the samples or the settings are unsaved.
  if (profile_->DataChanged() || profile_->Settings().NeedForSave()) {
    const auto answer = TDialogs::Current().Ask(this, tr("Save the %1 file before closed?").arg(FileNameOnly()),
                                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                QMessageBox::Yes);
    if (answer == QMessageBox::Cancel) return false;
    // No closes at once, without the tool-list question.
    if (answer == QMessageBox::No) return true;
    if (!SaveBeforeClose()) return false;
  }
  // With the profile handled, the tool list may be offered for saving too.
  return AskSaveToolsBeforeClose(this, *chain_, profile_->Settings().FileName());
}

// Saves where the profile came from, or asks for a name when it never had a file. False keeps the window:
// a cancelled name or a failed write; a save refused at the later-version question lets it close.
bool TView2DForm::SaveBeforeClose() {
  const QString fileName = QString::fromStdString(profile_->Settings().FileName());
  // A profile with data and a file of its own is saved in place; only a failed write keeps the
  // window.
  if (profile_->HasData() && !profile_->Settings().IsNew()) return Save(fileName) != TSaveResult::Failed;
  // Otherwise a name is asked for, starting in the old file's folder with its name; an empty
  // answer keeps the window.
  const QString path = TProfileDocument::ChooseSaveFile(this, QFileInfo(fileName).absolutePath(),
                                                        QFileInfo(fileName).fileName());
  return !path.isEmpty() && Save(path) != TSaveResult::Failed;
}

}  // namespace dorvane
