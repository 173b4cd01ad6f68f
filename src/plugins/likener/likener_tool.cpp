#include "plugins/likener/likener_tool.h"

#include "plugins/common/plugin_byte_stream.h"
#include "plugins/likener/likener_form.h"

namespace dorvane::likener {

TLikener::TLikener() : TCommonTool(kToolName, kDescriptionEn, kDescriptionRuUtf8) {}

void TLikener::Process(std::span<long double> block, std::int64_t traces, std::int32_t longTrace) {
  const auto length = static_cast<std::size_t>(longTrace);
  const long double* input = InputCopy().data();
  for (std::int64_t t = 0; t < traces; ++t) {
    const std::size_t start = static_cast<std::size_t>(t) * length;
    FilterTrace(input + start, block.data() + start, length, bases_.vertical);
    Profile()->ProcessEvents();
  }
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
