// Depth zero of a profile found from its mean trace: the first place where the mean rises by more than 10 over
// five samples; and the depth in metres shown for a sample.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/sample.h"

namespace dorvane {

class TSettingData;

// Sum over the whole traces of each sample row (a short last trace is left out).
std::vector<TSample> SampleRowSums(std::span<const std::int16_t> raw, int longTrace);

// The sample of depth zero, or nothing when the mean trace never rises that steeply.
std::optional<int> FindNullShift(std::span<const std::int16_t> raw, int longTrace);

// Metres of depth at sample `sample` below sample 0, two decimals, the locale's separator.
std::string NullDepthText(const TSettingData& settings, int sample, char decimalSeparator);

}  // namespace dorvane
