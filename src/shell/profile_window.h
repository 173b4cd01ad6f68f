// What the main window needs of a profile window, and what a profile window may ask of the main window.
// The main window knows profile windows only through these two interfaces and a factory.
#pragma once
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "profile/profile_container.h"
#include "ui/picture_export.h"
#include "view/view2d_form.h"
#include "view/view_host.h"

class QPrinter;

namespace dorvane {

class TProfileWindowHost : public TViewHost {
 public:
  // A profile that held samples is being closed.
  virtual void AddToHistory(const QString& path) = 0;
  // Something shown in the status bar or the command states changed.
  virtual void UpdateCommands() = 0;
};

class TProfileWindow {
 public:
  virtual ~TProfileWindow() = default;
  virtual QWidget* Widget() = 0;
  virtual T2Dview& Profile() = 0;

  // Nothing when the file could not be read; the window has shown why, and of a rejected header too.
  virtual std::optional<TLoadResult> OpenProfile(const QString& path) = 0;
  // False when refused (later-version question) or failed; failures are shown by the window.
  virtual bool SaveProfile(const QString& path) = 0;
  virtual bool SaveToolList(const QString& path) = 0;
  virtual void LoadToolList(const QString& path) = 0;
  virtual TToolChain& Tools() = 0;
  virtual void UpdateAxes() = 0;

  virtual void ZoomStep(bool zoomIn) = 0;
  virtual void FitWindow(bool toHeight) = 0;
  // Picture > Open Palette: asks for a palette file and shows the profile with it.
  virtual void OpenPalette() = 0;
  // Picture > Brightness/Contrast, "Adjustment of null Depth" and "Edit markers data" on this profile.
  virtual void AdjustBrightnessContrast() = 0;
  virtual void AdjustNullDepth() = 0;
  virtual void EditMarkers(TIniFile& configuration) = 0;
  virtual bool Proportional() const = 0;
  virtual void SetProportional(bool on) = 0;
  virtual bool DepthGridVisible() const = 0;
  virtual void SetDepthGridVisible(bool on) = 0;
  virtual bool MarkersVisible() const = 0;
  virtual void SetMarkersVisible(bool on) = 0;
  virtual void SetPointerTool(TPointerTool tool) = 0;
  virtual void EnableMarkerMenu(bool on) = 0;
  virtual void SetWheelCountdown(int pulses) = 0;
  // File > Export: asks for the file and writes the chart or the text table; failures are shown.
  virtual void ExportPicture(TPictureFormat format) = 0;
  virtual void ExportDat() = 0;
  // Prints the profile's page; false when it failed (shown to the user).
  virtual bool Print(QPrinter& printer) = 0;
};

// Creates a profile window as a child of parent; the window is a QWidget that also is a TProfileWindow.
using TProfileWindowFactory = std::function<TProfileWindow*(QWidget* parent, TProfileWindowHost& host)>;

// The profile window behind a widget of the main window's document area, or nullptr.
inline TProfileWindow* AsProfileWindow(QWidget* widget) { return dynamic_cast<TProfileWindow*>(widget); }

}  // namespace dorvane
