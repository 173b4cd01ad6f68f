// The gain curve sampled from the knots of a settings record, and the rules that turn it into the sampling
// mask and the recorded range (the settings commit shared by the settings window and zarn acquire).
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "profile/settings_data.h"

namespace dorvane {

struct TCurvePoint {
  double x = 0;  // sampling position
  double y = 0;  // gain code
};
using TGainCurve = std::vector<TCurvePoint>;
using TSamplingMask = std::array<std::uint8_t, kGridBytes>;

// Cubic pieces with zero slope at every knot, one point per `step`; the last knot itself is left out.
TGainCurve SampleGainCurve(const std::vector<TCurvePoint>& knots, double step);
std::vector<TCurvePoint> KnotsOf(const TSettingData& settings);

// Positions strictly inside the curve whose code 1023 - i is a multiple of overStep; empty for no curve.
TSamplingMask BuildSamplingMask(const TGainCurve& curve, int overStep);
bool MaskSelects(const TSamplingMask& mask, int position);
int SelectedPositionCount(const TSamplingMask& mask);

// Commits the knots of `settings`: sorted and rounded knots, Start and Stop from the curve, LongTrace while
// the profile holds no data, and the sampling mask. Returns the curve sampled with step 1.
TGainCurve CommitGainCurve(TSettingData& settings, bool profileHasData);

}  // namespace dorvane
