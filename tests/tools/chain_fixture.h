// A profile of three short traces with its host and chain, and an in-process tool that records its runs.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "profile/profile_container.h"
#include "support/test_dir.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane::test {

// One Execute call as logged by a recording tool. The defaulted == lets tests compare whole logs.
struct TCall {
  std::string tool;
  bool restart;
  bool operator==(const TCall&) const = default;
};

// Adds its offset to every sample of its input; the input is kept for restarts as the tool base does.
class TRecordingTool final : public plugin::IPlugin {
 public:
  // The log is held by reference and must outlive the tool.
  TRecordingTool(std::string name, std::vector<TCall>& log, TSample offset = 1)
      : name_(std::move(name)), log_(log), offset_(offset) {}
  std::function<void()> onExecute;
  std::function<std::int32_t()> onDialog;

  std::uint8_t GetVersion() override { return plugin::kInterfaceVersion; }
  const char* GetKind() override { return "Tool"; }
  // Kinds 1 and 2 give the name, and every other kind gives an empty text. A name of `size`
  // characters or more is cut with no terminating zero.
  void GetText(std::uint32_t kind, char* buffer, std::int32_t size) override {
    const std::string text = kind == 1 || kind == 2 ? name_ : std::string();
    std::fill_n(buffer, size, 0);
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), size), buffer);
  }
  void SetProfile(plugin::IHostProfile* profile) override { profile_ = profile; }
  // Logs the call first. A fresh run copies the current samples as input, while a restart reuses
  // the kept copy. The output is input plus offset when executing, else the input unchanged.
  void Execute(bool restart) override {
    log_.push_back({name_, restart});
    const auto count = static_cast<std::size_t>(profile_->RawSize() / 2);
    if (!restart) input_.assign(profile_->ExDat(), profile_->ExDat() + count);
    // On a restart with no kept copy, input_.at throws std::out_of_range for the first sample.
    for (std::size_t i = 0; i < count; ++i) profile_->ExDat()[i] = input_.at(i) + (executing_ ? offset_ : 0);
    // Without keeping, the copy's memory is released after the run, so HoldsCopy reports false.
    if (!keeps_) std::vector<TSample>().swap(input_);
    if (onExecute) onExecute();
  }
  // Called through the chain's deleter callback, so the chain decides whether restarts have input
  // to reuse.
  void KeepRestartCopy(bool keep) {
    keeps_ = keep;
    if (!keep) std::vector<TSample>().swap(input_);
  }
  bool HoldsCopy() const { return !input_.empty(); }
  void SaveToStream(plugin::IStream&) override {}
  void LoadFromStream(plugin::IStream&) override {}
  std::int32_t ShowDialog(bool) override { return onDialog ? onDialog() : 1; }
  plugin::TRect32 GetPluginArea() override { return {}; }
  void AreaPicked(std::int32_t, std::int32_t, std::int32_t) override {}
  void Import(plugin::IHostApplication&) override {}
  void Export(plugin::IHostApplication&) override {}
  void GetCaption(char* buffer, std::int32_t size) override { GetText(1, buffer, size); }
  void SetCaption(const char*) override {}
  bool GetExecuting() override { return executing_; }
  void SetExecuting(bool executing) override { executing_ = executing; }
  bool GetUsesArea() override { return false; }

 private:
  std::string name_;
  std::vector<TCall>& log_;
  TSample offset_;
  // A new tool executes and keeps its restart copy until told otherwise.
  bool executing_ = true;
  bool keeps_ = true;
  plugin::IHostProfile* profile_ = nullptr;
  std::vector<TSample> input_;
};

class ChainTest : public ::testing::Test {
 protected:
  // Three traces of four samples each, whose first samples are 0, -10 and -20.
  ChainTest() : dir(FreshTestDir()) {
    for (std::int16_t t = 0; t < 3; ++t) {
      const std::vector<std::int16_t> trace = {std::int16_t(-10 * t), 20, -30, 40};
      profile.AppendTrace(trace);
    }
    // Counts each finished chain run.
    chain.runFinished = [this] { ++runs; };
  }
  ~ChainTest() override { std::filesystem::remove_all(dir); }

  // Attaches the tool to the host before the chain takes ownership. The returned pointer stays
  // valid only while the chain holds the tool.
  TRecordingTool* AddRecording(const std::string& name, TSample offset = 1) {
    auto tool = std::make_unique<TRecordingTool>(name, log, offset);
    TRecordingTool* raw = tool.get();
    raw->SetProfile(&host);
    // The deleter's callback turns the chain's keep request into KeepRestartCopy on this tool.
    chain.Append(TToolPtr(tool.release(), TToolDeleter{nullptr, [](plugin::IPlugin* self, bool keep) {
                                                         static_cast<TRecordingTool*>(self)->KeepRestartCopy(keep);
                                                       }}));
    return raw;
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  std::filesystem::path dir;
  T2Dview profile;
  TProfileHost host{profile};
  TListOfTools registry;
  TChainRunState state;
  // Members start in declaration order, so profile, host, registry and state already exist when
  // the chain is built from them.
  TToolChain chain{profile, host, registry, state};
  std::vector<TCall> log;
  int runs = 0;
};

}  // namespace dorvane::test
