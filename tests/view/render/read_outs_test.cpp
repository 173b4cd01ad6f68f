/*
 * Checks the pointer-tool arithmetic of the radargram view against hand-worked numbers.
 * PickedSliceTrace and SliceCurve turn an x position into a stored trace and a curve of its
 * samples. TrackArea clamps a rectangle around the pointer to the profile and maps it to pixels
 * through a TPlotOrigin. PointerReadOut formats depth, time, distance and trace texts from the
 * profile's settings, and ContrastSliderValue maps a contrast to its slider position. Most
 * profiles come from Numbered, whose sample values encode their own trace and index, so a curve's
 * x values show which stored samples were read.
 */
#include "view/render/read_outs.h"

#include <gtest/gtest.h>

#include "profile/profile_fixture.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

using ReadOutsTest = test::ProfileTest;

// `traces` traces of `longTrace` samples; sample i of trace t holds t × 1000 + i.
std::vector<TSample> Numbered(int traces, int longTrace) {
  std::vector<TSample> samples(static_cast<std::size_t>(traces) * longTrace);
  // Integer division gives the trace and the remainder the index: with longTrace 4, k = 9 is trace
  // 2, index 1, value 2001.
  for (std::size_t k = 0; k < samples.size(); ++k) samples[k] = static_cast<TSample>(k / longTrace * 1000 + k % longTrace);
  return samples;
}

TTraceSource Source(const std::vector<TSample>& samples, std::int32_t longTrace) {
  // The values 1 and 100 are the pair the curve test's scale of 40 is worked from; later tests
  // switch proportional and factor on the returned source.
  return {samples, longTrace, 1, 100, false, 1.0};
}

TEST(TraceTool, PicksRoundedTracesInsideTheProfile) {
  const std::vector<TSample> samples = Numbered(100, 4);
  TTraceSource source = Source(samples, 4);
  struct Case {
    double x;
    std::optional<std::int32_t> trace;
  };
  for (const Case& c : {Case{42.4, 42}, Case{99.6, std::nullopt}, Case{-0.4, 0}, Case{99.4, 99}, Case{-0.6, std::nullopt},
                        Case{42.5, 42}, Case{43.5, 44}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PickedSliceTrace(source, c.x), c.trace);
  }
  // On a stretched axis the answer stays in axis units: 198 is stored trace 99, the last, drawn at
  // 99 × 2, while 198.6 lies past it.
  source.proportional = true;
  source.factor = 2.0;
  EXPECT_EQ(PickedSliceTrace(source, 198), 198);
  EXPECT_EQ(PickedSliceTrace(source, 198.6), std::nullopt);
  // An empty profile and a zero trace length both give no trace.
  EXPECT_EQ(PickedSliceTrace(Source({}, 4), 0), std::nullopt);
  EXPECT_EQ(PickedSliceTrace(Source(samples, 0), 0), std::nullopt);
}

// Each sample gives one point with x = trace − 1 + value / 40 and y = the sample index, so the
// zero sample sits at 41, the value 400 at 51 and −40 at 40.
TEST(TraceTool, CurveHangsOneUnitLeftAndMovesOneUnitPerTenIndices) {
  std::vector<TSample> samples(100 * 3, 0);
  samples[42 * 3 + 1] = 400;  // s = 1 × 4 × 100 / 10 = 40: ten units right
  samples[42 * 3 + 2] = -40;
  const std::vector<TPlotPoint> curve = SliceCurve(Source(samples, 3), 42);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_DOUBLE_EQ(curve[0].x, 41);
  EXPECT_DOUBLE_EQ(curve[1].x, 51);
  EXPECT_DOUBLE_EQ(curve[2].x, 40);
  EXPECT_DOUBLE_EQ(curve[2].y, 2);
  // CurveScale depends only on the product of its two arguments: 1 × 100 and 4 × 25 both give 40.
  EXPECT_DOUBLE_EQ(CurveScale(1, 100), 40);
  EXPECT_DOUBLE_EQ(CurveScale(4, 25), 40);
}

TEST(TraceTool, StretchedAxisPlotsTheStoredTrace) {
  const std::vector<TSample> samples = Numbered(10, 2);
  TTraceSource source = Source(samples, 2);
  source.proportional = true;
  source.factor = 2.0;
  const std::vector<TPlotPoint> curve = SliceCurve(source, 14);  // trace 7 drawn at 14
  ASSERT_EQ(curve.size(), 2u);
  // The value comes from stored trace 7, sample 1 (7001), but the curve is placed from the
  // stretched position 14.
  EXPECT_DOUBLE_EQ(curve[1].x, 14 + 7001 / 40.0 - 1);
  // A value beyond the last trace (round(19 / 2) = 10 of 10 traces) plots nothing.
  EXPECT_TRUE(SliceCurve(source, 20).empty());
}

