/*
 * These tests cover the comparator's helpers on their own, with no dialog or host. ApplyThreshold
 * zeroes every sample whose magnitude is strictly below the threshold. The threshold travels
 * through a stream as four bytes. SliderFor and ThresholdAt map between slider positions and
 * thresholds in reverse, so the threshold is the maximum minus the position. BuildHistogram and
 * HistogramBarLengths turn sample magnitudes into bin counts and then into bar lengths scaled to
 * the fullest bin.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plugins/comparator/comparator.h"
#include "plugins/comparator/histogram.h"

namespace dorvane::comparator {
namespace {

TEST(ComparatorGate, ZeroesMagnitudesStrictlyBelowTheThreshold) {
  std::vector<TSample> samples{-9.5L, 9.99L, -10.0L, 12.0L};
  ApplyThreshold(samples, 10);
  EXPECT_EQ(samples, (std::vector<TSample>{0.0L, 0.0L, -10.0L, 12.0L}));
}

TEST(ComparatorGate, ThresholdZeroChangesNothing) {
  // No magnitude is below 0, so every sample, -0.0 included, stays as it was.
  std::vector<TSample> samples{-0.0L, 0.25L, -3.0L};
  const auto before = samples;
  ApplyThreshold(samples, 0);
  EXPECT_EQ(samples, before);
}

TEST(ComparatorPayload, ThresholdRoundTripsAsFourBytes) {
  TMemoryStream stream;
  WriteThreshold(stream, 37.0L);
  EXPECT_EQ(stream.Bytes(), (std::vector<std::uint8_t>{37, 0, 0, 0}));
  stream.Seek(0);
  EXPECT_EQ(ReadThreshold(stream), 37.0L);
}

TEST(ComparatorPayload, ShortPayloadFails) {
  // Two bytes are fewer than the four the threshold needs, so reading throws TStreamError.
  TMemoryStream stream(std::vector<std::uint8_t>{1, 2});
  EXPECT_THROW(ReadThreshold(stream), TStreamError);
}

TEST(ComparatorSlider, RangeFollowsTheLargestMagnitude) {
  const TThresholdSlider slider = SliderFor(3000.0L, kDefaultThreshold);
  EXPECT_EQ(slider.minimum, 1);
  EXPECT_EQ(slider.maximum, 3000);
  EXPECT_EQ(slider.position, 2999);
  EXPECT_EQ(ThresholdAt(slider), 1.0L);
}

TEST(ComparatorSlider, BottomEndIsThresholdZeroAndTopEndMaximumMinusOne) {
  TThresholdSlider slider = SliderFor(500.0L, 20.0L);
  // With maximum 500, the top position gives 500 - 500 = 0 and the bottom gives 500 - 1 = 499;
  // once the position is set, the starting threshold of 20 plays no part.
  slider.position = slider.maximum;
  EXPECT_EQ(ThresholdAt(slider), 0.0L);
  slider.position = slider.minimum;
  EXPECT_EQ(ThresholdAt(slider), 499.0L);
}

TEST(ComparatorSlider, InputOfZerosStillHasAUsableRange) {
  // With all-zero input, the range must still have a minimum no greater than its maximum so that a
  // slider can be built.
  const TThresholdSlider slider = SliderFor(0.0L, 0.0L);
  EXPECT_LE(slider.minimum, slider.maximum);
}

TEST(ComparatorHistogram, CountsMagnitudesInBinsOfTheLargest) {
  const std::vector<TSample> samples{0.0L, -100.0L, 50.0L, 50.0L, -0.2L, 0.3L};
  const THistogram histogram = BuildHistogram(samples.data(), samples.size());
  // The largest magnitude, 100, maps to bin 200, so each bin covers half a unit and 50 falls in
  // bin 100.
  EXPECT_EQ(histogram.maxAmplitude, 100.0L);
  EXPECT_EQ(histogram.counts[200], 1);
  EXPECT_EQ(histogram.counts[100], 2);
  EXPECT_EQ(histogram.counts[0], 2);  // 0 and 0.2 * 2 = 0.4
  EXPECT_EQ(histogram.counts[1], 1);  // 0.6 rounds to 1
  const auto lengths = HistogramBarLengths(histogram);
  // Bar lengths scale against the fullest bin: bin 100, with count 2, gets 160, bins with count 1
  // get half that (80), and an empty bin gets 0.
  EXPECT_EQ(lengths[100], 160);
  EXPECT_EQ(lengths[200], 80);
  EXPECT_EQ(lengths[1], 80);
  EXPECT_EQ(lengths[2], 0);
}

TEST(ComparatorHistogram, InputOfZerosGivesAnEmptyHistogram) {
  // With a maximum of 0, every count and every bar length stays 0.
  const std::vector<TSample> samples(1000, 0.0L);
  const THistogram histogram = BuildHistogram(samples.data(), samples.size());
  EXPECT_EQ(histogram.maxAmplitude, 0.0L);
  for (const auto count : histogram.counts) EXPECT_EQ(count, 0);
  for (const int length : HistogramBarLengths(histogram)) EXPECT_EQ(length, 0);
}

}  // namespace
}  // namespace dorvane::comparator
