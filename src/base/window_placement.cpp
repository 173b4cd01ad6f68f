/*
 * Computes the default places of the windows and moves placements to and from a configuration
 * section. The defaults come from the main window's rectangle. ReadWindowPlacement starts from the
 * defaults and overrides only the keys the window keeps. WriteWindowPlacement writes the same
 * keys, but leaves out the rectangle of a maximised window, so the rectangle already in the file
 * stays.
 */
#include "base/window_placement.h"

namespace dorvane {

TWindowPlacement InfoWindowDefaults(const TWindowPlacement& main) {
  TWindowPlacement placement;
  // Only the position is derived; width and height stay 0.
  placement.left = main.left + main.width;
  placement.top = main.top;
  return placement;
}

TWindowPlacement ToolsWindowDefaults(const TWindowPlacement& main, int infoWidth, int infoHeight) {
  // Main window at (100, 50), 800 × 600, with an info window 300 × 200: the tools window goes to
  // (900, 250), 300 × 400.
  return {main.left + main.width, main.top + infoHeight, infoWidth, main.height - infoHeight, TWindowState::Normal, true};
}

TWindowPlacement DialogWindowDefaults() { return {20, 20, 550, 440, TWindowState::Normal, true}; }

TWindowState WindowStateFromInteger(int value) {
  switch (value) {
    case 1: return TWindowState::Minimized;
    case 2: return TWindowState::Maximized;
    // Any unknown stored value reads as Normal, as 0 does.
    default: return TWindowState::Normal;
  }
}

TWindowPlacement ReadWindowPlacement(const TIniFile& ini, const std::string& section, const TWindowPlacement& defaults,
                                     TPlacementKeys keys) {
  TWindowPlacement placement = defaults;
  placement.left = ini.ReadInteger(section, "left", defaults.left);
  placement.top = ini.ReadInteger(section, "top", defaults.top);
  if (keys.size) {
    placement.width = ini.ReadInteger(section, "width", defaults.width);
    placement.height = ini.ReadInteger(section, "height", defaults.height);
  }
  if (keys.state) {
    placement.state = WindowStateFromInteger(ini.ReadInteger(section, "WindowState", static_cast<int>(defaults.state)));
  }
  if (keys.visible) placement.visible = ini.ReadBool(section, "Visible", defaults.visible);
  return placement;
}

void WriteWindowPlacement(TIniFile& ini, const std::string& section, const TWindowPlacement& placement,
                          TPlacementKeys keys) {
  // Without state keys the rectangle is always written, even for a maximised placement.
  const bool keepRectangle = !(keys.state && placement.state == TWindowState::Maximized);
  if (keepRectangle) {
    ini.WriteInteger(section, "left", placement.left);
    ini.WriteInteger(section, "top", placement.top);
    if (keys.size) {
      ini.WriteInteger(section, "width", placement.width);
      ini.WriteInteger(section, "height", placement.height);
    }
  }
  if (keys.state) ini.WriteInteger(section, "WindowState", static_cast<int>(placement.state));
  if (keys.visible) ini.WriteBool(section, "Visible", placement.visible);
}

}  // namespace dorvane
