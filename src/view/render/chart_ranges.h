// The axis ranges of the settings window's live-trace chart: the sampled positions across and the amplitude
// that a stacked trace can reach.
#pragma once
#include <cstdint>

#include "view/render/view_geometry.h"

namespace dorvane {

// Amplitude of one trace, either way: the stacked sum of `stacking` traces reaches this many times more.
constexpr double kTraceAmplitude = 600.0;

// Positions from `first` to `last`, at least one position wide so a trace of one sample still has an axis.
TAxisRange PositionRange(double first, double last);
// The amplitude axis for traces summed `stacking` times.
TAxisRange AmplitudeRange(std::int32_t stacking);

}  // namespace dorvane
