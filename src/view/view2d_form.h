// TView2DForm: the document window of one profile. It owns the profile, its radargram and its tool chain; shows
// the radargram in a chart with a sample/time axis (left), a depth axis (right) and a trace axis (top); zooms,
// fits, scrolls and pans; runs the chain; and asks to save profile and tools when it closes. The main window
// puts it into its MDI area (QMdiArea::addSubWindow) and routes its commands to the active one.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "profile/load_result.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"
#include "view/render/axis_labels.h"
#include "view/render/radargram.h"
#include "view/render/read_outs.h"
#include "view/render/window_fit.h"

class QAction;
class QCPCurve;
class QCustomPlot;
class QMenu;
class QScrollBar;

namespace dorvane {

class T2Dview;
class TIniFile;
struct TProfileEnvironment;
class TRadargramChart;
class TViewHost;

enum class TPointerTool { Arrow, Trace, Hand };

class TView2DForm : public QWidget {
  Q_OBJECT

 public:
  // Pixels of the chart around its plotting area: left axis and labels, top axis and labels, right (depth)
  // axis and labels.
  static constexpr int kLeftMargin = TChartFrame::kLeft;
  static constexpr int kTopMargin = TChartFrame::kTop;
  static constexpr int kRightMargin = TChartFrame::kRight;
  static constexpr int kBarSize = TChartFrame::kBar;  // scroll bars and the corner between them

  // `host` and `environment` must outlive the window; by default the program's own.
  explicit TView2DForm(QWidget* parent = nullptr, TViewHost* host = nullptr,
                       const TProfileEnvironment* environment = nullptr);
  ~TView2DForm() override;

  T2Dview& Profile() { return *profile_; }
  const T2Dview& Profile() const { return *profile_; }
  const TRadargram& Radargram() const { return radargram_; }
  bool HasSamples() const;

  // Loads a profile file, its tool list and palette, runs the chain and sizes the window to the radargram.
  // A file that cannot be read shows the system's message, leaves the window empty and gives nothing; a
  // rejected header is told the same way and given in the result.
  std::optional<TLoadResult> OpenProfile(const QString& path);
  // Saves the profile (asking first when it was read from a later file version). False when refused or failed
  // (the failure shown to the user).
  bool SaveProfile(const QString& path);
  // Writes the tool-list file; false when it failed (shown to the user).
  bool SaveToolList(const QString& path);
  // Reads a tool-list file into the chain, with its brightness, contrast and palette; a damaged file is shown
  // to the user and keeps the tools read before the damage. Nothing changes when the file does not exist.
  void LoadToolList(const QString& path);
  // The tool-list file beside a profile path.
  static QString ToolListPath(const QString& profilePath);

  // The tool chain, its tools made by the host's registry, and the services its tools see.
  TToolChain& Chain() { return *chain_; }
  TProfileHost& ToolHost() { return toolHost_; }
  // Refills the working samples when `start` < 1, runs the chain from `start` and renders. A run requested
  // while any window's chain runs happens once more afterwards.
  void RunChain(int start) { chain_->RunChain(start); }

  // Zoom.
  std::int32_t ZoomScale() const { return radargram_.ZoomScale(); }
  int ZoomPercent() const;
  void ZoomStep(bool zoomIn);
  // Sets a scale (the info window's zoom box) and redraws; a scale below 1, or one whose display image would
  // not fit in memory, changes nothing.
  void SetZoomScale(std::int32_t scale);
  // Fits the window to the workspace height (true) or width (false) and zooms so the profile fills it.
  void FitWindow(bool height);
  // Sizes the window to show the radargram at 100 % where it fits.
  void SizeToContent();
  bool Proportional() const { return radargram_.Proportional(); }
  void SetProportional(bool on);

  // Palette: the grey ramp; a file (errors reach the caller as exceptions); the Picture menu's command.
  void MakeDefaultPalette();
  void LoadPalette(const QString& path);
  void ApplyPalette();
  void OpenPaletteCommand();

  // The adjustment dialogs on this window's profile: brightness and contrast ("Data is empty" without
  // samples), depth zero, and the markers (the editor's place kept in `configuration`).
  void BrightnessContrastCommand();
  void NullDepthCommand();
  void EditMarkersCommand(TIniFile& configuration);

  // Drawing.
  void RenderProfile();
  void AppendColumn();
  void RescaleImage();
  void ShowVisiblePart();
  void UpdateScrollBars();
  void UpdateAxes();

  // The profile's null shift, survey window, speed, distance, markers, brightness or contrast changed: the
  // axes, their labels, the markers and the trace tool's curve are derived again and drawn.
  void ProfileChanged();

  // The main window's pointer tools (Trace Tool / Hand Tool buttons).
  void SetPointerTool(TPointerTool tool);
  TPointerTool PointerTool() const { return pointerTool_; }
  // Trace tool: the top-axis value of the trace whose curve is shown.
  std::int32_t SliceTrace() const { return sliceTrace_; }
  // Left-axis labels in nanoseconds (true) or samples.
  void SetTimeLabels(bool time);
  bool TimeLabels() const { return timeLabels_; }
  // The depth grid ("Show Grid").
  void SetDepthGridVisible(bool visible);
  bool DepthGridVisible() const;

