/*
 * Tests the pure helpers behind the acquisition windows, with no widgets involved. It covers
 * stored preference codes and how they map to axis label modes, gain axis steps, position labels
 * in samples, time and depth, knot editing on a gain curve, and the baud rate list. The
 * PositionLabels fixture builds a settings record whose survey window is 500 ns. kUnitRect and
 * PixelOfCode map positions and codes one to one onto pixels, so the expected knots can be read
 * straight from the mouse coordinates.
 */
#include <gtest/gtest.h>

#include "acquisition/link/axis_labels.h"
#include "acquisition/link/knot_editing.h"
#include "acquisition/link/port_config.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

// Codes 0, 1 and 2 map to their own modes, and any other code, such as 7 or -1, falls back to
// Time. The second loop checks that converting a mode to its code and back returns the same mode.
TEST(LabelPreferenceCodes, StoredCodesReadAsTheirModesAndOthersAsTime) {
  const std::pair<int, TAxisLabelMode> cases[] = {
      {0, TAxisLabelMode::Samples}, {1, TAxisLabelMode::Time}, {2, TAxisLabelMode::Depth},
      {7, TAxisLabelMode::Time},    {-1, TAxisLabelMode::Time}};
  for (const auto& [code, mode] : cases) EXPECT_EQ(AxisLabelModeFromCode(code), mode) << code;
  for (TAxisLabelMode mode : {TAxisLabelMode::Samples, TAxisLabelMode::Time, TAxisLabelMode::Depth})
    EXPECT_EQ(AxisLabelModeFromCode(CodeOfAxisLabelMode(mode)), mode);
  // For the data axis, only code 0 means samples; both 1 and 5 read as not samples.
  EXPECT_TRUE(DataAxisIsSamplesFromCode(0));
  EXPECT_FALSE(DataAxisIsSamplesFromCode(1));
  EXPECT_FALSE(DataAxisIsSamplesFromCode(5));
  EXPECT_EQ(CodeOfDataAxisIsSamples(true), 0);
  EXPECT_EQ(CodeOfDataAxisIsSamples(false), 1);
}

TEST(GainAxis, CodesReadAsDecibelSteps) {
  EXPECT_EQ(GainAxisLabel(100), 1);
  EXPECT_EQ(GainAxisLabel(1000), 48);
  EXPECT_EQ(GainAxisLabel(1023), 49);
}

TEST(SurveyWindowItems, DepthModeShowsTheDepthReached) {
  // In Depth mode the "500" ns item at speed 100 shows 25.00 m, half of 0.5 µs × 100 m/µs. Time
  // mode shows the item text unchanged.
  EXPECT_EQ(SurveyWindowItemText(TAxisLabelMode::Depth, "500", 100), "25.00");
  EXPECT_EQ(SurveyWindowItemText(TAxisLabelMode::Time, "500", 100), "500");
  EXPECT_EQ(SurveyWindowTitleSuffix(TAxisLabelMode::Depth).English(), ", m");
  EXPECT_EQ(SurveyWindowTitleSuffix(TAxisLabelMode::Samples).English(), ", ns");
  EXPECT_EQ(TraceAxisTitle(TAxisLabelMode::Depth).English(), "Depth, m");
  EXPECT_EQ(TraceAxisTitle(TAxisLabelMode::Time).English(), "Time, ns");
  EXPECT_EQ(TraceAxisTitle(TAxisLabelMode::Samples).English(), "Samples");
}

class PositionLabels : public ::testing::Test {
 protected:
  // The environment fields are set before Init runs, because the settings record reaches its
  // environment through the pointer it was built with.
  PositionLabels() {
    environment.programDir = DORVANE_BIN_DIR;
    environment.preferredType = TTypeGPR::JEB2_300;
    settings.Init();  // survey window 500 ns
  }
  TProfileEnvironment environment;
  // settings is declared after environment, so the pointer it takes refers to a member that is
  // already constructed.
  TSettingData settings{&environment};
};

TEST_F(PositionLabels, DepthIsMeasuredFromTheFirstKnot) {
  TPositionScale scale{&settings, TAxisLabelMode::Depth, 100, 0};
  // 1023 positions span 500 ns; at 100 m/us that is 25 m.
  EXPECT_EQ(GainPositionLabel(scale, 1023), "25.00");
  // Moving the first knot to 1023 makes that position the zero of depth, so position 0 lies 25 m
  // before it and reads -25.00.
  scale.firstKnotX = 1023;
  EXPECT_EQ(GainPositionLabel(scale, 1023), "0.00");
  EXPECT_EQ(GainPositionLabel(scale, 0), "-25.00");
  scale.firstKnotX = 0;
  // Position 511.6 is half of the 1023 positions, which gives half of 25 m: 12.50.
  EXPECT_EQ(TraceAxisLabel(scale, 511.6), "12.50");
}

TEST_F(PositionLabels, TimeAndSamplesLabels) {
  TPositionScale scale{&settings, TAxisLabelMode::Time, 100, 0};
  // Time labels scale each position by 500/1023 and print whole nanoseconds: 1019 × 500 / 1023 ≈
  // 498.04, shown as "498".
  EXPECT_EQ(GainPositionLabel(scale, 1023), "500");
  EXPECT_EQ(GainPositionLabel(scale, 1019), "498");
  // The trace axis prints two decimals: 2.046 × 500 / 1023 = 1.00 ns.
  EXPECT_EQ(TraceAxisLabel(scale, 2.046), "1.00");
  scale.mode = TAxisLabelMode::Samples;
  // In Samples mode both labels show the position itself, unscaled.
  EXPECT_EQ(GainPositionLabel(scale, 300), "300");
  EXPECT_EQ(TraceAxisLabel(scale, 300), "300");
}

