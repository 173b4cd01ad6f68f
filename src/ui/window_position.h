// The Qt side of remembered window places: a window's place taken from and given to a widget, so every
// window reads and writes its section of the configuration file the same way.
#pragma once
#include "base/window_placement.h"

class QWidget;

namespace dorvane {

// The window's place now; a maximised window reports its normal rectangle.
TWindowPlacement CaptureWindowPlacement(const QWidget& window);
// Moves and sizes the window (size only when the keys say so); the state is applied by the caller, which
// knows when the window is shown.
void ApplyWindowPlacement(QWidget& window, const TWindowPlacement& placement, TPlacementKeys keys);

// Reads the section and places the window; returns what was read.
TWindowPlacement RestoreWindowPosition(QWidget& window, const TIniFile& ini, const std::string& section,
                                       const TWindowPlacement& defaults, TPlacementKeys keys);
// Moves the window as little as needed for all of it to lie on its screen.
void KeepOnScreen(QWidget& window);
// Writes the window's place into the section.
void StoreWindowPosition(const QWidget& window, TIniFile& ini, const std::string& section, TPlacementKeys keys);

}  // namespace dorvane
