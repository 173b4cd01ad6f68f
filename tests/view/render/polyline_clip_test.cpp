// Lines cut to a rectangle.
#include <gtest/gtest.h>

#include "view/render/polyline_clip.h"

namespace dorvane::test {
namespace {

using TLine = std::vector<TPointD>;

TEST(PolylineClip, Cases) {
  // The expected pieces place the box from (0, 0) to (100, 50).
  const TRectD box{0, 0, 100, 50};
  struct Case {
    const char* name;
    TLine line;
    std::vector<TLine> pieces;
  };
  // A line that leaves and re-enters the box is split at the crossings. Points on the border count
  // as inside. A single point gives no piece, and a diagonal that passes only beside a corner
  // gives nothing.
  const Case cases[] = {
      {"inside", {{1, 1}, {50, 20}, {99, 1}}, {{{1, 1}, {50, 20}, {99, 1}}}},
      {"far line across", {{-300, 25}, {1000000, 25}}, {{{0, 25}, {100, 25}}}},
      {"outside", {{-10, -10}, {-5, 60}}, {}},
      {"out and back in", {{50, 25}, {50, 80}, {60, 80}, {60, 25}}, {{{50, 25}, {50, 50}}, {{60, 50}, {60, 25}}}},
      {"diagonal through a corner region", {{-50, 25}, {50, -75}}, {}},
      {"on the edge", {{0, 0}, {100, 0}}, {{{0, 0}, {100, 0}}}},
      {"single point", {{5, 5}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ClipPolyline(c.line, box), c.pieces) << c.name;
}

}  // namespace
}  // namespace dorvane::test
