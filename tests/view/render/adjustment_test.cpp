// The statistics behind the adjustment dialogs on small fixtures with known answers: the preview's step and
// size, the normalization of a range, the slider scales and the search of depth zero.
#include <gtest/gtest.h>

#include <vector>

#include "view/render/adjustment_preview.h"
#include "view/render/normalization.h"
#include "view/render/null_search.h"

namespace dorvane {
namespace {

// `traces` traces of `samples` samples, sample s of trace t given by `value`.
template <typename F>
std::vector<std::int16_t> Raw(int traces, int samples, F value) {
  std::vector<std::int16_t> raw(static_cast<std::size_t>(traces) * samples);
  for (int t = 0; t < traces; ++t)
    for (int s = 0; s < samples; ++s) raw[static_cast<std::size_t>(t) * samples + s] = static_cast<std::int16_t>(value(t, s));
  return raw;
}

std::int32_t Bytes(int traces, int samples) { return traces * samples * 2; }

TEST(PreviewLayout, StepsFitTheBoxAndTheWidthIsEven) {
  struct Case {
    int traces, samples;
    TPreviewLayout expected;
  };
  const Case cases[] = {
      {1000, 512, {5, 4, 200, 128}},       // ceil(512 / 153) = 4 down; 250 > 208 gives ceil(1000 / 208) = 5 across
      {100, 100, {1, 1, 100, 100}},        // fits as it is
      {101, 100, {1, 1, 100, 100}},        // an odd width is lowered to even
      {100000, 512, {481, 4, 206, 128}},   // a long profile still fills the height
      {300, 512, {4, 4, 74, 128}},         // a short one keeps its proportions
      {1, 512, {4, 4, 0, 128}},            // one trace cannot make an even width
  };
  for (const Case& c : cases) {
    const TPreviewLayout layout = PreviewLayoutFor(Bytes(c.traces, c.samples), c.samples, 208, 153);
    EXPECT_EQ(layout.traceStep, c.expected.traceStep) << c.traces << " x " << c.samples;
    EXPECT_EQ(layout.sampleStep, c.expected.sampleStep) << c.traces << " x " << c.samples;
    EXPECT_EQ(layout.width, c.expected.width) << c.traces << " x " << c.samples;
    EXPECT_EQ(layout.height, c.expected.height) << c.traces << " x " << c.samples;
  }
  EXPECT_EQ(PreviewLayoutFor(0, 512, 208, 153).width, 0);
  EXPECT_EQ(PreviewLayoutFor(1000, 0, 208, 153).width, 0);
}

TEST(Preview, TakesEveryStepthSampleThroughBrightnessAndContrast) {
  // Sample value 4 × (trace + sample): with Sum 1 and contrast 100 the index is value / 4 + 127 + brightness.
  const auto raw = Raw(4, 4, [](int t, int s) { return 4 * (10 * t + s); });
  const TPreviewLayout layout{2, 2, 2, 2};
  const TPreviewImage image = BuildAdjustmentPreview(raw, 4, layout, {5, 100, 1});
  // Pixel (x, y) is trace 2x, sample 2y.
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{127 + 5 + 0, 127 + 5 + 20, 127 + 5 + 2, 127 + 5 + 22}));
  const TPreviewImage saturated = BuildAdjustmentPreview(raw, 4, layout, {255, 100, 1});
  EXPECT_EQ(saturated.pixels, std::vector<std::uint8_t>(4, 255));
}

TEST(Normalization, EntireLooksAtEverySecondSample) {
  const std::vector<std::int16_t> raw = {-1000, -30000, 1000, 30000, 5};
  const auto range = EntireRange(raw);
  ASSERT_TRUE(range);
  EXPECT_EQ(range->hi, 1000);
  EXPECT_EQ(range->lo, -1000);
  EXPECT_FALSE(EntireRange({}));
}

TEST(Normalization, AreaIncludesZeroAndStaysInsideTheProfile) {
  const auto raw = Raw(10, 8, [](int t, int s) { return 100 + t * 8 + s; });
  const TRawRange inner = AreaRange(raw, 8, {2, 2, 1, 3});
  EXPECT_EQ(inner.hi, 100 + 3 * 8 + 3);
  EXPECT_EQ(inner.lo, 0);
  const TRawRange beyond = AreaRange(raw, 8, {8, 50, 6, 50});
  EXPECT_EQ(beyond.hi, 100 + 9 * 8 + 7);
  const TRawRange outside = AreaRange(raw, 8, {20, 5, 0, 8});
  EXPECT_EQ(outside.hi, 0);
  EXPECT_EQ(outside.lo, 0);
}

