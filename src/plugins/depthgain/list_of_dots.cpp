#include "plugins/depthgain/list_of_dots.h"

#include <algorithm>

#include "base/rounding.h"
#include "plugins/depthgain/curve_raster.h"

namespace dorvane::depthgain {

TListOfDots::TListOfDots(int left, int top, int width, int height)
    : left_(left), top_(top), width_(width), height_(height) {
  Reset();
  Compute();
}

void TListOfDots::SetPoint(int i, TDot p) {
  if (i < 0) return;
  if (i < Count()) {
    points_[i] = p;
  } else {
    const bool taken = std::any_of(points_.begin(), points_.end(), [&](const TDot& d) { return d.y == p.y; });
    if (taken || i >= kMaxPoints) return;
    while (Count() < i) points_.push_back({0, 0});
    points_.push_back(p);
  }
  SortByDepth();
}

std::optional<TDot> TListOfDots::GetPoint(int i) const {
  if (i < 0 || points_.empty()) return std::nullopt;
  return i < Count() ? points_[i] : points_[0];
}

void TListOfDots::DeletePoint(int i) {
  if (i < 0 || i >= Count()) return;
  points_.erase(points_.begin() + i);
  SortByDepth();
}

void TListOfDots::Reset() {
  const auto centre = static_cast<std::int32_t>(RoundHalfEven(width_ / 2.0L));
  points_ = {{centre, 0}, {centre, height_}};
}

void TListOfDots::LoadPoints(const std::vector<TDot>& points) {
  // Stored points are brought into the curve's area, its right edge included as dragging allows: one far
  // outside it would make the raster walk billions of pixels and overflow the coordinate arithmetic.
  const std::int32_t rightEdge = std::max(width_, 0);
  for (std::size_t i = 0; i < points.size(); ++i)
    SetPoint(static_cast<int>(i), {std::clamp(points[i].x, 0, rightEdge), std::max(points[i].y, 0)});
  RescaleToHeight();
}

void TListOfDots::SetHeight(int height) {
  height_ = height;
  RescaleToHeight();
}

void TListOfDots::Compute() {
  const auto centre = static_cast<std::int32_t>(RoundHalfEven(width_ / 2.0L));
  rowX_ = RowCrossings(FlattenBezier(ControlPolygon(points_)), height_, width_, centre);
  rowGain_.resize(rowX_.size());
  for (std::size_t row = 0; row < rowX_.size(); ++row) rowGain_[row] = GainOfColumn(rowX_[row], width_);
}

void TListOfDots::SortByDepth() {
  std::stable_sort(points_.begin(), points_.end(), [](const TDot& a, const TDot& b) { return a.y < b.y; });
}

void TListOfDots::RescaleToHeight() {
  if (points_.empty()) return;
  const std::int32_t lastY = points_.back().y;
  // A curve whose points all lie at row 0 or above has no depth to scale; only its end moves.
  if (lastY > 0) {
    const long double ratio = static_cast<long double>(height_) / lastY;
    for (TDot& point : points_) point.y = static_cast<std::int32_t>(RoundHalfEven(ratio * point.y));
  }
  points_.back().y = height_;
}

}  // namespace dorvane::depthgain