// Pixel x equals position over 0..1023, and pixel y runs 0..923 for codes 1023 down to 100.
const TPlotRect kUnitRect{0, 0, 1023, 923};  // one pixel per position and per code

// Pixel y grows downward while codes grow upward: code 100 sits at pixel 923 and code 1023 at
// pixel 0.
double PixelOfCode(double code) { return 923 - (code - 100); }

TEST(KnotEditing, RightClickInTheMiddleAddsAKnotNear512And562) {
  std::vector<TCurvePoint> knots;
  // The y pixel 461.5 maps to code 923 − 461.5 + 100 = 561.5, which rounds to 562, and the x pixel
  // 511.5 rounds to 512. A click at x 1100 falls outside the rect, so it adds nothing and the
  // vector keeps one knot.
  ASSERT_TRUE(AddKnotAt(knots, kUnitRect, 511.5, 461.5));
  EXPECT_EQ(knots.back().x, 512);
  EXPECT_EQ(knots.back().y, 562);
  EXPECT_FALSE(AddKnotAt(knots, kUnitRect, 1100, 10));
  EXPECT_EQ(knots.size(), 1u);
}

TEST(KnotEditing, ADraggedKnotLandsOnePositionFromItsNeighbour) {
  // The inner knot lies between neighbours at 0 and 1020. A target of 2 lands at 1 and 1018 lands
  // at 1019, each one position from the nearer neighbour. 600 and 404 are kept as given, and -50
  // is clamped to 1.
  const struct {
    double toX;
    double expected;
  } cases[] = {{2, 1}, {1018, 1019}, {600, 600}, {404, 404}, {-50, 1}};
  for (const auto& c : cases) {
    std::vector<TCurvePoint> knots{{0, 100}, {400, 300}, {1020, 100}};
    DragKnot(knots, 1, kUnitRect, c.toX, PixelOfCode(300));
    EXPECT_EQ(knots[1].x, c.expected) << c.toX;
  }
}

TEST(KnotEditing, EndKnotsStayInsideThePositionsAndCodesAreClamped) {
  std::vector<TCurvePoint> knots{{10, 100}, {1020, 100}};
  // End knots clamp into the positions 0..1023 and the codes 100..1023. The pixel for code 2000
  // gives 1023, and x −30 gives 0.
  DragKnot(knots, 0, kUnitRect, -30, PixelOfCode(2000));
  EXPECT_EQ(knots[0].x, 0);
  EXPECT_EQ(knots[0].y, 1023);
  // x 1500 clamps to 1023 and code 0 to the lowest code, 100.
  DragKnot(knots, 1, kUnitRect, 1500, PixelOfCode(0));
  EXPECT_EQ(knots[1].x, 1023);
  EXPECT_EQ(knots[1].y, 100);
}

// The first and last knots can't be deleted; the call returns false and leaves the vector as it
// was.
TEST(KnotEditing, OnlyInnerKnotsCanBeDeleted) {
  std::vector<TCurvePoint> knots{{0, 100}, {400, 300}, {1020, 100}};
  EXPECT_FALSE(DeleteInnerKnot(knots, 0));
  EXPECT_FALSE(DeleteInnerKnot(knots, 2));
  EXPECT_TRUE(DeleteInnerKnot(knots, 1));
  EXPECT_EQ(knots.size(), 2u);
}

TEST(KnotEditing, MovingTheCurveStopsAtTheBounds) {
  std::vector<TCurvePoint> knots{{10, 150}, {500, 300}, {1000, 120}};
  // Shifting x by −50 would push the first knot from 10 to −40. The move stops at the bound
  // instead, so every knot shifts by only −10 (1000 becomes 990) and freeX reports false.
  TCurveMove move = MoveCurve(knots, kUnitRect, -50, 0);
  EXPECT_FALSE(move.freeX);
  EXPECT_TRUE(move.freeY);
  EXPECT_EQ(knots[0].x, 0);
  EXPECT_EQ(knots[2].x, 990);
  // Moving the mouse down 40 pixels would lower the codes by 40, but the third knot at 120 can
  // only fall 20, to 100. All knots therefore fall by 20 (300 becomes 280), and freeY reports
  // false.
  move = MoveCurve(knots, kUnitRect, 5, 40);  // the mouse goes down: codes fall
  EXPECT_TRUE(move.freeX);
  EXPECT_FALSE(move.freeY);
  EXPECT_EQ(knots[0].x, 5);
  EXPECT_EQ(knots[2].y, 100);
  EXPECT_EQ(knots[1].y, 280);
}

TEST(KnotEditing, KnotUnderTheMouse) {
  const std::vector<TCurvePoint> knots{{0, 100}, {400, 300}, {1020, 100}};
  // The pixel lies 3 pixels from the knot at (400, 300) in each direction, within the radius of 6,
  // so index 1 is returned. No knot lies near (200, 200), so that lookup comes back empty.
  EXPECT_EQ(KnotAtPixel(knots, kUnitRect, 403, PixelOfCode(298), 6), 1);
  EXPECT_FALSE(KnotAtPixel(knots, kUnitRect, 200, 200, 6));
}

TEST(PortConfig, RatesOutsideTheListShowAs115200) {
  // 115200 sits at index 9, and a rate missing from the list, such as 14400, also maps there. 110
  // is the first entry and index 5 holds 9600. An empty port name shows as "none".
  EXPECT_EQ(BaudRateIndex(115200), 9);
  EXPECT_EQ(BaudRateIndex(14400), 9);
  EXPECT_EQ(BaudRateIndex(110), 0);
  EXPECT_EQ(BaudRateAt(5), 9600);
  EXPECT_EQ(PortText("").English(), "none");
  EXPECT_EQ(PortText("sim").English(), "sim");
}

}  // namespace
}  // namespace dorvane
