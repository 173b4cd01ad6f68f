// Cutting lines to a rectangle, for picture formats whose coordinates cannot reach far outside the picture.
#pragma once
#include <vector>

namespace dorvane {

struct TPointD {
  double x = 0;
  double y = 0;
  bool operator==(const TPointD&) const = default;
};

struct TRectD {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The pieces of the polyline inside `clip` (edges included), each of two points or more, in order.
std::vector<std::vector<TPointD>> ClipPolyline(const std::vector<TPointD>& points, const TRectD& clip);

}  // namespace dorvane
