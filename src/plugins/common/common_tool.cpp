/*
 * Holds the behaviour every tool shares: its texts for the host, the caption and Executing flag,
 * the stream layout of a saved tool, and how working samples reach a tool's Process. Execute works
 * on the profile's working samples and processes only whole traces. A restart first restores the
 * input from a kept copy, then feeds Process all at once, in cache-sized runs, or trace by trace
 * through FilterTracesYielding, as the tool's RestartFeed chooses. OpenDialog snapshots the
 * caption, Executing flag and parameters so that PutBackRestoreState can return to them.
 */
#include "plugins/common/common_tool.h"

#include <algorithm>
#include <cstring>

#include "base/cp1251.h"
#include "base/rounding.h"
#include "plugins/common/tool_dialog.h"
#include "plugins/common/tool_stream.h"

namespace dorvane {

// Zero-fills the whole buffer, then copies at most size bytes, so a text shorter than size ends in
// a zero and a longer one fills the buffer exactly. A null buffer or a size of 0 or less is left
// untouched.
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

// An unknown kind gives the empty text, so the buffer is only zeroed.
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
  // Half of RawSize, rounded half to even: a RawSize of 7 gives 4 and a RawSize of 5 gives 2.
  return profile_ == nullptr ? 0 : RoundHalfEven(profile_->RawSize() / 2.0L);
}

void TCommonTool::Execute(bool restart) {
  if (profile_ == nullptr) return;
  const std::int64_t count = NumSamples();
  TSample* exDat = profile_->ExDat();
  if (count <= 0 || exDat == nullptr) return;
  const std::span<TSample> working(exDat, static_cast<std::size_t>(count));
  const std::int32_t longTrace = profile_->LongTrace();
  // Only whole traces are processed: 1000 samples with traces of 300 give 3 traces (900 samples),
  // and the last 100 are left alone. A tool that is not executing gets 0 traces.
  const std::int64_t traces = executing_ && longTrace > 0 ? count / longTrace : 0;
  if (restart) {
    inputCopy_.Resize(working.size());
    hasInputCopy_ = true;
    Restart(working, traces, longTrace);
    return;
  }
  // Outside a restart, the copy is refreshed from the current input before Process changes it, and
  // only while the tool keeps one.
  if (keepsInputCopy_) inputCopy_.Keep(working);
  hasInputCopy_ = keepsInputCopy_;
  if (traces > 0) Process(working.first(static_cast<std::size_t>(traces * longTrace)), traces, longTrace);
}

void TCommonTool::Restart(std::span<TSample> working, std::int64_t traces, std::int32_t longTrace) {
  const auto processed = static_cast<std::size_t>(traces * longTrace);
  // With no whole traces the feed is WholeInput, so the full input is restored and nothing is
  // processed.
  const TRestartFeed feed = traces > 0 ? RestartFeed() : TRestartFeed::WholeInput;
  // Samples after the whole traces stay as the input had them.
  inputCopy_.Restore(feed == TRestartFeed::WholeInput ? 0 : processed,
                     working.subspan(feed == TRestartFeed::WholeInput ? 0 : processed));
  if (traces == 0) return;
  switch (feed) {
    case TRestartFeed::WholeInput:
      Process(working.first(processed), traces, longTrace);
      break;
    case TRestartFeed::TraceRuns: {
      // A run of traces small enough to stay in the cache between its restore and its step.
      constexpr std::int64_t kRunSamples = 1 << 14;
      // E.g. traces of 512 samples give runs of 32 traces, while traces longer than 16384 samples
      // go one at a time.
      const std::int64_t run = std::max<std::int64_t>(1, kRunSamples / longTrace);
      for (std::int64_t first = 0; first < traces; first += run) {
        const std::int64_t n = std::min(run, traces - first);
        const std::span<TSample> piece = working.subspan(static_cast<std::size_t>(first * longTrace),
                                                         static_cast<std::size_t>(n * longTrace));
        // Each run is restored just before it is processed, after the earlier runs have already
        // been changed.
        inputCopy_.Restore(static_cast<std::size_t>(first * longTrace), piece);
        Process(piece, n, longTrace);
      }
      break;
    }
    case TRestartFeed::TraceByTrace: {
      // The guard clears readsInputCopy_ however Process leaves, by an exception too, so later
      // filtering reads the working samples again.
      struct TReading {
        bool& flag;
        ~TReading() { flag = false; }
      } reading{readsInputCopy_};
      readsInputCopy_ = true;
      Process(working.first(processed), traces, longTrace);
      break;
    }
  }
}

// Turning the copy off frees it at once; turning it on takes effect at the next Execute.
void TCommonTool::KeepRestartCopy(bool keep) {
  keepsInputCopy_ = keep;
  if (keep) return;
  inputCopy_.Release();
  hasInputCopy_ = false;
}

// Filters one trace at a time through a one-trace buffer and lets the profile handle events after
// each trace. A trace past the end of the working samples, or any trace when there are no samples,
// is skipped but still yields.
void TCommonTool::FilterTracesYielding(std::int64_t traces, std::int32_t longTrace, const TTraceFilter& filter) {
  const auto length = static_cast<std::size_t>(longTrace);
  std::vector<TSample> buffer(length);
  for (std::int64_t t = 0; t < traces; ++t) {
    const std::size_t start = static_cast<std::size_t>(t) * length;
    TSample* exDat = profile_->ExDat();
    if (exDat != nullptr && static_cast<std::int64_t>(start + length) <= NumSamples()) {
      if (readsInputCopy_) {
        // A restart reads the trace from the copy and writes the working samples once.
        inputCopy_.Restore(start, buffer);
        filter(buffer.data(), exDat + start);
      } else {
        // Outside a restart the filter writes into the buffer, which is copied back afterwards, so
        // it never reads samples it has already changed.
        filter(exDat + start, buffer.data());
        std::copy(buffer.begin(), buffer.end(), exDat + start);
      }
    }
    try {
      profile_->ProcessEvents();
    } catch (...) {
      // A run stopped here leaves the traces not yet filtered as the tool's input, as a whole restore would.
      if (readsInputCopy_) RestoreInputFrom(start + length, static_cast<std::size_t>(traces) * length);
      throw;
    }
  }
}

void TCommonTool::RestoreInputFrom(std::size_t first, std::size_t end) {
  TSample* exDat = profile_->ExDat();
  // The end is clamped to both the copy's size and the working samples, so only the samples both
  // hold are restored.
  end = std::min({end, inputCopy_.Size(), static_cast<std::size_t>(std::max<std::int64_t>(0, NumSamples()))});
  if (exDat != nullptr && first < end) inputCopy_.Restore(first, std::span<TSample>(exDat + first, end - first));
}

// Writes the start offset as a placeholder, then the entry, then seeks back to overwrite the
// placeholder with the end offset before returning to the end. A reader can then skip the entry,
// e.g. an entry from 100 to 160 begins with 160.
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

// Reading starts at the caption: the offset and name that SaveToStream writes first are not read
// here.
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
  // A dialog needs the input kept even when restarts keep no copy, so the working samples are
  // copied once when no copy is held.
  if (!hasInputCopy_ && profile_ != nullptr && profile_->ExDat() != nullptr) {
    inputCopy_.Keep({profile_->ExDat(), static_cast<std::size_t>(NumSamples())});
    hasInputCopy_ = true;
  }
  // Without a window the dialog uses English.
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
  // Qt's Accepted result of 1 is passed on as 1, and any other result becomes 2.
  return result == 1 ? 1 : 2;
}

}  // namespace dorvane
