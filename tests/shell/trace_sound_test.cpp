/*
 * Tests the generated boom sound and its playback. Boom must last fifteen hundredths of a second
 * at kRate, start at zero, peak above 15000 in its first tenth and end below a fifth of that peak.
 * Play must report playing exactly when a sound device exists.
 */
#include "shell/trace_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace dorvane {
namespace {

TEST(TraceSound, BoomIsShortLoudAtFirstAndFadesOut) {
  const auto samples = TTraceSound::Boom();
  EXPECT_EQ(samples.size(), static_cast<std::size_t>(TTraceSound::kRate * 15 / 100));
  const auto peakOf = [&](std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return peak;
  };
  const std::size_t tenth = samples.size() / 10;
  EXPECT_GT(peakOf(0, tenth), 15000);
  EXPECT_LT(peakOf(samples.size() - tenth, samples.size()), peakOf(0, tenth) / 5);
  EXPECT_EQ(samples.front(), 0);
}

TEST(TraceSound, PlaysWholeOnADeviceAndStaysSilentWithout) {
  TTraceSound sound;
  EXPECT_EQ(sound.Play(), sound.HasDevice());
  EXPECT_EQ(sound.Play(), sound.HasDevice()) << "a second sound cuts the first and plays whole";
}

}  // namespace
}  // namespace dorvane
