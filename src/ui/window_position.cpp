/*
 * Converts between a QWidget's geometry and the TWindowPlacement records kept in an INI file. It
 * also moves a window back inside the available area of the screen under its centre.
 */
#include "ui/window_position.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace dorvane {

TWindowPlacement CaptureWindowPlacement(const QWidget& window) {
  const bool maximized = window.isMaximized();
  const bool minimized = window.isMinimized();
  // A maximized or minimized window's current geometry is not its normal one, so the geometry it
  // returns to is stored instead.
  const QRect normal = (maximized || minimized) ? window.normalGeometry() : QRect(window.pos(), window.size());
  TWindowPlacement placement;
  placement.left = normal.x();
  placement.top = normal.y();
  placement.width = normal.width();
  placement.height = normal.height();
  placement.state = maximized ? TWindowState::Maximized : minimized ? TWindowState::Minimized : TWindowState::Normal;
  placement.visible = window.isVisible();
  return placement;
}

void ApplyWindowPlacement(QWidget& window, const TWindowPlacement& placement, TPlacementKeys keys) {
  window.move(placement.left, placement.top);
  // Only the position is applied unless keys ask for the size; state and visibility are not
  // applied here.
  if (keys.size) window.resize(placement.width, placement.height);
}

TWindowPlacement RestoreWindowPosition(QWidget& window, const TIniFile& ini, const std::string& section,
                                       const TWindowPlacement& defaults, TPlacementKeys keys) {
  const auto placement = ReadWindowPlacement(ini, section, defaults, keys);
  ApplyWindowPlacement(window, placement, keys);
  return placement;
}

void StoreWindowPosition(const QWidget& window, TIniFile& ini, const std::string& section, TPlacementKeys keys) {
  WriteWindowPlacement(ini, section, CaptureWindowPlacement(window), keys);
}

void KeepOnScreen(QWidget& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.geometry().center());
  // A centre off every screen falls back to the primary one; with no screen at all nothing moves.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  // The frame includes the title bar. With an area of 0..1919 and a frame 300 wide at left 1800,
  // left becomes 1620. A frame wider than the area is pinned to the area's left edge by the max.
  const int left = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int top = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  // The offset is added to pos(), because the frame and client origins differ by the window
  // decoration.
  window.move(window.pos() + QPoint(left - frame.left(), top - frame.top()));
}

}  // namespace dorvane
