/*
 * Builds the chart's axes: positions at least one unit wide, and amplitude symmetric about zero,
 * scaled by stacking.
 */
#include "view/render/chart_ranges.h"

#include <algorithm>

namespace dorvane {

TAxisRange PositionRange(double first, double last) { return {first, std::max(last, first + 1)}; }

TAxisRange AmplitudeRange(std::int32_t stacking) {
  return {-kTraceAmplitude * stacking, kTraceAmplitude * stacking};
}

}  // namespace dorvane
