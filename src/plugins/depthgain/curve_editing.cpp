/*
 * Applies the dialog's mouse edits to a TListOfDots, refusing those that would remove an end point
 * or reorder points in y.
 */
#include "plugins/depthgain/curve_editing.h"

#include <cstdlib>

namespace dorvane::depthgain {

int PointAt(const TListOfDots& curve, int x, int y) {
  const auto& points = curve.Points();
  for (int i = 0; i < curve.Count(); ++i)
    if (std::abs(x - points[i].x) <= kHitDistance && std::abs(y - points[i].y) <= kHitDistance) return i;
  return -1;
}

void AddPointAt(TListOfDots& curve, int x, int y) { curve.SetPoint(curve.Count(), {x, y}); }

bool DeletePointAt(TListOfDots& curve, int index) {
  // With only two points both are ends, and nothing is deleted.
  if (index <= 0 || index >= curve.Count() - 1) return false;
  curve.DeletePoint(index);
  return true;
}

void DragPoint(TListOfDots& curve, int index, int x, int y) {
  if (index < 0 || index >= curve.Count()) return;
  const auto& points = curve.Points();
  TDot point = points[index];
  const bool end = index == 0 || index == curve.Count() - 1;
  if (!end && y > points[index - 1].y && y < points[index + 1].y) point.y = y;
  if (x >= 0 && x <= curve.Width()) point.x = x;
  curve.SetPoint(index, point);
}

}  // namespace dorvane::depthgain