TEST(Normalization, SpreadsTheRangeOverThePalette) {
  struct Case {
    TRawRange range;
    std::int32_t sum;
    std::int32_t brightness, contrast;
  };
  const Case cases[] = {
      {{1000, -1000}, 1, 0, 98},      // round(2000 × 100 / 2048)
      {{3000, 1000}, 1, 254, 98},     // round(4000 × 127 / 2000)
      {{2048, 0}, 2, 127, 50},
      {{10, 0}, 1, 127, 1},           // contrast 0 would map nothing: the strongest instead
  };
  for (const Case& c : cases) {
    const auto values = Normalize(c.range, c.sum);
    ASSERT_TRUE(values);
    EXPECT_EQ(values->brightness, c.brightness);
    EXPECT_EQ(values->contrast, c.contrast);
  }
}

TEST(Normalization, EqualValuesOrNoStackingGiveNothing) {
  EXPECT_FALSE(Normalize({7, 7}, 1));
  EXPECT_FALSE(Normalize({0, 0}, 1));
  EXPECT_FALSE(Normalize({10, -10}, 0));
}

TEST(SliderScales, ContrastPositionsBothWays) {
  EXPECT_EQ(ContrastOfPosition(-140), 1);
  EXPECT_EQ(ContrastOfPosition(0), 100);
  EXPECT_EQ(ContrastOfPosition(140), 12800);
  EXPECT_EQ(ContrastOfPosition(12), 152);
  EXPECT_EQ(ContrastOfPosition(-1), 97);
  EXPECT_EQ(PositionOfContrast(150), 12);
  EXPECT_EQ(PositionOfContrast(98), -1);
  EXPECT_EQ(PositionOfContrast(100), 0);
  EXPECT_EQ(PositionOfContrast(0), -140);
  EXPECT_EQ(PositionOfContrast(-5), -140);
  EXPECT_EQ(PositionOfContrast(1'000'000), 140);
}

TEST(NullSearch, FindsTheFirstRiseOfTheMeanTrace) {
  struct Case {
    const char* name;
    std::vector<std::int16_t> meanTrace;
    std::optional<int> expected;
  };
  std::vector<std::int16_t> step(64, 0);
  for (int s = 30; s < 64; ++s) step[s] = 100;
  std::vector<std::int16_t> falling(64);
  for (int s = 0; s < 64; ++s) falling[s] = static_cast<std::int16_t>(-20 * s);
  std::vector<std::int16_t> gentle(64);
  for (int s = 0; s < 64; ++s) gentle[s] = static_cast<std::int16_t>(2 * s);  // 10 per 5 samples: not more
  const Case cases[] = {
      {"step at 30", step, 25},
      {"only falling", falling, std::nullopt},
      {"gentle rise", gentle, std::nullopt},
      {"five samples", {0, 0, 0, 0, 500}, std::nullopt},
  };
  for (const Case& c : cases) {
    const int samples = static_cast<int>(c.meanTrace.size());
    // Three traces around the mean: +7, -7 and 0 leave the mean as it is.
    const auto raw = Raw(3, samples, [&](int t, int s) { return c.meanTrace[s] + (t == 0 ? 7 : t == 1 ? -7 : 0); });
    EXPECT_EQ(FindNullShift(raw, samples), c.expected) << c.name;
  }
}

TEST(NullSearch, UsesOnlyWholeTraces) {
  std::vector<std::int16_t> raw(2 * 16 + 5, 0);
  for (int s = 8; s < 16; ++s) raw[s] = raw[16 + s] = 50;
  raw[2 * 16 + 3] = 30000;  // a partial third trace: never read
  EXPECT_EQ(FindNullShift(raw, 16), 3);
  const std::vector<TSample> sums = SampleRowSums(raw, 16);
  ASSERT_EQ(sums.size(), 16u);
  EXPECT_EQ(sums[3], 0);
  EXPECT_EQ(sums[8], 100);
  EXPECT_FALSE(FindNullShift(std::vector<std::int16_t>(5, 0), 16));
}

}  // namespace
}  // namespace dorvane
