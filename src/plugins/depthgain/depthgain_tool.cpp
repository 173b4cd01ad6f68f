/*
 * Runs Depthgain by rebuilding the curve at the profile's trace length and multiplying each sample
 * by its row's gain. It also keeps the curve, its restore copy and the tool-list payload in step.
 */
#include "plugins/depthgain/depthgain_tool.h"

#include "plugins/depthgain/depthgain_payload.h"

namespace dorvane::depthgain {

TDepthgain::TDepthgain()
    : TParameterTool(kToolName, kDescriptionEn, kDescriptionRuUtf8,
                     TListOfDots(kCurveLeft, kCurveTop, kCurveWidth, 0)) {}

void TDepthgain::SetProfile(plugin::IHostProfile* profile) {
  TCommonTool::SetProfile(profile);
  // A new profile replaces the curve with one at the fixed left, top and width and the profile's
  // LongTrace height (0 without a profile), and the restore copy follows.
  Curve() = TListOfDots(kCurveLeft, kCurveTop, kCurveWidth, profile != nullptr ? profile->LongTrace() : 0);
  RestoreCurve() = Curve();
}

void TDepthgain::SaveToStream(plugin::IStream& stream) {
  TCommonTool::SaveToStream(stream);
  // After saving, the restore copy matches what was saved.
  RestoreCurve() = Curve();
}

void TDepthgain::Notify() {
  if (Profile() != nullptr) Profile()->PostToolChanged();
}

void TDepthgain::Process(std::span<TSample>, std::int64_t traces, std::int32_t longTrace) {
  // The gains at the profile's own height; the curve itself stays at the dialog's height, so repeated runs
  // do not wear its points down by rounding.
  TListOfDots rows = Curve();
  rows.SetHeight(longTrace);
  rows.Compute();
  const std::vector<TSample>& gain = rows.RowGain();
  const auto length = static_cast<std::size_t>(longTrace);
  FilterTracesYielding(traces, longTrace, [&](const TSample* input, TSample* output) {
    // Sample s of every trace takes the gain of row s.
    for (std::size_t s = 0; s < length; ++s) output[s] = input[s] * gain[s];
  });
}

void TDepthgain::WritePayloadTo(TByteStream& stream) { WritePoints(stream, Curve().Points()); }

void TDepthgain::ReadPayloadFrom(TByteStream& stream) {
  Curve().LoadPoints(ReadPoints(stream));
  // Compute refreshes the curve's derived rows after its points are loaded.
  Curve().Compute();
}

}  // namespace dorvane::depthgain
