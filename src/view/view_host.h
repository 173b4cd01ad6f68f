// TViewHost: what a profile window asks of the program around it. The main window supplies its own; the
// defaults suit a window on its own (tests, the demo): no acquisition, the MDI workspace or the screen as room.
#pragma once
#include <QSize>

class QWidget;

namespace dorvane {

class TViewHost {
 public:
  virtual ~TViewHost() = default;
  // Run or Run by Wheel is down: the window cannot close, the chain is not applied, nothing is mirrored.
  virtual bool AcquisitionRunning() const { return false; }
  // Room for profile windows: the main window's client area less its toolbars, progress and status bars.
  // Default: the viewport of the QMdiArea holding `window`, else the screen's available area.
  virtual QSize Workspace(const QWidget* window) const;
  // The odometer preference: horizontal shift (hundredths of a metre) added per marker placed while acquiring.
  virtual int OdometerStep() const { return 0; }
  // Progress of a long rendering (value 0 when done) on the main window's progress bar.
  virtual void ShowProgress(int value, int maximum) {}
  // Lets the user interface process pending events during long work.
  virtual void ProcessEvents();

  // The host used by windows that were given none.
  static TViewHost& Default();
};

}  // namespace dorvane
