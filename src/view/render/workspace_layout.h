// The arithmetic of the main window's document area: where a new profile window opens, the frames of tiled
// windows, how much of the area's width a side window lying over its right end leaves free, and the places of
// the side windows beside the main window.
#pragma once
#include <optional>
#include <vector>

#include "view/render/window_fit.h"

namespace dorvane {

// The offset of the n-th open window (counting from 1): each one a step down and right of the one before,
// starting over at the corner after ten.
int CascadeOffset(int windowCount);

// Frames of `count` windows side by side (`sideBySide`) or one above the other, sharing `area` equally.
std::vector<TPixelRect> TiledFrames(TPixelSize area, int count, bool sideBySide);

// The width of an area starting at `areaLeft` that windows covering it from `coveredLefts` onwards leave free;
// a cover starting at or before the area's left edge is ignored.
int UncoveredWidth(int areaLeft, int width, const std::vector<int>& coveredLefts);

// The tools window's frame right of the main window's `frame`, under the info window and as wide as it (without
// one: at the top, keeping `toolsWidth`), down to the main window's bottom.
TPixelRect ToolsWindowFrame(const TPixelRect& frame, const std::optional<TPixelSize>& info, int toolsWidth);

// How far the side windows' frames reach into a toolbar's right end: 0 when none overlaps it.
int CoveredRightEnd(const TPixelRect& bar, const std::vector<TPixelRect>& sides);

}  // namespace dorvane
