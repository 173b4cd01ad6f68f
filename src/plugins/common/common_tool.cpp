#include "plugins/common/common_tool.h"

#include <algorithm>
#include <cstring>

#include "base/cp1251.h"
#include "base/rounding.h"
#include "plugins/common/tool_dialog.h"
#include "plugins/common/tool_stream.h"

namespace dorvane {

void TransferText(const std::string& text, char* buffer, std::int32_t size) {
  if (buffer == nullptr || size <= 0) return;
  std::memset(buffer, 0, static_cast<std::size_t>(size));
  std::memcpy(buffer, text.data(), std::min(text.size(), static_cast<std::size_t>(size)));
}

TCommonTool::TCommonTool(std::string toolName, std::string descriptionEn, const std::string& descriptionRuUtf8)
    : toolName_(std::move(toolName)),
      descriptionEn_(std::move(descriptionEn)),
      descriptionRu_(Utf8ToCp1251(descriptionRuUtf8)) {
  SetCaption(toolName_.c_str());
}

TCommonTool::~TCommonTool() = default;

void TCommonTool::GetText(std::uint32_t kind, char* buffer, std::int32_t size) {
  static const std::string empty;
  static const std::string tool = "Tool";
  const std::string* text = &empty;
  switch (kind) {
    case plugin::kTextKind: text = &tool; break;
    case plugin::kTextCaption: text = &caption_; break;
    case plugin::kTextName: text = &toolName_; break;
    case plugin::kTextDescriptionEn: text = &descriptionEn_; break;
    case plugin::kTextDescriptionRu: text = &descriptionRu_; break;
    default: break;
  }
  TransferText(*text, buffer, size);
}

void TCommonTool::SetCaption(const char* caption) {
  caption_ = caption == nullptr ? std::string() : std::string(caption);
  if (caption_.size() > kToolCaptionLimit) caption_.resize(kToolCaptionLimit);
}

std::int64_t TCommonTool::NumSamples() const {
  return profile_ == nullptr ? 0 : RoundHalfEven(profile_->RawSize() / 2.0L);
}

void TCommonTool::Execute(bool restart) {
  if (profile_ == nullptr) return;
  const std::int64_t count = NumSamples();
  TSample* exDat = profile_->ExDat();
  if (count <= 0 || exDat == nullptr) return;
  const std::span<TSample> working(exDat, static_cast<std::size_t>(count));
  if (restart) {
    inputCopy_.Resize(working.size());
    inputCopy_.Restore(0, working);
  } else {
    inputCopy_.Keep(working);
  }
  hasInputCopy_ = true;
  const std::int32_t longTrace = profile_->LongTrace();
  const std::int64_t traces = executing_ && longTrace > 0 ? count / longTrace : 0;
  const std::span<TSample> processed = working.first(static_cast<std::size_t>(traces * longTrace));
  if (traces > 0) Process(processed, traces, longTrace);
}

void TCommonTool::FilterTracesYielding(std::int64_t traces, std::int32_t longTrace, const TTraceFilter& filter) {
  const auto length = static_cast<std::size_t>(longTrace);
  std::vector<TSample> output(length);
  for (std::int64_t t = 0; t < traces; ++t) {
    const std::size_t start = static_cast<std::size_t>(t) * length;
    TSample* exDat = profile_->ExDat();
    if (exDat != nullptr && static_cast<std::int64_t>(start + length) <= NumSamples()) {
      filter(exDat + start, output.data());
      std::copy(output.begin(), output.end(), exDat + start);
    }
    profile_->ProcessEvents();
  }
}

void TCommonTool::SaveToStream(plugin::IStream& stream) {
  const std::int64_t start = stream.Position();
  WriteToolI32(stream, static_cast<std::int32_t>(start));
  WriteShortString(stream, toolName_);
  WriteShortString(stream, caption_);
  WriteToolU8(stream, executing_ ? 1 : 0);
  SavePayload(stream);
  const std::int64_t end = stream.Position();
  stream.Seek(start);
  WriteToolI32(stream, static_cast<std::int32_t>(end));
  stream.Seek(end);
}

void TCommonTool::LoadFromStream(plugin::IStream& stream) {
  SetCaptionText(ReadShortString(stream));
  executing_ = ReadToolU8(stream) != 0;
  LoadPayload(stream);
}

void TCommonTool::Notify() {
  if (profile_ != nullptr) profile_->NotifyToolChanged();
}

void TCommonTool::SaveRestoreState() {
  savedExecuting_ = executing_;
  savedCaption_ = caption_;
  SaveParameterState();
}

void TCommonTool::PutBackRestoreState() {
  executing_ = savedExecuting_;
  PutBackParameterState();
  caption_ = savedCaption_;
}

std::unique_ptr<TToolDialog> TCommonTool::OpenDialog(bool adding) {
  if (!hasInputCopy_ && profile_ != nullptr && profile_->ExDat() != nullptr) {
    inputCopy_.Keep({profile_->ExDat(), static_cast<std::size_t>(NumSamples())});
    hasInputCopy_ = true;
  }
  language_ = profile_ != nullptr && profile_->HasWindow() ? profile_->Language() : plugin::kLanguageEnglish;
  QWidget* parent = profile_ != nullptr ? static_cast<QWidget*>(profile_->DialogParent()) : nullptr;
  std::unique_ptr<TToolDialog> dialog = CreateDialog(parent);
  dialog->RetranslateUi();
  dialog->SetReady(false);
  SaveRestoreState();
  if (profile_ != nullptr) {
    profile_->IncrementOpenToolDialogs();
    dialog->CountAsOpen();
  }
  dialog->SetAdding(adding);
  return dialog;
}

std::int32_t TCommonTool::ShowDialog(bool adding) {
  std::unique_ptr<TToolDialog> dialog = OpenDialog(adding);
  const int result = dialog->exec();
  return result == 1 ? 1 : 2;
}

}  // namespace dorvane
