// Where a window sits, as remembered in a section of the configuration file. One reader and one writer
// for every window, so all follow the same rules: missing keys take the window's defaults, the rectangle
// of a maximised window is not written, "WindowState" is always written when the window keeps one.
#pragma once
#include <string>

#include "base/ini_file.h"

namespace dorvane {

enum class TWindowState { Normal = 0, Minimized = 1, Maximized = 2 };

struct TWindowPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  TWindowState state = TWindowState::Normal;
  bool visible = true;
};

// Which keys a window keeps besides "left" and "top".
struct TPlacementKeys {
  bool size = true;
  bool state = false;
  bool visible = false;
};

// The sections of the configuration file where the program's windows keep their places, with their keys.
struct TWindowSection {
  const char* name;
  TPlacementKeys keys;
};
inline constexpr TWindowSection kMainWindowSection{"Position", {.size = true, .state = true}};
inline constexpr TWindowSection kSettingsWindowSection{"Settingspos", {.size = true, .state = true}};
inline constexpr TWindowSection kInfoWindowSection{"InfoPosition", {.size = false, .visible = true}};
inline constexpr TWindowSection kToolsWindowSection{"ToolsPosition", {.size = true, .visible = true}};
inline constexpr TWindowSection kMarkerEditorSection{"Topopos", {.size = true}};

// Defaults of the side windows: the info window at the main window's right edge, level with its top; the
// tools window below it, as wide as it, down to the main window's bottom.
TWindowPlacement InfoWindowDefaults(const TWindowPlacement& main);
TWindowPlacement ToolsWindowDefaults(const TWindowPlacement& main, int infoWidth, int infoHeight);
// The acquisition settings window and the marker editor start at (20, 20), 550 × 440.
TWindowPlacement DialogWindowDefaults();

TWindowState WindowStateFromInteger(int value);

// Reads "left", "top" and, as the keys say, "width", "height", "WindowState", "Visible".
TWindowPlacement ReadWindowPlacement(const TIniFile& ini, const std::string& section, const TWindowPlacement& defaults,
                                     TPlacementKeys keys);
// Writes the rectangle (skipped for a maximised window that keeps its state), then "WindowState", then
// "Visible". Throws TIniWriteError at the first refused write, so the remaining keys are skipped.
void WriteWindowPlacement(TIniFile& ini, const std::string& section, const TWindowPlacement& placement,
                          TPlacementKeys keys);

}  // namespace dorvane
