#include "plugins/likener/likener_tool.h"

#include "plugins/common/plugin_byte_stream.h"
#include "plugins/likener/likener_form.h"

namespace dorvane::likener {

TLikener::TLikener() : TCommonTool(kToolName, kDescriptionEn, kDescriptionRuUtf8) {}

void TLikener::Process(std::span<long double>, std::int64_t traces, std::int32_t longTrace) {
  const auto length = static_cast<std::size_t>(longTrace);
  FilterTracesYielding(traces, longTrace, [&](const long double* input, long double* output) {
    FilterTrace(input, output, length, bases_.vertical);
  });
}

void TLikener::SavePayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  WriteBases(bytes, bases_);
}

void TLikener::LoadPayload(plugin::IStream& stream) {
  TPluginByteStream bytes(stream);
  bases_ = ReadBases(bytes);
}

std::unique_ptr<TToolDialog> TLikener::CreateDialog(QWidget* parent) {
  return std::make_unique<TDlgForm>(*this, parent);
}

}  // namespace dorvane::likener
