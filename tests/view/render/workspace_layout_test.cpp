/*
 * Checks the arithmetic that places windows in the main workspace: cascade offsets, equal tiles,
 * the free width left of covering windows, the tools window's frame beside the main window, and
 * how far windows cover a bar's right end. Each function takes sizes and rectangles, given as x,
 * y, width and height, and returns numbers or rectangles.
 */
#include "view/render/workspace_layout.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

TEST(CascadeOffset, StepsDownAndStartsOverAfterTen) {
  // The offset is (count − 1) mod 10 × 24, so the tenth window sits 216 down and the eleventh
  // starts again at 0.
  const std::vector<std::pair<int, int>> cases = {{1, 0}, {2, 24}, {10, 216}, {11, 0}, {12, 24}};
  for (const auto& [count, offset] : cases) EXPECT_EQ(CascadeOffset(count), offset) << count;
}

struct TTileCase {
  TPixelSize area;
  int count;
  bool sideBySide;
  std::vector<TPixelRect> expected;
};

TEST(TiledFrames, ShareTheAreaEqually) {
  // Each tile gets the area divided by the count in whole pixels, and a count of zero gives no
  // tiles.
  const std::vector<TTileCase> cases = {
      {{1000, 600}, 2, true, {{0, 0, 500, 600}, {500, 0, 500, 600}}},
      {{1000, 600}, 3, false, {{0, 0, 1000, 200}, {0, 200, 1000, 200}, {0, 400, 1000, 200}}},
      {{1000, 601}, 2, false, {{0, 0, 1000, 300}, {0, 300, 1000, 300}}},  // the odd pixel stays free
      {{1000, 600}, 1, true, {{0, 0, 1000, 600}}},
      {{1000, 600}, 0, true, {}},
  };
  for (const TTileCase& c : cases) EXPECT_EQ(TiledFrames(c.area, c.count, c.sideBySide), c.expected) << c.count;
}

TEST(UncoveredWidth, TheNearestCoverWithinTheArea) {
  // The area runs from 100 to 900; the nearest covering left edge inside it bounds the free width,
  // 700 − 100 = 600, then 500 − 100 = 400, and edges at or left of 100 or past 900 are ignored.
  EXPECT_EQ(UncoveredWidth(100, 800, {}), 800);
  EXPECT_EQ(UncoveredWidth(100, 800, {700}), 600);
  EXPECT_EQ(UncoveredWidth(100, 800, {700, 500}), 400);
  EXPECT_EQ(UncoveredWidth(100, 800, {100, 50}), 800);  // a cover over the whole area is not a right end
  EXPECT_EQ(UncoveredWidth(100, 800, {1200}), 800);     // beyond the area
}

TEST(ToolsWindowFrame, UnderTheInfoWindowDownToTheMainWindowsBottom) {
  const TPixelRect main{10, 20, 800, 600};
  // The tools window sits at the main window's right edge, 10 + 800; under a 200 × 150 info window
  // it starts 150 lower, takes the info width and is 150 shorter, and without one it takes the
  // given width 300 and the full height.
  EXPECT_EQ(ToolsWindowFrame(main, TPixelSize{200, 150}, 300), (TPixelRect{810, 170, 200, 450}));
  EXPECT_EQ(ToolsWindowFrame(main, std::nullopt, 300), (TPixelRect{810, 20, 300, 600}));
}

TEST(CoveredRightEnd, TheDeepestOverlap) {
  const TPixelRect bar{0, 0, 1000, 30};
  // The result is how far the deepest overlapping window reaches into the bar from its right end,
  // 1000 − 700 = 300 for the window at 700, while touching edges and zero widths count as no
  // overlap.
  EXPECT_EQ(CoveredRightEnd(bar, {}), 0);
  EXPECT_EQ(CoveredRightEnd(bar, {{900, 10, 200, 300}}), 100);
  EXPECT_EQ(CoveredRightEnd(bar, {{900, 10, 200, 300}, {700, 0, 50, 50}}), 300);
  EXPECT_EQ(CoveredRightEnd(bar, {{1000, 0, 200, 300}}), 0);  // beside it
  EXPECT_EQ(CoveredRightEnd(bar, {{900, 30, 200, 300}}), 0);  // below it
  EXPECT_EQ(CoveredRightEnd(bar, {{900, 0, 0, 300}}), 0);     // empty
}

}  // namespace
}  // namespace dorvane
