// Editing the gain curve's knots with the mouse: pixels to positions and codes, adding, deleting, dragging
// one knot (which keeps its neighbours' order) and moving the whole curve inside its bounds.
#pragma once
#include <optional>
#include <vector>

#include "acquisition/link/gain_curve.h"

namespace dorvane {

inline constexpr int kLastPosition = 1023;
inline constexpr int kLowestGain = 100;
inline constexpr int kHighestGain = 1023;
// A dragged knot that comes closer than this to a neighbour lands right next to it.
inline constexpr int kKnotSpacing = 5;

// The plotting rectangle of the gain chart in pixels: positions 0..1023 from left to right, gain codes
// 100..1023 from bottom to top.
struct TPlotRect {
  double left = 0;
  double top = 0;
  double right = 1023;
  double bottom = 923;
  bool Contains(double x, double y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

int PositionAtPixel(const TPlotRect& rect, double x);
int GainAtPixel(const TPlotRect& rect, double y);

// Appends a knot at the pixel when it lies inside the rectangle; the caller commits.
bool AddKnotAt(std::vector<TCurvePoint>& knots, const TPlotRect& rect, double x, double y);
// Deletes knot `index` unless it is the first or the last.
bool DeleteInnerKnot(std::vector<TCurvePoint>& knots, int index);
// Puts knot `index` where the mouse is, clamped to the codes and kept between its neighbours.
void DragKnot(std::vector<TCurvePoint>& knots, int index, const TPlotRect& rect, double x, double y);

// Shifts all knots by the mouse movement. The result tells whether each axis moved freely (then the new
// mouse coordinate becomes the last one) or was stopped at a bound.
struct TCurveMove {
  bool freeX = false;
  bool freeY = false;
};
TCurveMove MoveCurve(std::vector<TCurvePoint>& knots, const TPlotRect& rect, double dxPixels, double dyPixels);

// The knot whose marker covers the pixel (within `radius` pixels), the nearest if several.
std::optional<int> KnotAtPixel(const std::vector<TCurvePoint>& knots, const TPlotRect& rect, double x, double y,
                               double radius);

}  // namespace dorvane
