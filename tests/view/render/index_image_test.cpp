/*
 * Checks how sample values become 8-bit palette indices through brightness, contrast and stacking,
 * and the index image built from them. The image has one column per whole trace, can be mirrored
 * so the last trace is on the left, and grows column by column during acquisition. Large images
 * are filled through a table of whole values, which must agree with the per-value formula.
 */
#include "view/render/index_image.h"

#include <gtest/gtest.h>

namespace dorvane {
namespace {

struct TIndexCase {
  TSample value;
  std::int32_t brightness, contrast, sum;
  int index;
};

TEST(ValueToIndex, MapsThroughBrightnessContrastAndStacking) {
  // The rows fit round(value × 100 / (4 × contrast × Sum)) + 127 + brightness, with halves going
  // to even and the result clamped to 0..255. For example, 2 gives 127.5 → 128 and 6 gives 128.5 →
  // 128. −600 with brightness 255 gives −150 + 127 + 255 = 232, and 400 at contrast 200 gives 50 +
  // 127 = 177.
  const TIndexCase cases[] = {
      {0, 0, 100, 1, 127},    {512, 0, 100, 1, 255},  {-508, 0, 100, 1, 0},   {2, 0, 100, 1, 128},
      {-2, 0, 100, 1, 126},   {6, 0, 100, 1, 128},    {-508, 255, 100, 1, 255}, {-600, 255, 100, 1, 232},
      {512, -255, 100, 1, 0}, {400, 0, 100, 4, 152},  {400, 0, 200, 1, 177},  {-40000, 0, 100, 1, 0},
      {8, 10, 100, 1, 139},   {1e30L, 0, 100, 1, 255},
  };
  for (const TIndexCase& c : cases)
    EXPECT_EQ(ValueToIndex(c.value, {c.brightness, c.contrast, c.sum}), c.index)
        << c.value << " B=" << c.brightness << " C=" << c.contrast << " Sum=" << c.sum;
}

TEST(ValueToIndex, ADivisorBelowOneCountsAsOne) {
  // Contrast 0 makes the divisor 0, which is counted as 1, so value 1 maps to 100 + 127 = 227.
  EXPECT_EQ(ValueToIndex(1, {0, 0, 1}), 227);
}

TEST(IndexImage, ColumnsAreTracesAndMirroringPutsTheLastTraceLeft) {
  // Three traces of two samples; a fourth, partial trace is not drawn.
  const std::vector<TSample> working = {0, 4, 40, 44, 80, 84, 200};
  // The values are read trace after trace, two samples each. Sample 4 maps to 4 / 4 + 127 = 128
  // and sample 84 to 21 + 127 = 148.
  const TIndexImage forth = BuildIndexImage(working, 2, 3, {}, false);
  ASSERT_EQ(forth.width, 3);
  ASSERT_EQ(forth.height, 2);
  EXPECT_EQ(forth.At(0, 0), 127);
  EXPECT_EQ(forth.At(0, 1), 128);
  EXPECT_EQ(forth.At(2, 1), 148);
  const TIndexImage back = BuildIndexImage(working, 2, 3, {}, true);
  EXPECT_EQ(back.At(0, 1), 148);
  EXPECT_EQ(back.At(2, 0), 127);
}

TEST(IndexImage, ProgressEndsAtTheTotal) {
  std::vector<TSample> working(200 * 3, 0);
  std::vector<int> reports;
  // The callback receives the number of traces done and the total number of traces. The reports
  // may repeat a value but must never go back, and the last report must equal the total.
  BuildIndexImage(working, 3, 200, {}, false, [&](int done, int total) {
    EXPECT_EQ(total, 200);
    reports.push_back(done);
  });
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), 200);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
}

TEST(IndexImage, PutColumnGrowsAndKeepsColumnsWhenTheTraceLengthChanges) {
  // The image starts with no columns and a height of 3. Column 0 maps 400 to 227, and column 1
  // maps 12 to 3 + 127 = 130.
  TIndexImage image{0, 3, {}};
  const std::int16_t first[] = {0, 400, -400};
  PutIndexColumn(image, 0, first, {});
  const std::int16_t second[] = {4, 8, 12};
  PutIndexColumn(image, 1, second, {});
  ASSERT_EQ(image.width, 2);
  EXPECT_EQ(image.At(0, 1), 227);
  EXPECT_EQ(image.At(1, 2), 130);
  const std::int16_t longer[] = {0, 0, 0, 0};
  PutIndexColumn(image, 2, longer, {});
  // A longer trace raises the height to 4 without disturbing the earlier columns, whose new bottom
  // row holds 0.
  ASSERT_EQ(image.height, 4);
  ASSERT_EQ(image.width, 3);
  EXPECT_EQ(image.At(0, 1), 227);
  EXPECT_EQ(image.At(1, 2), 130);
  EXPECT_EQ(image.At(1, 3), 0);
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

// Large images look whole raw values up in a table; every value must map as ValueToIndex maps it.
TEST(IndexImage, LargeImagesMapEveryValueAsTheFormula) {
  // There are 600 × 512 = 307,200 values. i × 7919 mod 70000 − 35000 spreads them over
  // −35000..34999, every third value carries a half, and some are multiplied by a million so they
  // fall far outside the table.
  const int traces = 600, samples = 512;
  std::vector<TSample> working(static_cast<std::size_t>(traces) * samples);
  for (std::size_t i = 0; i < working.size(); ++i) {
    const TSample whole = static_cast<TSample>(static_cast<int>(i * 7919 % 70000) - 35000);
    working[i] = i % 3 == 0 ? whole + 0.5L : i % 5 == 0 ? whole * 1e6L : whole;
  }
  working[0] = 6;  // a half that rounds to even
  working[1] = -32768;
  working[2] = 32767;
  working[3] = 32767.999L;
  // The second mapping uses a negative brightness, a small contrast and stacking 3, so the table
  // must reproduce the clamping and the rounding as well.
  for (const TIndexMapping mapping : {TIndexMapping{0, 100, 1}, TIndexMapping{-40, 7, 3}}) {
    const TIndexImage image = BuildIndexImage(working, samples, traces, mapping, false);
    for (int t = 0; t < traces; ++t)
      for (int s = 0; s < samples; ++s)
        ASSERT_EQ(image.At(t, s), ValueToIndex(working[static_cast<std::size_t>(t) * samples + s], mapping))
            << t << "," << s;
  }
}

}  // namespace
}  // namespace dorvane
