/*
 * Locates depth zero from the mean trace of the raw samples and formats a sample's depth.
 * SampleRowSums adds each sample row over the whole traces. FindNullShift scans those sums for the
 * first steep rise. NullDepthText turns a sample into metres through the settings' rounded time
 * and light speed.
 */
#include "view/render/null_search.h"

#include <cmath>

#include "base/number_format.h"
#include "profile/settings_data.h"

namespace dorvane {
namespace {

constexpr int kRiseDistance = 5;
constexpr TSample kRiseThreshold = 10;

}  // namespace

std::vector<TSample> SampleRowSums(std::span<const std::int16_t> raw, int longTrace) {
  if (longTrace < 1) return {};
  // Whole numbers add up exactly in 64 bits (2^48 traces of the largest sample), and much faster.
  std::vector<std::int64_t> exact(static_cast<std::size_t>(longTrace), 0);
  const std::size_t traces = raw.size() / static_cast<std::size_t>(longTrace);
  for (std::size_t t = 0; t < traces; ++t) {
    const std::int16_t* trace = raw.data() + t * longTrace;
    for (int i = 0; i < longTrace; ++i) exact[i] += trace[i];
  }
  return {exact.begin(), exact.end()};
}

std::optional<int> FindNullShift(std::span<const std::int16_t> raw, int longTrace) {
  if (longTrace < 1) return std::nullopt;
  const auto traces = static_cast<TSample>(raw.size() / static_cast<std::size_t>(longTrace));
  if (traces < 1) return std::nullopt;
  const std::vector<TSample> sums = SampleRowSums(raw, longTrace);
  for (int g = kRiseDistance; g < longTrace; ++g) {
    // The mean at g is compared with the size of the mean five samples earlier; e.g. means 3 then
    // 20 at g = 12 give 17 > 10 and report sample 7.
    if (sums[g] / traces - std::abs(sums[g - kRiseDistance] / traces) > kRiseThreshold) return g - kRiseDistance;
  }
  return std::nullopt;
}

std::string NullDepthText(const TSettingData& settings, int sample, char decimalSeparator) {
  const long long product = static_cast<long long>(settings.SampleToTimeRounded(sample)) * settings.SpeedLight();
  return FormatFixed2(product / 2000.0L, decimalSeparator);
}

}  // namespace dorvane
