/*
 * Cuts a polyline to an axis-aligned rectangle. Each segment is clipped on its own, and clipped
 * segments are chained into one piece for as long as each starts exactly where the previous one
 * ended. A segment that misses the rectangle, or one that starts at a new point, closes the
 * current piece.
 */
#include "view/render/polyline_clip.h"

#include <optional>
#include <utility>

namespace dorvane {
namespace {

// Liang-Barsky: the part of the segment a-b inside the rectangle, if any.
std::optional<std::pair<TPointD, TPointD>> ClipSegment(TPointD a, TPointD b, const TRectD& r) {
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  double t0 = 0;
  double t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  // Each p/q pair belongs to one edge (left, right, top, bottom). For example, a.x = -5, left = 0
  // and dx = 10 give p = -10 and q = -5, so t = 0.5: the segment enters at its midpoint.
  const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly outside it when q < 0, and then nothing of it is
    // inside.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means entering, which can only raise t0; a positive p means leaving, which can
    // only lower t1. Once t0 would pass t1, no part remains.
    if (p[i] < 0) {
      if (t > t1) return std::nullopt;
      if (t > t0) t0 = t;
    } else {
      if (t < t0) return std::nullopt;
      if (t < t1) t1 = t;
    }
  }
  return std::pair{TPointD{a.x + t0 * dx, a.y + t0 * dy}, TPointD{a.x + t1 * dx, a.y + t1 * dy}};
}

}  // namespace

std::vector<std::vector<TPointD>> ClipPolyline(const std::vector<TPointD>& points, const TRectD& clip) {
  std::vector<std::vector<TPointD>> pieces;
  std::vector<TPointD> current;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto segment = ClipSegment(points[i - 1], points[i], clip);
    if (!segment) continue;
    // The segment continues the piece only when its start equals the previous end exactly.
    // Otherwise the piece is set aside and a new one starts at this segment's start.
    if (current.empty() || !(current.back() == segment->first)) {
      if (current.size() >= 2) pieces.push_back(std::move(current));
      current = {segment->first};
    }
    current.push_back(segment->second);
  }
  if (current.size() >= 2) pieces.push_back(std::move(current));
  return pieces;
}

}  // namespace dorvane