TEST(AreaTool, ClampsTheAreaToTheProfile) {
  const std::vector<TSample> samples = Numbered(100, 512);
  const TTraceSource source = Source(samples, 512);
  // The origin fields act as scroll x, scroll y, plot left, plot top and zoom scale, as the frame
  // arithmetic below shows.
  const TPlotOrigin origin{0, 0, 67, 33, 1000};
  struct Case {
    double x, y;
    std::int32_t trace, first, count;
  };
  // The centre row is clamped so the 20-sample area stays inside the 512-sample trace, rows 10 to
  // 501, and the trace to 0 to 99; 300.2 rounds to row 300, first sample 290.
  const Case cases[] = {
      {3, 5, 3, 0, 20},         // the example: y becomes 10, samples 0 to 19
      {-4, 100, 0, 90, 20},     // left of the first trace
      {150, 600, 99, 491, 20},  // beyond the last trace and sample: y becomes 501
      {42.4, 300.2, 42, 290, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    const TAreaPick pick = TrackArea(source, {5, 10}, c.x, c.y, origin);
    EXPECT_EQ(pick.trace, c.trace);
    EXPECT_EQ(pick.firstSample, c.first);
    EXPECT_EQ(pick.count, c.count);
    ASSERT_EQ(pick.curve.size(), static_cast<std::size_t>(c.count));
    // The curve's first point lies on the first sample taken.
    EXPECT_DOUBLE_EQ(pick.curve.front().y, c.first);
  }
  const TAreaPick pick = TrackArea(source, {5, 10}, 3, 5, origin);
  // Trace 3 starts at sample 0 with value 3000, so its first x is 3 + 3000 / 40 − 1.
  EXPECT_DOUBLE_EQ(pick.curve[0].x, 3 + 3000 / 40.0 - 1);
  // The frame uses the raw x, which needed no clamping here, but the clamped row 10, so y0 = (10 −
  // 0 − 10) × 1 + 33.
  EXPECT_EQ(pick.frame.x0, 67 - 2);  // (3 − 0 − 5) × 1 + 67
  EXPECT_EQ(pick.frame.y0, 33);
  EXPECT_EQ(pick.frame.x1, 67 - 2 + 10);
  EXPECT_EQ(pick.frame.y1, 33 + 20);
}

TEST(AreaTool, FrameFollowsZoomAndScroll) {
  const std::vector<TSample> samples = Numbered(100, 512);
  // Scale 500 doubles every pixel distance: the corner is (pointer − scroll − half size) × 2 plus
  // the plot corner, and the 10 × 20 area spans 20 × 40 pixels.
  const TAreaPick pick = TrackArea(Source(samples, 512), {5, 10}, 50, 100, {40, 80, 67, 33, 500});
  EXPECT_EQ(pick.frame.x0, (50 - 40 - 5) * 2 + 67);
  EXPECT_EQ(pick.frame.y0, (100 - 80 - 10) * 2 + 33);
  EXPECT_EQ(pick.frame.x1 - pick.frame.x0, 20);
  EXPECT_EQ(pick.frame.y1 - pick.frame.y0, 40);
}

TEST(AreaTool, AnAreaTallerThanTheTraceCountsWhatIsPlotted) {
  const std::vector<TSample> samples = Numbered(10, 8);
  const TAreaPick pick = TrackArea(Source(samples, 8), {1, 10}, 4, 4, {0, 0, 0, 0, 1000});
  // y becomes 7 − 10 = −3: samples −13 to 6, of which 0 to 6 exist
  EXPECT_EQ(pick.firstSample, 0);
  // The count and the curve shrink from the asked 20 to the 7 samples that exist.
  EXPECT_EQ(pick.count, 7);
  EXPECT_EQ(pick.curve.size(), 7u);
}

TEST(AreaTool, EmptyAndOneTraceProfiles) {
  const TAreaPick none = TrackArea(Source({}, 8), {1, 2}, 4, 4, {0, 0, 0, 0, 1000});
  EXPECT_EQ(none.count, 0);
  EXPECT_TRUE(none.curve.empty());
  const std::vector<TSample> one = Numbered(1, 8);
  // Half height 2 on an 8-sample trace puts row 4 in range, four samples, and x 4 clamps to the
  // only trace, 0.
  const TAreaPick pick = TrackArea(Source(one, 8), {1, 2}, 4, 4, {0, 0, 0, 0, 1000});
  EXPECT_EQ(pick.trace, 0);
  EXPECT_EQ(pick.count, 4);
}

class PointerReadOutTest : public ReadOutsTest {
 protected:
  // These settings give a sample step of about 0.9775 ns (sample 100 is 97.75 ns), used by every
  // readout below.
  PointerReadOutTest() : settings(&env) {
    settings.Init();
    settings.SetSpanEntry(settings.Span(), "500");
    settings.SetOverStep(2);
    settings.SetSpeedLight(100);
    settings.SetNullShift(20);
  }
  TSettingData settings;
};

TEST_F(PointerReadOutTest, DepthTimeDistanceAndTrace) {
  // time of sample 80 = round(78.2) = 78 ns; depth = 78 × 100 / 2000 = 3.90 m
  TPointerReadOut out = PointerReadOut(settings, 42.4, 100, 1000, false, 1.0, '.');
  EXPECT_EQ(out.yMetres, "3.90");
  EXPECT_EQ(out.yNanoseconds, "98");  // sample 100: 97.75
  EXPECT_EQ(out.xTraces, "42");
  EXPECT_EQ(out.xMetres, "0.00");  // traces not tied to distance
  settings.SetStepofWheell(100);
  // With StepofWheell 100 the distance is trace × 100 / 1000 m, so trace 25 reads 2.50, and the
  // separator argument replaces the point in each metric text.
  out = PointerReadOut(settings, 25, 100, 1000, false, 1.0, ',');
  EXPECT_EQ(out.xMetres, "2,50");
  EXPECT_EQ(out.yMetres, "3,90");
  // On an axis stretched by 2, position 25 is trace 12.5; the distance uses it unrounded, 1.25 m,
  // while the trace text rounds.
  out = PointerReadOut(settings, 25, 100, 1000, true, 2.0, '.');
  EXPECT_EQ(out.xMetres, "1.25");
  EXPECT_EQ(out.xTraces, "12");  // 12.5 rounds to even
}

TEST_F(PointerReadOutTest, TimeAtTheResolutionOfDisplayRows) {
  // At 200 % a display row is half a sample: sample 100.3 lies on row 201, whose time round(196.48) = 196
  // scaled back to the sample axis gives 98 ns; rows 200 and 201 differ by one nanosecond.
  EXPECT_EQ(PointerReadOut(settings, 0, 100.3, 500, false, 1.0, '.').yNanoseconds, "98");
  EXPECT_EQ(PointerReadOut(settings, 0, 100.0, 500, false, 1.0, '.').yNanoseconds, "98");
  // Row 220 gives round(215.05) = 215, which halves to 107.5 and is shown as 108.
  EXPECT_EQ(PointerReadOut(settings, 0, 110.0, 500, false, 1.0, '.').yNanoseconds, "108");
}

TEST_F(PointerReadOutTest, BadInputGivesSensibleTexts) {
  settings.SetSpeedLight(0);
  // A SpeedLight of 0 yields zero depth rather than failing.
  EXPECT_EQ(PointerReadOut(settings, 0, 100, 1000, false, 1.0, '.').yMetres, "0.00");
  settings.SetNullShift(5000);  // beyond the trace: above the null line
  settings.SetSpeedLight(100);
  EXPECT_EQ(PointerReadOut(settings, 0, 100, 1000, false, 1.0, '.').yMetres.front(), '-');
  // An unreadable span entry blanks both vertical texts while the trace text is still given.
  settings.SetSpanEntry(settings.Span(), "n/a");
  const TPointerReadOut out = PointerReadOut(settings, 3, 100, 1000, false, 1.0, '.');
  EXPECT_EQ(out.yMetres, "");
  EXPECT_EQ(out.yNanoseconds, "");
  EXPECT_EQ(out.xTraces, "3");
}

TEST(InfoWindow, ContrastAsTheSliderShowsIt) {
  // Doubling the contrast from 100 moves the slider down 20, seven doublings to 12800 move it 140,
  // and contrast 0 reads like 1.
  EXPECT_EQ(ContrastSliderValue(100), 0);
  EXPECT_EQ(ContrastSliderValue(1), 133);
  EXPECT_EQ(ContrastSliderValue(12800), -140);
  EXPECT_EQ(ContrastSliderValue(200), -20);
  EXPECT_EQ(ContrastSliderValue(0), 133);
}

}  // namespace
}  // namespace dorvane
