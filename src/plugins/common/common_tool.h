// The base of every processing tool inside a plug-in library: texts, caption, the Execute frame that keeps a
// copy of the tool's input, the tool's block in tool-list streams and the opening of its modal dialog.
// A concrete tool adds its processing step, its stream payload, its parameters and its dialog.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/sample.h"
#include "plugins/common/restart_copy.h"
#include "tools/plugin_api.h"

class QWidget;

namespace dorvane {

class TToolDialog;

// The root of every plug-in object: the language of its dialog and whether it picks radargram areas.
class TPlugin : public plugin::IPlugin {
 public:
  std::int32_t Language() const { return language_; }
  bool GetUsesArea() override { return usesArea_; }

 protected:
  std::int32_t language_ = plugin::kLanguageEnglish;
  bool usesArea_ = false;
};

constexpr std::size_t kToolCaptionLimit = 80;

// Copies one text the plug-in way: `size` zero bytes, then min(length, size) characters.
void TransferText(const std::string& text, char* buffer, std::int32_t size);

class TCommonTool : public TPlugin {
 public:
  // Texts are 8-bit Windows-1251; descriptionRuUtf8 is converted once here.
  TCommonTool(std::string toolName, std::string descriptionEn, const std::string& descriptionRuUtf8);
  ~TCommonTool() override;

  std::uint8_t GetVersion() override { return plugin::kInterfaceVersion; }
  const char* GetKind() override { return "Tool"; }
  void GetText(std::uint32_t kind, char* buffer, std::int32_t size) override;
  void SetProfile(plugin::IHostProfile* profile) override { profile_ = profile; }
  void Execute(bool restart) override;
  void SaveToStream(plugin::IStream& stream) override;
  void LoadFromStream(plugin::IStream& stream) override;
  std::int32_t ShowDialog(bool adding) override;
  plugin::TRect32 GetPluginArea() override { return {}; }
  void AreaPicked(std::int32_t, std::int32_t, std::int32_t) override {}
  void Import(plugin::IHostApplication&) override {}
  void Export(plugin::IHostApplication&) override {}
  void GetCaption(char* buffer, std::int32_t size) override { TransferText(caption_, buffer, size); }
  void SetCaption(const char* caption) override;
  bool GetExecuting() override { return executing_; }
  void SetExecuting(bool executing) override { executing_ = executing; }
  // The library export KeepRestartCopy.
  void KeepRestartCopy(bool keep);

  const std::string& ToolName() const { return toolName_; }
  const std::string& Caption() const { return caption_; }  // Windows-1251
  void SetCaptionText(const std::string& caption) { SetCaption(caption.c_str()); }
  plugin::IHostProfile* Profile() const { return profile_; }
  bool HasInputCopy() const { return hasInputCopy_; }
  // The tool's input as kept for restarts, widened back to working samples.
  std::vector<TSample> InputCopy() const { return inputCopy_.Values(); }
  const TRestartCopy& RestartCopy() const { return inputCopy_; }
  // round(RawSize / 2) of the attached profile, 0 without one.
  std::int64_t NumSamples() const;

  // Tells the profile window that a parameter changed (blocking: the chain has re-run on return).
  virtual void Notify();

  // ShowDialog without the modal loop: input copy, language, dialog, restore state, open-dialog count,
  // buttons. The dialog is not shown yet; hiding or destroying it lowers the count again.
  std::unique_ptr<TToolDialog> OpenDialog(bool adding);
  // Restore state of the dialog's Restore button: Executing, caption and the tool's parameters.
  void SaveRestoreState();
  void PutBackRestoreState();

 protected:
  // The processing step on the tool's input, in place: `traces` whole traces of `longTrace` samples, the
  // whole of `block`; samples after them stay as they are.
  virtual void Process(std::span<TSample> block, std::int64_t traces, std::int32_t longTrace) = 0;
  // How a restart feeds Process: the whole input restored first (any step); a few traces at a time, each run
  // restored and processed while in the cache (a step on each trace alone, in place); or each trace read from
  // the copy by FilterTracesYielding. The output is the same, the last two pass over the samples once.
  enum class TRestartFeed { WholeInput, TraceRuns, TraceByTrace };
  virtual TRestartFeed RestartFeed() const { return TRestartFeed::WholeInput; }
  // For a Process that lets the user interface run after each trace: `filter` turns one trace of the working
  // samples into `output`, which then replaces it; the samples are taken as the host holds them after the
  // events before (a trace appended meanwhile may have moved them). Never keep `output` across events.
  using TTraceFilter = std::function<void(const TSample* input, TSample* output)>;
  void FilterTracesYielding(std::int64_t traces, std::int32_t longTrace, const TTraceFilter& filter);
  virtual void SavePayload(plugin::IStream&) {}
  virtual void LoadPayload(plugin::IStream&) {}
  virtual void SaveParameterState() {}
  virtual void PutBackParameterState() {}
  virtual std::unique_ptr<TToolDialog> CreateDialog(QWidget* parent) = 0;

 private:
  void Restart(std::span<TSample> working, std::int64_t traces, std::int32_t longTrace);
  // Writes samples [first, end) of the input copy back into the working samples, as far as both reach.
  void RestoreInputFrom(std::size_t first, std::size_t end);

  std::string toolName_;
  std::string descriptionEn_;
  std::string descriptionRu_;
  std::string caption_;
  bool executing_ = true;
  plugin::IHostProfile* profile_ = nullptr;
  bool hasInputCopy_ = false;
  bool keepsInputCopy_ = true;
  bool readsInputCopy_ = false;  // FilterTracesYielding takes its input from the copy (a restart)
  TRestartCopy inputCopy_;
  bool savedExecuting_ = true;
  std::string savedCaption_;
};

}  // namespace dorvane

// Defines the exports of a tool library for its one tool class.
#define DORVANE_TOOL_LIBRARY(ToolClass)                                                           \
  extern "C" __attribute__((visibility("default"))) dorvane::plugin::IPlugin* GetTool() {        \
    return std::make_unique<ToolClass>().release();                                               \
  }                                                                                               \
  extern "C" __attribute__((visibility("default"))) void DestroyTool(dorvane::plugin::IPlugin* tool) { \
    std::unique_ptr<dorvane::plugin::IPlugin> owned(tool);                                        \
  }                                                                                               \
  extern "C" __attribute__((visibility("default"))) void KeepRestartCopy(dorvane::plugin::IPlugin* tool, \
                                                                        bool keep) {              \
    static_cast<ToolClass*>(tool)->KeepRestartCopy(keep);                                         \
  }
