/*
 * Converts mouse pixels on the gain chart into positions and gain codes and back, and applies
 * mouse edits to the knot list that CommitGainCurve later sorts and stores. Positions 0..1023 run
 * from the rectangle's left edge to its right edge, and codes 100..1023 from its bottom edge to
 * its top edge. Dragging one knot keeps it inside its neighbours and inside the code range. Moving
 * the whole curve shifts every knot by the same amount, which is held back so that all knots stay
 * in bounds. KnotAtPixel goes from pixels back to a knot for hit-testing.
 */
#include "acquisition/link/knot_editing.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"

namespace dorvane {
namespace {

// With the default rectangle, 1023 pixels wide, one pixel is one position.
double PixelsPerPosition(const TPlotRect& rect) { return (rect.right - rect.left) / kLastPosition; }
double PixelsPerCode(const TPlotRect& rect) { return (rect.bottom - rect.top) / (kHighestGain - kLowestGain); }

double PixelX(const TPlotRect& rect, double position) { return rect.left + position * PixelsPerPosition(rect); }
// Pixel y grows downward, so code 100 sits on the bottom edge and code 1023 on the top edge.
double PixelY(const TPlotRect& rect, double code) { return rect.bottom - (code - kLowestGain) * PixelsPerCode(rect); }

// Shift that keeps values + delta inside low..high, and whether the shift was free.
std::pair<double, bool> BoundedShift(double smallest, double largest, double delta, double low, double high) {
  // With smallest 10, delta -20 and low 0, the shift becomes -10 and counts as stopped; the low
  // bound is checked first, so it wins when both bounds would be crossed.
  if (smallest + delta < low) return {low - smallest, false};
  if (largest + delta > high) return {high - largest, false};
  return {delta, true};
}

}  // namespace

int PositionAtPixel(const TPlotRect& rect, double x) {
  // Inverse of PixelX, rounded to the nearest whole position.
  return static_cast<int>(RoundHalfEven((x - rect.left) * kLastPosition / (rect.right - rect.left)));
}

int GainAtPixel(const TPlotRect& rect, double y) {
  return static_cast<int>(
      RoundHalfEven((rect.bottom - y) * (kHighestGain - kLowestGain) / (rect.bottom - rect.top) + kLowestGain));
}

bool AddKnotAt(std::vector<TCurvePoint>& knots, const TPlotRect& rect, double x, double y) {
  if (!rect.Contains(x, y)) return false;
  // The knot is appended unsorted, and the commit puts it into order.
  knots.push_back({double(PositionAtPixel(rect, x)), double(GainAtPixel(rect, y))});
  return true;
}

bool DeleteInnerKnot(std::vector<TCurvePoint>& knots, int index) {
  // Keeping both end knots leaves the curve's span unchanged; a list of fewer than three knots is
  // never changed.
  if (index <= 0 || index >= static_cast<int>(knots.size()) - 1) return false;
  knots.erase(knots.begin() + index);
  return true;
}

void DragKnot(std::vector<TCurvePoint>& knots, int index, const TPlotRect& rect, double x, double y) {
  const int last = static_cast<int>(knots.size()) - 1;
  if (index < 0 || index > last) return;
  double newX = PositionAtPixel(rect, x);
  // With the left neighbour at 100 and the mouse at 103, which is within kKnotSpacing, the knot
  // lands at 101.
  if (index > 0 && newX < knots[index - 1].x + kKnotSpacing) newX = knots[index - 1].x + 1;
  if (index == 0 && newX < 0) newX = 0;
  if (index == last) {
    // Only the last knot is held to the top position; an inner knot is held by its right neighbour
    // instead.
    if (newX > kLastPosition) newX = kLastPosition;
  } else if (newX > knots[index + 1].x - kKnotSpacing) {
    newX = knots[index + 1].x - 1;
  }
  knots[index] = {newX, double(std::clamp(GainAtPixel(rect, y), kLowestGain, kHighestGain))};
}

TCurveMove MoveCurve(std::vector<TCurvePoint>& knots, const TPlotRect& rect, double dxPixels, double dyPixels) {
  if (knots.empty()) return {};
  const auto [minX, maxX] = std::minmax_element(knots.begin(), knots.end(),
                                                [](const TCurvePoint& a, const TCurvePoint& b) { return a.x < b.x; });
  const auto [minY, maxY] = std::minmax_element(knots.begin(), knots.end(),
                                                [](const TCurvePoint& a, const TCurvePoint& b) { return a.y < b.y; });
  const auto [dx, freeX] =
      BoundedShift(minX->x, maxX->x, dxPixels / PixelsPerPosition(rect), 0, kLastPosition);
  const auto [dy, freeY] =
      BoundedShift(minY->y, maxY->y, -dyPixels / PixelsPerCode(rect), kLowestGain, kHighestGain);
  // All knots shift by the same dx and dy, so the curve keeps its shape and only its place
  // changes.
  for (TCurvePoint& knot : knots) {
    knot.x += dx;
    knot.y += dy;
  }
  return {freeX, freeY};
}

std::optional<int> KnotAtPixel(const std::vector<TCurvePoint>& knots, const TPlotRect& rect, double x, double y,
                               double radius) {
  std::optional<int> nearest;
  double best = radius * radius;
  for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
    const double dx = PixelX(rect, knots[i].x) - x;
    const double dy = PixelY(rect, knots[i].y) - y;
    // Using <= lets a later knot at the same distance replace an earlier one; when no knot lies
    // within radius, the result stays empty.
    if (dx * dx + dy * dy <= best) {
      best = dx * dx + dy * dy;
      nearest = i;
    }
  }
  return nearest;
}

}  // namespace dorvane
