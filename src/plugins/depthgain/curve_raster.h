// From control points to one x per row: the Bezier control polygon through the points, its flattening into
// straight segments, and the line stepping that gives each row the x of the first curve pixel in it.
#pragma once
#include <cstdint>
#include <vector>

#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {

inline constexpr int kMaxPathPoints = 1000;

// P0, C0+, C1-, P1, C1+, ..., Cn-1-, Pn-1 (3n - 2 points) for points sorted by y; fewer than two points
// are returned as they are.
std::vector<TDot> ControlPolygon(const std::vector<TDot>& points);
// The cubic segments of the polygon as a polyline of whole pixels, at most kMaxPathPoints points.
std::vector<TDot> FlattenBezier(const std::vector<TDot>& polygon);
// The pixels of the line from `from` towards `to`, the end pixel excluded.
std::vector<TDot> LinePixels(TDot from, TDot to);
// x of the first pixel of the polyline in each row 0 ... rows - 1, clamped to 0 ... width - 1; rows the
// polyline never reaches keep `defaultX`.
std::vector<std::int32_t> RowCrossings(const std::vector<TDot>& path, int rows, int width, int defaultX);
long double GainOfColumn(int x, int width);

}  // namespace dorvane::depthgain
