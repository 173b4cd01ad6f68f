/*
 * These tests cover the depthgain curve on its own. TListOfDots keeps control points sorted by
 * depth and holds a column and a gain for every row, where the gain is 2 to the power (column -
 * 140) / 20. ControlPolygon, FlattenBezier, LinePixels and RowCrossings turn the points into those
 * per-row columns. The editing helpers hit-test, add, delete and drag points under fixed rules,
 * and the payload stores a four-byte count followed by eight bytes per point, which are read back
 * rescaled to the curve's current height.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/depthgain/curve_editing.h"
#include "plugins/depthgain/curve_raster.h"
#include "plugins/depthgain/depthgain_payload.h"
#include "plugins/depthgain/list_of_dots.h"

namespace dorvane::depthgain {
namespace {

// Every test uses the dialog's fixed area, and a new curve starts with two points at column 140,
// one at the top and one at the bottom.
TListOfDots NewCurve(int height) { return TListOfDots(kCurveLeft, kCurveTop, kCurveWidth, height); }

// Points are set in order from index 0, and Compute runs after all of them so that RowX and
// RowGain match the points.
TListOfDots CurveThrough(const std::vector<TDot>& points, int height) {
  TListOfDots curve = NewCurve(height);
  for (std::size_t i = 0; i < points.size(); ++i) curve.SetPoint(static_cast<int>(i), points[i]);
  curve.Compute();
  return curve;
}

TEST(DepthgainCurve, NewCurveGainsOneInEveryRow) {
  const TListOfDots curve = NewCurve(1022);
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {140, 1022}}));
  ASSERT_EQ(curve.RowGain().size(), 1022u);
  for (const TSample gain : curve.RowGain()) EXPECT_EQ(gain, 1.0L);
}

TEST(DepthgainCurve, BulgeToTheRightDoublesTheMiddleRow) {
  const TListOfDots curve = CurveThrough({{140, 0}, {160, 511}, {140, 1022}}, 1022);
  EXPECT_TRUE(curve.RowX()[511] == 160 || curve.RowX()[511] == 159);
  // Column 160 is 20 columns right of 140, one doubling, so row 511 gains about 2 while the end
  // rows at 140 stay near 1.
  EXPECT_NEAR(static_cast<double>(curve.RowGain()[511]), 2.0, 0.08);
  EXPECT_NEAR(static_cast<double>(curve.RowGain()[0]), 1.0, 0.01);
  EXPECT_NEAR(static_cast<double>(curve.RowGain()[1021]), 1.0, 0.01);
}

TEST(DepthgainCurve, StraightLineRightOfCentreGivesItsGainInEveryRow) {
  const TListOfDots curve = CurveThrough({{200, 0}, {200, 300}}, 300);
  // Column 200 is 60 columns right of 140, so every row gains 2 to the power 60 / 20, which is 8.
  for (int row = 0; row < 300; ++row) ASSERT_EQ(curve.RowGain()[row], 8.0L) << row;
}

TEST(DepthgainCurve, ColumnsAreClampedToTheArea) {
  const TListOfDots curve = CurveThrough({{280, 0}, {280, 50}}, 50);
  // Column 280 lies one past the last column of the 280-wide area, so rows clamp to 279 and gain 2
  // to the power 139 / 20.
  EXPECT_EQ(curve.RowX()[10], 279);
  EXPECT_NEAR(static_cast<double>(curve.RowGain()[10]), std::exp2(139.0 / 20.0), 1e-9);
}

TEST(DepthgainCurve, ControlPolygonHasTangentsParallelToTheChords) {
  // Each inner point gets two controls on a tangent parallel to the chord between its neighbours,
  // a quarter of the rows to each neighbour away. Here the chord is vertical, so the controls stay
  // at column 160, 128 rows either side of 511. Each end control lies a quarter of the way toward
  // its neighbour, at (145, 128).
  EXPECT_EQ(ControlPolygon({{140, 0}, {160, 511}, {140, 1022}}),
            (std::vector<TDot>{{140, 0}, {145, 128}, {160, 383}, {160, 511}, {160, 639}, {145, 894}, {140, 1022}}));
  // Chord from (100, 0) to (200, 100): slope 1, a quarter of 40 rows either side of (150, 40) and 60 rows below.
  EXPECT_EQ(ControlPolygon({{100, 0}, {150, 40}, {200, 100}}),
            (std::vector<TDot>{{100, 0}, {112, 10}, {140, 30}, {150, 40}, {165, 55}, {188, 85}, {200, 100}}));
}

TEST(DepthgainCurve, FlattenedPathKeepsItsEndsAndItsBudget) {
  std::vector<TDot> points;
  // The kMaxPoints points zigzag between columns 0 and 279 every 30 rows, a sharply bending curve
  // that tests the path's point budget.
  for (int i = 0; i < kMaxPoints; ++i) points.push_back({(i % 2) * 279, i * 30});
  const auto path = FlattenBezier(ControlPolygon(points));
  EXPECT_LE(path.size(), static_cast<std::size_t>(kMaxPathPoints));
  EXPECT_EQ(path.front(), points.front());
  EXPECT_EQ(path.back(), points.back());
}

TEST(DepthgainCurve, LineSteppingLeavesOutTheEndPixel) {
  // The line from (0, 0) to (3, 1) steps one column at a time and stops before (3, 1); a
  // zero-length line yields no pixels.
  EXPECT_EQ(LinePixels({0, 0}, {3, 1}), (std::vector<TDot>{{0, 0}, {1, 0}, {2, 1}}));
  EXPECT_TRUE(LinePixels({5, 5}, {5, 5}).empty());
}

TEST(DepthgainCurve, EachRowTakesTheFirstPixelThatEntersIt) {
  // Row 1 is first reached at column 3 on the diagonal, not at column 4 where the vertical segment
  // starts, and row 2 is reached at column 4.
  const std::vector<std::int32_t> rows = RowCrossings({{0, 0}, {4, 1}, {4, 3}}, 3, 280, 140);
  EXPECT_EQ(rows, (std::vector<std::int32_t>{0, 3, 4}));
}

TEST(DepthgainPoints, SetGetDeleteKeepTheCurveSortedByDepth) {
  TListOfDots curve = NewCurve(100);
  // SetPoint inserts by depth, so (50, 40) goes between the ends, and a second point in the same
  // row is refused.
  curve.SetPoint(2, {50, 40});
  curve.SetPoint(3, {60, 40});  // a point already lies in row 40
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {50, 40}, {140, 100}}));
  curve.SetPoint(5, {70, 60});  // a gap is filled with (0, 0) points
  EXPECT_EQ(curve.Count(), 6);
  // An index beyond the count, here 99, returns the same as index 0, while -1 returns nothing.
  EXPECT_EQ(curve.GetPoint(99), curve.GetPoint(0));
  EXPECT_FALSE(curve.GetPoint(-1).has_value());
  // Reset leaves only the two end points at column 140.
  curve.Reset();
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {140, 100}}));
}

TEST(DepthgainPoints, AppendingStopsAtThePolygonsCapacity) {
  TListOfDots curve = NewCurve(1000);
  // Adding at 99 different depths stops once the curve holds kMaxPoints points.
  for (int y = 1; y < 100; ++y) AddPointAt(curve, 100, y);
  EXPECT_EQ(curve.Count(), kMaxPoints);
}

TEST(DepthgainPoints, HeightChangeRescalesTheDepths) {
  TListOfDots curve = CurveThrough({{140, 0}, {100, 301}, {140, 900}}, 900);
  // Halving the height from 900 to 450 halves each depth, and 301 comes out as 150.
  curve.SetHeight(450);
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {100, 150}, {140, 450}}));
}

TEST(DepthgainEditing, HitAddAndDelete) {
  TListOfDots curve = CurveThrough({{140, 0}, {160, 50}, {140, 100}}, 100);
  // (166, 44) is six columns and six rows from point 1 at (160, 50), close enough to hit it; (167,
  // 50), seven columns away, misses.
  EXPECT_EQ(PointAt(curve, 166, 44), 1);
  EXPECT_EQ(PointAt(curve, 167, 50), -1);
  // Adding at row 50, where point 1 already lies, leaves the count at 3; the end points cannot be
  // deleted, but the inner one can.
  AddPointAt(curve, 10, 50);
  EXPECT_EQ(curve.Count(), 3);
  EXPECT_FALSE(DeletePointAt(curve, 0));
  EXPECT_FALSE(DeletePointAt(curve, 2));
  EXPECT_TRUE(DeletePointAt(curve, 1));
  EXPECT_EQ(curve.Count(), 2);
}

TEST(DepthgainEditing, DragRules) {
  struct Case {
    int index, x, y;
    TDot expected;
  };
  // The first and last points move only sideways and keep rows 0 and 100. An inner point dragged
  // to row 100 or below keeps row 50, and an x outside 0..280 keeps column 160, while x = 280
  // itself is accepted.
  for (const Case& c : {Case{0, 150, 30, {150, 0}}, Case{2, 120, 60, {120, 100}}, Case{1, 170, 70, {170, 70}},
                        Case{1, 170, 100, {170, 50}}, Case{1, 170, 120, {170, 50}}, Case{1, 300, 60, {160, 60}},
                        Case{1, -1, 60, {160, 60}}, Case{1, 280, 60, {280, 60}}}) {
    TListOfDots curve = CurveThrough({{140, 0}, {160, 50}, {140, 100}}, 100);
    DragPoint(curve, c.index, c.x, c.y);
    EXPECT_EQ(curve.Points()[c.index], c.expected) << c.index << " " << c.x << " " << c.y;
  }
}

TEST(DepthgainPayload, PointsRoundTripAndFitTheCurrentHeight) {
  TMemoryStream stream;
  WritePoints(stream, {{140, 0}, {90, 300}, {150, 900}});
  // Four bytes for the count and eight per point.
  EXPECT_EQ(stream.Size(), 4 + 3 * 8);
  stream.Seek(0);
  TListOfDots curve = NewCurve(450);
  // The last stored depth, 900, maps to the curve's height of 450, and 300 scales with it to 150.
  curve.LoadPoints(ReadPoints(stream));
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {90, 150}, {150, 450}}));
}

TEST(DepthgainPayload, OneStoredPointReplacesOnlyTheFirst) {
  TListOfDots curve = NewCurve(100);
  // A single stored point replaces only the first point, and the bottom end stays at (140, 100).
  curve.LoadPoints({{100, 0}});
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{100, 0}, {140, 100}}));
}

TEST(DepthgainPayload, StoredPointsFarOutsideTheAreaAreBroughtIntoIt) {
  TListOfDots curve = NewCurve(100);
  // The negative depth is raised to 0, and the extreme columns clamp to 0 and 280; every row's
  // gain then lies between the gains of columns 0 and 279.
  curve.LoadPoints({{140, -50}, {-2000000000, 40}, {2000000000, 100}});
  EXPECT_EQ(curve.Points(), (std::vector<TDot>{{140, 0}, {0, 40}, {280, 100}}));
  curve.Compute();
  ASSERT_EQ(curve.RowGain().size(), 100u);
  for (const TSample gain : curve.RowGain()) {
    EXPECT_GE(gain, static_cast<TSample>(GainOfColumn(0, 280)));
    EXPECT_LE(gain, static_cast<TSample>(GainOfColumn(279, 280)));
  }
}

TEST(DepthgainPayload, PointsOnTheRightEdgeReadBackAsStored) {
  // Dragging stops at x = 280, the area's width; a saved curve comes back the same.
  const std::vector<TDot> stored = {{140, 0}, {280, 50}, {0, 70}, {280, 100}};
  TMemoryStream stream;
  WritePoints(stream, stored);
  stream.Seek(0);
  TListOfDots curve = NewCurve(100);
  curve.LoadPoints(ReadPoints(stream));
  EXPECT_EQ(curve.Points(), stored);
}

TEST(DepthgainPayload, ImpossibleCountsAreRefused) {
  // A count of -1, a count of 2 with only 8 of the 16 point bytes present, and a huge count each
  // throw TStreamError.
  for (const std::int32_t count : {-1, 2, 1000000000}) {
    TMemoryStream stream;
    stream.WriteI32(count);
    stream.WriteI32(1);
    stream.WriteI32(2);
    stream.Seek(0);
    EXPECT_THROW(ReadPoints(stream), TStreamError) << count;
  }
}

}  // namespace
}  // namespace dorvane::depthgain
