// What the main window needs of a profile window, and what a profile window may ask of the main window.
// The main window knows profile windows only through these two interfaces and a factory.
#pragma once
#include <QCursor>
#include <QString>
#include <QWidget>
#include <functional>

#include "profile/profile_container.h"

namespace dorvane {

class TProfileWindowHost {
 public:
  virtual ~TProfileWindowHost() = default;
  // A profile that held samples is being closed.
  virtual void AddToHistory(const QString& path) = 0;
  // The main window's save dialog ("Save Zarn File"); empty when cancelled.
  virtual QString ChooseSaveFile(const QString& suggestedPath) = 0;
  // Something shown in the status bar or the command states changed.
  virtual void UpdateCommands() = 0;
};

class TProfileWindow {
 public:
  virtual ~TProfileWindow() = default;
  virtual QWidget* Widget() = 0;
  virtual T2Dview& Profile() = 0;

  // Throws TFileError (or another std::exception) when the file cannot be read.
  virtual void OpenProfile(const QString& path) = 0;
  // Returns whether the profile was written (a later-version question may refuse).
  virtual bool SaveProfile(const QString& path) = 0;
  virtual void SaveToolList(const QString& path) = 0;
  virtual void UpdateAxes() = 0;

  virtual void ZoomStep(bool zoomIn) = 0;
  virtual void FitWindow(bool toHeight) = 0;
  virtual bool Proportional() const = 0;
  virtual void SetProportional(bool on) = 0;
  virtual bool DepthGridVisible() const = 0;
  virtual void SetDepthGridVisible(bool on) = 0;
  virtual bool MarkersVisible() const = 0;
  virtual void SetMarkersVisible(bool on) = 0;
  virtual void SetRestingCursor(const QCursor& cursor) = 0;
  virtual void EnableMarkerMenu(bool on) = 0;
  virtual void SetWheelCountdown(int pulses) = 0;
};

// Creates a profile window as a child of parent; the window is a QWidget that also is a TProfileWindow.
using TProfileWindowFactory = std::function<TProfileWindow*(QWidget* parent, TProfileWindowHost& host)>;

// The profile window behind a widget of the main window's document area, or nullptr.
inline TProfileWindow* AsProfileWindow(QWidget* widget) { return dynamic_cast<TProfileWindow*>(widget); }

}  // namespace dorvane