  // Window state.
  // Markers along the top axis ("Show topo markers"); drawn by the axis-label code.
  bool ShowMarkers() const { return showMarkers_; }
  void SetShowMarkers(bool on);
  // The pop-up menu's "Top Axis" entries: enabled with the markers; distance only when traces are tied to it.
  void EnableMarkerMenu(bool on);
  TMarkerText MarkerTextMode() const { return markerText_; }
  void SetMarkerTextMode(TMarkerText mode);
  // "Delete Topo Marks": the next press on the chart deletes the marker under the mouse, shown red.
  void StartMarkerDeletion();
  bool DeleteMarkerMode() const { return deleteMarkerMode_; }
  QMenu* PopupMenu() const { return popupMenu_; }
  // Wheel pulses left before the next trace of acquisition by wheel; kept here, counted by the main window.
  int WheelCountdown() const { return wheelCountdown_; }
  void SetWheelCountdown(int value) { wheelCountdown_ = value; }
  bool ToolsModified() const { return chain_->ToolsModified(); }
  void SetToolsModified(bool value) { chain_->SetToolsModified(value); }
  bool MarkerRequested() const { return markerRequested_; }
  void RequestMarker() { markerRequested_ = true; }
  bool Dragging() const { return dragging_; }
  QPoint ScrollPosition() const;
  QSize PlotAreaSize() const;
  QScrollBar* HorizontalBar() const { return horBar_; }
  QScrollBar* VerticalBar() const { return vertBar_; }
  QCustomPlot* Chart() const;
  TRadargramChart* RadargramChart() const { return chart_; }
  QCPCurve* SliceSeries() const;
  // The picture inside the axes as last drawn.
  const QImage& Background() const { return background_; }

 signals:
  // The visible part was drawn again: zoom, brightness or contrast to show in the info window.
  void viewStateChanged();
  // The window closes holding samples: the path for the reopen list.
  void closingWithSamples(const QString& path);
  // The main window should refresh its controls (palette chosen).
  void commandsChanged();
  // The mouse moved over the chart: its position, empty texts outside the plotting area.
  void pointerReadOut(const dorvane::TPointerReadOut& readOut);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class TSaveResult { Saved, Refused, Failed };
  TSaveResult Save(const QString& path);
  bool CloseQuery();
  void LinkToolHost();
  // Moves the window's frame to the top of the room it lives in.
  void MoveToTop();
  bool SaveBeforeClose();
  void ApplyPaletteOfProfile();
  void ClearBackground();
  void CopyVisiblePart();
  void ScrollBarsChanged();
  void BeforeReplot();
  void SetChartCursor();
  void CreatePopupMenu();
  void RetranslateUi();
  TTopAxisSetup TopAxisSetup() const;
  TTraceSource TraceSource() const;
  bool ChartMouse(QEvent* event);
  void PickSlice(QPointF pixel);
  void PlotSlice();
  bool AreaToolActive() const;
  void TrackArea(QPointF pixel);
  void HideAreaOverlay();
  void ShowReadOut(QPointF pixel);
  void FollowHotMarker(QPointF pixel);
  void EndMarkerDeletion();
  QWidget* Frame();
  TPixelSize ClientSize() const;
  // The frame's size minus the window's.
  TPixelSize Chrome();
  QString FileNameOnly() const;
  void Tell(const QString& text);

  TViewHost* host_;
  std::unique_ptr<T2Dview> profile_;
  TProfileHost toolHost_;
  std::unique_ptr<TToolChain> chain_;
  QColor fillColor_;
  TRadargram radargram_;

  TRadargramChart* chart_ = nullptr;
  QScrollBar* horBar_ = nullptr;
  QScrollBar* vertBar_ = nullptr;
  QWidget* corner_ = nullptr;
  QImage background_;
  std::string shownPalName_;  // the palette file the radargram is drawn with

  bool imageShown_ = false;
  bool markerRequested_ = false;
  bool rendering_ = false;
  bool dragging_ = false;
  bool timeLabels_ = true;
  bool updatingBars_ = false;
  bool showMarkers_ = false;
  TMarkerText markerText_ = TMarkerText::Number;
  bool deleteMarkerMode_ = false;
  bool areaDragging_ = false;
  std::int32_t sliceTrace_ = 0;
  bool sliceShown_ = false;
  QMenu* popupMenu_ = nullptr;
  QMenu* topAxisMenu_ = nullptr;
  QMenu* editTopoMenu_ = nullptr;
  QAction* markersComments_ = nullptr;
  QAction* markersNumber_ = nullptr;
  QAction* markersDistance_ = nullptr;
  QAction* deleteTopoMarks_ = nullptr;
  int wheelCountdown_ = 0;
  int dragX_ = 0, dragY_ = 0;
  TPointerTool pointerTool_ = TPointerTool::Arrow;
};

}  // namespace dorvane
