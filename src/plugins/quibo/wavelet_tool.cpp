#include "plugins/quibo/wavelet_tool.h"

#include <algorithm>

#include "plugins/common/plugin_byte_stream.h"
#include "plugins/quibo/correlation.h"
#include "plugins/quibo/wavelet_form.h"
#include "plugins/quibo/wavelet_payload.h"

namespace dorvane::quibo {

TWavelet::TWavelet() : TCommonTool(kToolName, kDescriptionEn, kDescriptionRuUtf8) {}

TWavelet::~TWavelet() = default;

std::int32_t TWavelet::ShowDialog(bool adding) {
  pickedSegment_.clear();
  return TCommonTool::ShowDialog(adding);
}

void TWavelet::AreaPicked(std::int32_t trace, std::int32_t first, std::int32_t count) {
  pickedSegment_.clear();
  const std::int64_t longTrace = Profile() != nullptr ? Profile()->LongTrace() : 0;
  const auto& input = InputCopy();
  const std::int64_t start = static_cast<std::int64_t>(trace) * longTrace + first;
  // The host clamps the area to the profile; a segment outside the input copy is cut to what it holds.
  if (trace >= 0 && first >= 0 && count > 0 && start < static_cast<std::int64_t>(input.size())) {
    const std::int64_t end = std::min<std::int64_t>(start + count, static_cast<std::int64_t>(input.size()));
    pickedSegment_.assign(input.begin() + start, input.begin() + end);
  }
  if (dialog_ != nullptr) dialog_->ShowPickedSegment();
}

TBuiltWavelet TWavelet::BuildWavelet(int timeScale) {
  TBuiltWavelet built = quibo::BuildWavelet(parameters_, timeScale, pictureWidth_, pictureHeight_);
  coefficients_ = built.coefficients;
  maxOffset_ = built.maxOffset;
  return built;
}

void TWavelet::Process(std::span<long double>, std::int64_t traces, std::int32_t longTrace) {
  TTraceCorrelator correlator(coefficients_, static_cast<std::size_t>(longTrace));
  FilterTracesYielding(traces, longTrace,
                       [&](const long double* input, long double* output) { correlator.FilterTrace(input, output); });
}

void TWavelet::SavePayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  WritePayload(bytes, {parameters_, pickScale_, maxOffset_, coefficients_});
}

void TWavelet::LoadPayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  const TWaveletPayload payload = ReadPayload(bytes);
  parameters_ = payload.parameters;
  pickScale_ = payload.pickScale;
  maxOffset_ = payload.maxOffset;
  coefficients_ = payload.coefficients;
}

std::unique_ptr<TToolDialog> TWavelet::CreateDialog(QWidget* parent) {
  return std::make_unique<TDlgForm>(*this, parent);
}

}  // namespace dorvane::quibo
