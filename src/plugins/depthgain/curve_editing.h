// What the mouse does to the Depthgain curve: finding the point under the pointer, adding, deleting and
// dragging points, keeping the curve ordered by depth and inside its area.
#pragma once
#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {

inline constexpr int kHitDistance = 6;

// Index of the first point within 6 pixels in x and in y, or -1.
int PointAt(const TListOfDots& curve, int x, int y);
// Adds (x, y) unless a point already lies in that row.
void AddPointAt(TListOfDots& curve, int x, int y);
// The first and the last point stay; returns whether point `index` was removed.
bool DeletePointAt(TListOfDots& curve, int index);
// The ends keep their depth; an inner point moves in depth only strictly between its neighbours; x changes
// only inside 0 ... width.
void DragPoint(TListOfDots& curve, int index, int x, int y);

}  // namespace dorvane::depthgain
