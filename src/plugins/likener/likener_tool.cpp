/*
 * Runs the adaptive filter over each trace through FilterTracesYielding, using the tool's current
 * vertical base. The block argument is not used.
 */
#include "plugins/likener/likener_tool.h"

namespace dorvane::likener {

TLikener::TLikener() : TParameterTool(kToolName, kDescriptionEn, kDescriptionRuUtf8) {}

void TLikener::Process(std::span<TSample>, std::int64_t traces, std::int32_t longTrace) {
  const auto length = static_cast<std::size_t>(longTrace);
  FilterTracesYielding(traces, longTrace, [&](const TSample* input, TSample* output) {
    FilterTrace(input, output, length, VerticalBase());
  });
}

}  // namespace dorvane::likener
