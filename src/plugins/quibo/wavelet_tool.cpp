/*
 * Implements the tool. ShowDialog and AreaPicked manage the picked trace segment that the dialog
 * draws. BuildWavelet stores the coefficients and peak offset that Process correlates every trace
 * with. The payload functions save and restore these together with the parameters, so the
 * coefficients come either from the dialog's last build or from a tool list that was read.
 */
#include "plugins/quibo/wavelet_tool.h"

#include <algorithm>

#include "plugins/quibo/correlation.h"
#include "plugins/quibo/wavelet_payload.h"

namespace dorvane::quibo {

TWavelet::TWavelet() : TParameterTool(kToolName, kDescriptionEn, kDescriptionRuUtf8) {}

std::int32_t TWavelet::ShowDialog(bool adding) {
  // A newly shown dialog starts without a picked segment.
  pickedSegment_.clear();
  return TCommonTool::ShowDialog(adding);
}

void TWavelet::AreaPicked(std::int32_t trace, std::int32_t first, std::int32_t count) {
  pickedSegment_.clear();
  // Without a profile the trace length is 0, so start reduces to first.
  const std::int64_t longTrace = Profile() != nullptr ? Profile()->LongTrace() : 0;
  const auto held = static_cast<std::int64_t>(RestartCopy().Size());
  // For example, trace 2, longTrace 500 and first 40 give start 1040; with 1200 samples held and
  // count 300, the segment is cut to 1200 − 1040 = 160 samples.
  const std::int64_t start = static_cast<std::int64_t>(trace) * longTrace + first;
  // The host clamps the area to the profile; a segment outside the input copy is cut to what it holds.
  if (trace >= 0 && first >= 0 && count > 0 && start < held) {
    pickedSegment_.resize(static_cast<std::size_t>(std::min<std::int64_t>(start + count, held) - start));
    RestartCopy().Restore(static_cast<std::size_t>(start), pickedSegment_);
  }
  // The segment, even when empty, is redrawn only while a dialog is attached.
  if (dialog_ != nullptr) dialog_->ShowPickedSegment();
}

TBuiltWavelet TWavelet::BuildWavelet(int timeScale) {
  // The picture's height sets how many rows are evaluated, so the coefficient count depends on
  // pictureHeight_ as well as on the time scale.
  TBuiltWavelet built = quibo::BuildWavelet(Params(), timeScale, pictureWidth_, pictureHeight_);
  coefficients_ = built.coefficients;
  maxOffset_ = built.maxOffset;
  return built;
}

void TWavelet::Process(std::span<TSample>, std::int64_t traces, std::int32_t longTrace) {
  // One correlator, sized to the trace length, serves every trace.
  TTraceCorrelator correlator(coefficients_, static_cast<std::size_t>(longTrace));
  FilterTracesYielding(traces, longTrace,
                       [&](const TSample* input, TSample* output) { correlator.FilterTrace(input, output); });
}

void TWavelet::WritePayloadTo(TByteStream& stream) {
  WritePayload(stream, {Params(), pickScale_, maxOffset_, coefficients_});
}

void TWavelet::ReadPayloadFrom(TByteStream& stream) {
  const TWaveletPayload payload = ReadPayload(stream);
  Params() = payload.parameters;
  pickScale_ = payload.pickScale;
  maxOffset_ = payload.maxOffset;
  coefficients_ = payload.coefficients;
}

}  // namespace dorvane::quibo
