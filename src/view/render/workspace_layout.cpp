#include "view/render/workspace_layout.h"

#include <algorithm>

namespace dorvane {
namespace {

constexpr int kCascadeStep = 24;
constexpr int kCascadeSpan = 240;

}  // namespace

int CascadeOffset(int windowCount) { return kCascadeStep * (windowCount - 1) % kCascadeSpan; }

std::vector<TPixelRect> TiledFrames(TPixelSize area, int count, bool sideBySide) {
  std::vector<TPixelRect> frames;
  if (count < 1) return frames;
  for (int i = 0; i < count; ++i) {
    if (sideBySide) {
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

}  // namespace dorvane
