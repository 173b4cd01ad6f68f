/*
 * Geometry helpers for the main window's document area. They share no state and work only from
 * their arguments; RightOf gives a rectangle's last column, one short of left + width.
 */
#include "view/render/workspace_layout.h"

#include <algorithm>

namespace dorvane {
namespace {

constexpr int kCascadeStep = 24;
constexpr int kCascadeSpan = 240;

int RightOf(const TPixelRect& rect) { return rect.left + rect.width - 1; }

bool Overlap(const TPixelRect& a, const TPixelRect& b) {
  const bool empty = a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0;
  return !empty && a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace

// Steps of 24 wrap every 240 pixels: window 1 gets 0, window 3 gets 48, window 11 gets 0 again.
int CascadeOffset(int windowCount) { return kCascadeStep * (windowCount - 1) % kCascadeSpan; }

std::vector<TPixelRect> TiledFrames(TPixelSize area, int count, bool sideBySide) {
  std::vector<TPixelRect> frames;
  if (count < 1) return frames;
  for (int i = 0; i < count; ++i) {
    if (sideBySide) {
      // Integer division leaves the remainder unused: a width of 1000 shared by 3 gives three
      // frames 333 wide.
      const int width = area.width / count;
      frames.push_back({i * width, 0, width, area.height});
    } else {
      const int height = area.height / count;
      frames.push_back({0, i * height, area.width, height});
    }
  }
  return frames;
}

int UncoveredWidth(int areaLeft, int width, const std::vector<int>& coveredLefts) {
  for (const int left : coveredLefts)
    if (left > areaLeft) width = std::min(width, left - areaLeft);
  return width;
}

TPixelRect ToolsWindowFrame(const TPixelRect& frame, const std::optional<TPixelSize>& info, int toolsWidth) {
  const int infoHeight = info ? info->height : 0;
  // Starts one pixel right of the frame's last column; with no info window it starts at the
  // frame's top and runs its full height.
  return {RightOf(frame) + 1, frame.top + infoHeight, info ? info->width : toolsWidth, frame.height - infoHeight};
}

int CoveredRightEnd(const TPixelRect& bar, const std::vector<TPixelRect>& sides) {
  int covered = 0;
  for (const TPixelRect& side : sides)
    if (Overlap(side, bar)) covered = std::max(covered, RightOf(bar) - side.left + 1);
  return covered;
}

}  // namespace dorvane
