/*
 * Checks the view's zoom and size arithmetic. A zoom scale counts stored samples per displayed
 * pixel in thousandths, 1000 being 100 %. NextZoomScale steps it by a factor of 0.8 between fixed
 * limits, ZoomPercent and ZoomScaleOfPercent convert to and from percent, and DisplaySizeOf,
 * ScrollMaximum and AxisRangesOf derive the image size, scroll limit and axis ranges from it.
 * ComputeProportionalFactor gives the horizontal stretch from the profile's settings.
 */
#include "view/render/view_geometry.h"

#include <gtest/gtest.h>

#include "profile/profile_fixture.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

using ViewGeometryTest = test::ProfileTest;

// Zoom in multiplies by 0.8 and rounds: 512 × 0.8 = 409.6 → 410 and 328 × 0.8 = 262.4 → 262, which
// is the floor, so the seventh press repeats it.
TEST(ZoomStep, InStopsAt262AndOutRetracesTheSteps) {
  std::vector<std::int32_t> in;
  std::int32_t scale = 1000;
  for (int press = 0; press < 7; ++press) in.push_back(scale = NextZoomScale(scale, true));
  EXPECT_EQ(in, (std::vector<std::int32_t>{800, 640, 512, 410, 328, 262, 262}));
  // 100000 / 262 = 381.7, shown as 382 %.
  EXPECT_EQ(ZoomPercent(262), 382);
  std::vector<std::int32_t> out;
  // Zoom out divides by 0.8 with halves to even, 262 → 327.5 → 328 and 410 → 512.5 → 512, so the
  // steps in are retraced exactly.
  for (int press = 0; press < 6; ++press) out.push_back(scale = NextZoomScale(scale, false));
  EXPECT_EQ(out, (std::vector<std::int32_t>{328, 410, 512, 640, 800, 1000}));
}

TEST(ZoomStep, OutStopsAt11632) {
  std::int32_t scale = 1000;
  std::vector<std::int32_t> out;
  // From 1000 upward the halves also go to even: 1562.5 → 1562, 3812.5 → 3812 and 11632.5 → 11632,
  // the ceiling.
  for (int press = 0; press < 12; ++press) out.push_back(scale = NextZoomScale(scale, false));
  EXPECT_EQ(out, (std::vector<std::int32_t>{1250, 1562, 1952, 2440, 3050, 3812, 4765, 5956, 7445, 9306, 11632, 11632}));
  EXPECT_EQ(ZoomPercent(11632), 9);
}

TEST(ZoomStep, PercentagesAndScales) {
  // Scale is 100000 / percent rounded: 12 % → 8333.3 → 8333 and 150 % → 666.7 → 667, while 0 %
  // gives 0.
  EXPECT_EQ(ZoomScaleOfPercent(400), 250);
  EXPECT_EQ(ZoomScaleOfPercent(12), 8333);
  EXPECT_EQ(ZoomScaleOfPercent(150), 667);
  EXPECT_EQ(ZoomScaleOfPercent(0), 0);
  EXPECT_EQ(ZoomPercent(1000), 100);
}

TEST_F(ViewGeometryTest, ProportionalFactor) {
  TSettingData settings(&env);
  env.programDir = DORVANE_BIN_DIR;
  settings.Init();
  EXPECT_EQ(ComputeProportionalFactor(settings), 1.0);  // StepofWheell 0
  // span 500, SpeedLight 100, OverStep 2, StepofWheell 50
  int span = -1;
  // SetSpan takes a table index, so look up the index whose value is 500.
  for (int i = 0; i < static_cast<int>(settings.SpanTable().size()); ++i)
    if (settings.SpanTableValue(i) == 500) span = i;
  ASSERT_GE(span, 0);
  settings.SetSpan(static_cast<std::uint8_t>(span));
  settings.SetSpeedLight(100);
  settings.SetOverStep(2);
  settings.SetStepofWheell(50);
  // The expected value is the wheel step over span × OverStep × SpeedLight / (1023 × 2000) × 1000
  // = 48.876, giving 1.023.
  EXPECT_NEAR(ComputeProportionalFactor(settings), 50.0 / (100000.0 / 2046000.0 * 1000.0), 1e-12);
  EXPECT_NEAR(ComputeProportionalFactor(settings), 1.023, 1e-9);
}

TEST(DisplaySize, FollowsZoomAndStretch) {
  // Each side is count × 1000 / scale, the width also times the stretch: 100 traces at 250 → 400,
  // and 512 samples at 8333 → 61.4 → 61.
  EXPECT_EQ(DisplaySizeOf(100, 512, 1.0, 250).width, 400);
  EXPECT_EQ(DisplaySizeOf(100, 512, 1.0, 250).height, 2048);
  EXPECT_EQ(DisplaySizeOf(100, 512, 1.0, 8333).width, 12);
  EXPECT_EQ(DisplaySizeOf(100, 512, 1.0, 8333).height, 61);
  EXPECT_EQ(DisplaySizeOf(100, 512, 1.5, 1000).width, 150);
  EXPECT_EQ(DisplaySizeOf(3, 512, 1.5, 1000).width, 4);  // 4.5 rounds to even
}

TEST(ScrollMaximum, OnlyWhenTheImageIsLarger) {
  // The maximum is image minus area and is never negative.
  EXPECT_EQ(ScrollMaximum(500, 600), 0);
  EXPECT_EQ(ScrollMaximum(600, 600), 0);
  EXPECT_EQ(ScrollMaximum(650, 600), 50);
}

TEST_F(ViewGeometryTest, AxisRangesCoverTheVisiblePart) {
  env.programDir = DORVANE_BIN_DIR;
  TSettingData settings(&env);
  settings.Init();
  const int span500 = [&] {
    for (int i = 0; i < static_cast<int>(settings.SpanTable().size()); ++i)
      if (settings.SpanTableValue(i) == 500) return i;
    return -1;
  }();
  ASSERT_GE(span500, 0);
  settings.SetSpan(static_cast<std::uint8_t>(span500));
  settings.SetOverStep(2);
  settings.SetSpeedLight(100);
  settings.SetNullShift(20);
  // After the settings come scale, scroll x, scroll y and the visible width and height: display
  // rows 50 to 350 and columns 100 to 500, each times 0.8 in stored units.
  const TAxisRanges ranges = AxisRangesOf(settings, 800, 100, 50, 400, 300);
  EXPECT_EQ(ranges.samples.minimum, 40);   // 50 × 0.8
  EXPECT_EQ(ranges.samples.maximum, 280);  // 350 × 0.8
  EXPECT_EQ(ranges.traces.minimum, 80);
  EXPECT_EQ(ranges.traces.maximum, 400);
  // Depth counts from the null shift: samples 40 − 20 and 280 − 20, each 500 × 2 / 1023 ns,
  // converted at SpeedLight 100 over 2000.
  EXPECT_NEAR(ranges.depth.minimum, 20 * 500 * 2 / 1023.0 * 100 / 2000, 1e-12);
  EXPECT_NEAR(ranges.depth.maximum, 260 * 500 * 2 / 1023.0 * 100 / 2000, 1e-12);
  const TAxisRanges half = AxisRangesOf(settings, 1000, 0, 0, 5, 5);
  EXPECT_EQ(half.traces.maximum, 5);
  EXPECT_EQ(AxisRangesOf(settings, 500, 1, 0, 0, 0).traces.minimum, 0);  // 0.5 rounds to even
}

}  // namespace
}  // namespace dorvane
