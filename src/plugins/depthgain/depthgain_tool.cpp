#include "plugins/depthgain/depthgain_tool.h"

#include "plugins/common/plugin_byte_stream.h"
#include "plugins/depthgain/depthgain_dialog.h"
#include "plugins/depthgain/depthgain_payload.h"

namespace dorvane::depthgain {

TDepthgain::TDepthgain()
    : TCommonTool(kToolName, kDescriptionEn, kDescriptionRuUtf8),
      curve_(kCurveLeft, kCurveTop, kCurveWidth, 0),
      restoreCurve_(curve_) {}

void TDepthgain::SetProfile(plugin::IHostProfile* profile) {
  TCommonTool::SetProfile(profile);
  curve_ = TListOfDots(kCurveLeft, kCurveTop, kCurveWidth, profile != nullptr ? profile->LongTrace() : 0);
  restoreCurve_ = curve_;
}

void TDepthgain::SaveToStream(plugin::IStream& stream) {
  TCommonTool::SaveToStream(stream);
  restoreCurve_ = curve_;
}

void TDepthgain::Notify() {
  if (Profile() != nullptr) Profile()->PostToolChanged();
}

void TDepthgain::Process(std::span<long double>, std::int64_t traces, std::int32_t longTrace) {
  // The gains at the profile's own height; the curve itself stays at the dialog's height, so repeated runs
  // do not wear its points down by rounding.
  TListOfDots rows = curve_;
  rows.SetHeight(longTrace);
  rows.Compute();
  const std::vector<long double>& gain = rows.RowGain();
  const auto length = static_cast<std::size_t>(longTrace);
  FilterTracesYielding(traces, longTrace, [&](const long double* input, long double* output) {
    for (std::size_t s = 0; s < length; ++s) output[s] = input[s] * gain[s];
  });
}

void TDepthgain::SavePayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  WritePoints(bytes, curve_.Points());
}

void TDepthgain::LoadPayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  curve_.LoadPoints(ReadPoints(bytes));
  curve_.Compute();
}

std::unique_ptr<TToolDialog> TDepthgain::CreateDialog(QWidget* parent) {
  return std::make_unique<TDepthgainDialog>(*this, parent);
}

}  // namespace dorvane::depthgain
