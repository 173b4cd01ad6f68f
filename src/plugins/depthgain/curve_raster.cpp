/*
 * Turns the curve's control points into one x per row and maps columns to gains. ControlPolygon
 * adds two tangent controls around each inner point and one beside each end. FlattenBezier samples
 * each cubic segment into whole-pixel points, and RowCrossings steps LinePixels along that
 * polyline to record a column for every row it crosses.
 */
#include "plugins/depthgain/curve_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/rounding.h"

namespace dorvane::depthgain {

namespace {

std::int32_t Round(long double value) { return static_cast<std::int32_t>(RoundHalfEven(value)); }

// A control point a quarter of the vertical way from `point` towards `neighbour`, on the tangent of slope
// dX / dY (vertical when dY is 0).
TDot TangentControl(TDot point, TDot neighbour, long double dX, long double dY) {
  const std::int32_t y = Round(point.y + (neighbour.y - point.y) / 4.0L);
  // For point (10, 40), neighbour y 0 and slope 20 / 80: y = 40 - 10 = 30 and x = -10 * 0.25 + 10
  // = 7.5, which rounds half-even to 8.
  const std::int32_t x = dY == 0.0L ? point.x : Round((y - point.y) * (dX / dY) + point.x);
  return {x, y};
}

long double Distance(TDot a, TDot b) { return std::hypot(static_cast<long double>(b.x - a.x), b.y - a.y); }

TDot BezierPoint(const TDot* c, long double t) {
  const long double u = 1.0L - t;
  const long double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
  return {Round(w0 * c[0].x + w1 * c[1].x + w2 * c[2].x + w3 * c[3].x),
          Round(w0 * c[0].y + w1 * c[1].y + w2 * c[2].y + w3 * c[3].y)};
}

}  // namespace

std::vector<TDot> ControlPolygon(const std::vector<TDot>& points) {
  const std::size_t n = points.size();
  if (n < 2) return points;
  std::vector<TDot> polygon;
  polygon.reserve(3 * n - 2);
  polygon.push_back(points[0]);
  const TDot& p0 = points[0];
  const TDot& p1 = points[1];
  // End controls lie a quarter of the way along the straight line to the neighbouring point.
  polygon.push_back({Round((3.0L * p0.x + p1.x) / 4.0L), Round(p0.y + (p1.y - p0.y) / 4.0L)});
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const TDot& before = points[i - 1];
    const TDot& point = points[i];
    const TDot& after = points[i + 1];
    // Both controls of an inner point share the slope of the chord from its previous point to its
    // next one, so the curve passes through it without a kink.
    const long double dX = after.x - before.x;
    const long double dY = after.y - before.y;
    polygon.push_back(TangentControl(point, before, dX, dY));
    polygon.push_back(point);
    polygon.push_back(TangentControl(point, after, dX, dY));
  }
  const TDot& last = points[n - 1];
  const TDot& beforeLast = points[n - 2];
  polygon.push_back({Round((3.0L * last.x + beforeLast.x) / 4.0L), Round(last.y - (last.y - beforeLast.y) / 4.0L)});
  polygon.push_back(last);
  return polygon;
}

std::vector<TDot> FlattenBezier(const std::vector<TDot>& polygon) {
  if (polygon.size() < 4) return polygon;
  const std::size_t segments = (polygon.size() - 1) / 3;
  // Each segment gets an equal share of the point limit: 3 segments get 333 pieces each, for at
  // most 1 + 999 points.
  const std::size_t budget = std::max<std::size_t>(1, (kMaxPathPoints - 1) / segments);
  std::vector<TDot> path;
  path.reserve(segments * budget + 1);
  path.push_back(polygon[0]);
  for (std::size_t s = 0; s < segments; ++s) {
    const TDot* c = &polygon[3 * s];
    // About one piece per three pixels of the control polygon is finer than a pixel of deviation.
    const long double length = Distance(c[0], c[1]) + Distance(c[1], c[2]) + Distance(c[2], c[3]);
    const std::size_t pieces = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(length / 3.0L)), 1, budget);
    for (std::size_t k = 1; k <= pieces; ++k) {
      // The last piece ends exactly on the segment's end point rather than on a rounded Bezier
      // value; repeated pixels are dropped below.
      const TDot next = k == pieces ? c[3] : BezierPoint(c, static_cast<long double>(k) / pieces);
      if (!(next == path.back())) path.push_back(next);
    }
  }
  return path;
}

std::vector<TDot> LinePixels(TDot from, TDot to) {
  const std::int32_t dx = to.x - from.x;
  const std::int32_t dy = to.y - from.y;
  // One pixel per step along the longer axis: (0, 0) to (3, 1) gives (0, 0), (1, 0), (2, 1), and
  // equal ends give none.
  const std::int32_t steps = std::max(std::abs(dx), std::abs(dy));
  std::vector<TDot> pixels;
  pixels.reserve(steps);
  for (std::int32_t i = 0; i < steps; ++i)
    pixels.push_back({from.x + Round(static_cast<long double>(i) * dx / steps),
                      from.y + Round(static_cast<long double>(i) * dy / steps)});
  return pixels;
}

std::vector<std::int32_t> RowCrossings(const std::vector<TDot>& path, int rows, int width, int defaultX) {
  std::vector<std::int32_t> rowX(std::max(rows, 0), defaultX);
  std::int32_t previousY = -1;
  bool first = true;
  for (std::size_t k = 0; k + 1 < path.size(); ++k) {
    for (const TDot& pixel : LinePixels(path[k], path[k + 1])) {
      // Within a run of pixels in one row, only the first is written.
      if (first || pixel.y != previousY) {
        if (pixel.y >= 0 && pixel.y < rows) rowX[pixel.y] = std::clamp(pixel.x, 0, std::max(width - 1, 0));
        previousY = pixel.y;
        first = false;
      }
    }
  }
  return rowX;
}

// The middle column has gain 1, and every 20 columns to the right double it: width 160 and x 100
// give 2^1 = 2.
long double GainOfColumn(int x, int width) { return std::exp2((x - width / 2.0L) / 20.0L); }

}  // namespace dorvane::depthgain
