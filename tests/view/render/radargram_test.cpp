/*
 * Checks TRadargram, which turns a profile's samples into an index image and that image into a
 * resampled display image. It covers the starting picture, partial traces, backward runs and
 * acquisition, drawing from raw samples or from the working copy, recolouring, appending columns
 * one by one and the proportional stretch. Render builds the indices from the profile. The cases
 * call Rescale after a render, palette, zoom or mode change before reading display pixels that
 * must reflect it.
 */
#include "view/render/radargram.h"

#include <gtest/gtest.h>

#include <cmath>

#include "profile/profile_container.h"
#include "profile/profile_fixture.h"

namespace dorvane {
namespace {

class RadargramTest : public test::ProfileTest {
 protected:
  RadargramTest() : profile(&env) {
    env.programDir = DORVANE_BIN_DIR;
    // The settings are initialised before any trace is appended.
    profile.Settings().Init();
  }
  void AddTraces(int count, int samples) {
    for (int t = 0; t < count; ++t) {
      std::vector<std::int16_t> trace(samples);
      // The values lie in −500..499 and differ by trace and by sample, so a mirrored column can be
      // told apart.
      for (int s = 0; s < samples; ++s) trace[s] = static_cast<std::int16_t>((t * 37 + s * 11) % 1000 - 500);
      profile.AppendTrace(trace);
    }
  }
  T2Dview profile;
};

TEST_F(RadargramTest, ANewViewShowsItsFillColour) {
  // The starting index image is 2 columns wide, and the display is 10 × 512 filled with the given
  // colour, alpha included.
  TRadargram radargram(0xFF123456u);
  EXPECT_EQ(radargram.IndexImage().width, 2);
  EXPECT_EQ(radargram.DisplayImage().width, 10);
  EXPECT_EQ(radargram.DisplayImage().height, 512);
  EXPECT_EQ(radargram.DisplayImage().At(9, 511), 0xFF123456u);
}

TEST_F(RadargramTest, AProfileWithoutSamplesKeepsThePicture) {
  TRadargram radargram;
  // Render reports failure and leaves the earlier index image in place.
  EXPECT_FALSE(radargram.Render(profile, false));
  EXPECT_EQ(radargram.IndexImage().width, 2);
}

TEST_F(RadargramTest, PartialTraceIsNotDrawnAndBackRunsAreMirrored) {
  AddTraces(3, 4);
  profile.AppendTrace(std::vector<std::int16_t>{1, 2});  // LongTrace becomes 2: 14 samples are 7 traces of 2
  profile.Settings().SetLongTrace(4);                    // 14 samples hold 3 whole traces of 4
  TRadargram radargram;
  ASSERT_TRUE(radargram.Render(profile, false));
  EXPECT_EQ(radargram.IndexImage().width, 3);
  EXPECT_EQ(radargram.IndexImage().height, 4);
  const std::uint8_t firstTraceTop = radargram.IndexImage().At(0, 0);
  profile.Settings().SetDirection(TDirection::back);
  radargram.Render(profile, false);
  // With the direction set to back, the first trace moves to the last of the three columns.
  EXPECT_EQ(radargram.IndexImage().At(2, 0), firstTraceTop);
  radargram.Render(profile, true);  // while acquiring, never mirrored
  EXPECT_EQ(radargram.IndexImage().At(0, 0), firstTraceTop);
}

TEST_F(RadargramTest, WithoutToolsTheRawSamplesAreDrawnAndNoWorkingCopyIsMade) {
  AddTraces(700, 512);  // large enough for the lookup table of whole values
  TRadargram fromRaw;
  ASSERT_TRUE(fromRaw.Render(profile, false));
  // Drawing from raw samples must not create the working copy as a side effect.
  EXPECT_FALSE(profile.HasWorkingCopy());
  profile.ExDat();  // a copy of the same values, as a chain run makes it
  TRadargram fromCopy;
  ASSERT_TRUE(fromCopy.Render(profile, false));
  EXPECT_EQ(fromRaw.IndexImage().pixels, fromCopy.IndexImage().pixels);
  // Once the copy holds a value that is not whole, Render reads the copy. 123.5 maps with
  // brightness 0, contrast 100 and the profile's Sum.
  profile.ExDat()[5] = 123.5;
  fromCopy.Render(profile, false);
  EXPECT_EQ(fromCopy.IndexImage().At(0, 5), ValueToIndex(123.5, {0, 100, profile.Settings().Sum()}));
}

TEST_F(RadargramTest, APaletteChangeRecoloursWithoutTouchingIndices) {
  AddTraces(20, 16);
  TRadargram radargram;
  radargram.Render(profile, false);
  radargram.Rescale();
  const std::vector<std::uint8_t> indices = radargram.IndexImage().pixels;
  TPalette palette;
  // Entry i is {255 − i, 0, i, 0}, so an index becomes red 255 − index and blue index under an
  // opaque alpha. At this size each display pixel shows one index pixel.
  for (int i = 0; i < 256; ++i) palette.entries[i] = {static_cast<std::uint8_t>(255 - i), 0, static_cast<std::uint8_t>(i), 0};
  radargram.SetPalette(palette);
  radargram.Rescale();
  EXPECT_EQ(radargram.IndexImage().pixels, indices);
  const std::uint8_t index = radargram.IndexImage().At(5, 7);
  EXPECT_EQ(radargram.DisplayImage().At(5, 7), 0xFF000000u | (255u - index) << 16 | index);
}

TEST_F(RadargramTest, AppendedTracesMatchAWholeRenderAtAnyZoom) {
  for (const std::int32_t zoom : {1000, 640, 2440}) {
    T2Dview live(&env);
    live.Settings().Init();
    TRadargram acquiring;
    acquiring.SetZoomScale(zoom);
    // After every appended trace the hook adds one column and rescales. After 30 traces, the
    // indices and the display must equal a whole render at each of the three zooms. The render is
    // made with acquiring set, so it is not mirrored.
    live.OnTraceAppended = [&] {
      acquiring.AppendColumn(live);
      acquiring.Rescale();
    };
    for (int t = 0; t < 30; ++t) {
      std::vector<std::int16_t> trace(24);
      for (int s = 0; s < 24; ++s) trace[s] = static_cast<std::int16_t>((t * 53 + s * 29) % 900 - 450);
      live.AppendTrace(trace);
    }
    TRadargram whole;
    whole.SetZoomScale(zoom);
    ASSERT_TRUE(whole.Render(live, true));
    whole.Rescale();
    EXPECT_EQ(acquiring.IndexImage().pixels, whole.IndexImage().pixels) << zoom;
    EXPECT_EQ(acquiring.DisplayImage().width, whole.DisplayImage().width) << zoom;
    EXPECT_EQ(acquiring.DisplayImage().pixels, whole.DisplayImage().pixels) << zoom;
  }
}

TEST_F(RadargramTest, ProportionalModeStretchesAcross) {
  AddTraces(100, 32);
  // A wheel step of 400 makes the proportional factor greater than 1. The width becomes round(100
  // × factor) only after proportional mode is turned on, and the height stays at 32.
  profile.Settings().SetStepofWheell(400);
  TRadargram radargram;
  radargram.Render(profile, false);
  const double factor = radargram.ProportionalFactor();
  EXPECT_GT(factor, 1.0);
  radargram.Rescale();
  EXPECT_EQ(radargram.DisplayImage().width, 100);
  radargram.SetProportional(true);
  radargram.Rescale();
  EXPECT_EQ(radargram.DisplayImage().width, static_cast<int>(std::nearbyint(100 * factor)));
  EXPECT_EQ(radargram.DisplayImage().height, 32);
}

}  // namespace
}  // namespace dorvane
