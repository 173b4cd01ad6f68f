// TInfoForm: the small "Info" tool window beside the main window. It shows the active profile window's
// brightness, contrast and zoom, sets its zoom from a zoom box, and follows the mouse over a radargram with
// the position in traces, metres and nanoseconds.
#pragma once
#include <QPointer>
#include <QWidget>

#include "base/window_placement.h"
#include "view/render/read_outs.h"

class QComboBox;
class QGroupBox;
class QLabel;

namespace dorvane {

class TIniFile;
class TView2DForm;

class TInfoForm final : public QWidget {
  Q_OBJECT

 public:
  explicit TInfoForm(QWidget* parent = nullptr);
  ~TInfoForm() override;

  // The window whose state is shown and whose zoom the box sets; nullptr when no profile window is active.
  void SetView(TView2DForm* view);
  TView2DForm* View() const { return view_; }
  // Brightness, contrast and zoom of the window (the texts of no window without one).
  void ShowViewState();
  // The mouse position over a radargram; empty texts clear it.
  void ShowReadOut(const TPointerReadOut& readOut);

  // The zoom box: an item chosen from its list (fits or a percentage), or the typed percentage applied
  // (Enter in the window, a click on it). A typed text that is no positive whole number is refused with a
  // message and changes nothing.
  void ChooseZoomItem(int index);
  void ApplyTypedZoom();

  // "InfoPosition": left, top (defaults: right of the main window, level with its top) and "Visible".
  TWindowPlacement LoadPlacement(const TIniFile& ini, const TWindowPlacement& mainWindow);
  void SavePlacement(TIniFile& ini, bool visible) const;

  QString BrightnessText() const;
  QString ContrastText() const;
  QString ZoomText() const;
  QComboBox* ZoomBox() const { return zoomBox_; }
  // The position texts: x in metres, x in traces, y in metres, y in nanoseconds.
  QStringList PositionTexts() const;

 signals:
  // Closed with its own close box.
  void closed();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void RetranslateUi();
  void ApplyZoomPercent(int percent);

  QPointer<TView2DForm> view_;
  QLabel *brightnessCaption_, *contrastCaption_, *zoomCaption_;
  QLabel *brightness_, *contrast_, *zoom_;
  QComboBox* zoomBox_;
  QGroupBox* position_;
  QLabel *xMetres_, *xTraces_, *yMetres_, *yNanoseconds_;
  QLabel *xMetresUnit_, *xTracesUnit_, *yMetresUnit_, *yNanosecondsUnit_;
};

}  // namespace dorvane
