// TToolChain: the ordered tools of one profile window. Runs them over the working samples with the restart
// rules, turns run requests that arrive during a run into one more run, tracks unsaved changes, reads and
// writes tool-list files (.tls beside a profile, .stcl stencils in the plugins folder) and carries out the
// edits of the tools window. Qt-free: the window side is reached through the callbacks below.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/plugin_library.h"

namespace dorvane {

class T2Dview;
class TByteStream;
class TListOfTools;

enum TEntryIcon : int { kIconExecuting = 0, kIconStopped = 1, kIconRunning = 2, kIconMissing = 3 };

struct TChainEntry {
  std::string text;  // the tool's caption (UTF-8), or the stored name of a missing tool
  TToolPtr tool;     // none: a tool no registered library provides
  int icon = kIconMissing;
  bool primed = false;  // holds a copy of its input on the current samples, so it can restart from it
  // A missing tool's block as read, from its name on: written back so that nothing of it is lost.
  std::vector<std::uint8_t> storedBlock;
};

class TToolChain;

// Shared by every window of the program: one chain runs at a time; chains asked to run meanwhile wait, in
// the order they asked, and each runs in its own window afterwards.
struct TChainRunState {
  TToolChain* running = nullptr;
  std::vector<TToolChain*> waiting;
  bool Busy() const { return running != nullptr; }
  bool Waiting(const TToolChain& chain) const;
  static TChainRunState& Shared();
};

// An edit of a chain while it runs: the running tools must stay as they are until the run ends.
class TChainBusyError : public std::logic_error {
 public:
  TChainBusyError() : std::logic_error("The tool chain is running") {}
};

constexpr char kToolListExtension[] = ".tls";
constexpr char kStencilExtension[] = ".stcl";

class TToolChain {
 public:
  TToolChain(T2Dview& profile, plugin::IHostProfile& host, const TListOfTools& registry,
             TChainRunState& state = TChainRunState::Shared());
  TToolChain(const TToolChain&) = delete;
  TToolChain& operator=(const TToolChain&) = delete;
  ~TToolChain();

  // Window side, all optional.
  std::function<void()> processEvents;
  std::function<bool()> continuousAcquisition;  // Run or Run by Wheel engaged: tools are not applied
  std::function<void(int)> entryChanged;        // text or icon of one entry
  std::function<void()> entriesChanged;         // entries added, removed or moved
  std::function<void()> runFinished;            // refresh the trace plot, redraw the radargram
  std::function<void(bool)> busyChanged;        // a run of this chain started (true) or ended (false)
  std::function<void()> stencilSelectionCleared;

  int Count() const { return static_cast<int>(entries_.size()); }
  const TChainEntry& Entry(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
  plugin::IPlugin* Tool(int index) const { return Entry(index).tool.get(); }
  int CurrentIndex() const { return currentIndex_; }
  void SetCurrentIndex(int index) { currentIndex_ = index; }
  bool ToolsModified() const { return toolsModified_; }
  void SetToolsModified(bool value) { toolsModified_ = value; }
  bool ChainIdle() const { return idle_; }
  // A run of this chain is in progress: its entries and tools cannot be edited until it ends.
  bool Running() const { return state_.running == this; }
  // Ends the run in progress at the next trace of the running tool (or before the next tool); the picture
  // then shows the output of the tools before it. Requests to run again that were waiting are dropped.
  void RequestStop();
  // The last run was stopped before it reached the end of the chain.
  bool LastRunStopped() const { return lastRunStopped_; }
  // The tool whose dialog is open (the area tool's target), or none.
  plugin::IPlugin* DialogTool() const { return dialogTool_; }
  T2Dview& Profile() const { return profile_; }
  plugin::IHostProfile& Host() const { return host_; }
  const TListOfTools& Registry() const { return registry_; }

  // Runs from entry k: k < 1 refills the working samples from the raw ones and runs every tool afresh;
  // otherwise entry k restarts from its input copy (or the nearest tool before it with one, or the whole chain
  // runs) and the following tools run afresh. Only the current entry's tool keeps a copy of its input.
  void RunChain(int k);
  // WM_TOOLCHANGED: re-run from the current index, or once more after the run in progress.
  void ToolChanged(bool sentMessageWaiting = false);
  // The host service a tool calls after each trace: lets pending events run, then ends the tool's run with
  // TRunStopped when the user stopped it (only at the tool's own level, never inside an event handler).
  void YieldToEvents();
  void UpdateEntry(int index);

  int Append(TToolPtr tool, const std::string& missingName = {});
  void RemoveEntry(int index);
  // Moves entry `from` in front of entry `target` (target == Count() puts it last); returns its new index.
  int MoveEntry(int from, int target);
  void Clear();

  // Tools window actions; each throws TChainBusyError while this chain runs. AddTool returns true when the
  // tool's dialog accepted it.
  bool AddTool(const std::string& name);
  void Remove(int index);
  void ExecuteAll() { RunChain(0); }
  // Properties of the current entry: its dialog result, or 0 when the entry has no tool.
  int ShowProperties();
  void ToggleExecuting();
  void Reorder(int from, int target);
  // Replaces the chain by the stencil `name` of `stencilFolder`; an empty name only clears it. A damaged
  // stencil keeps the entries read before the failure, and the picture shows them before the error leaves.
  void ApplyStencil(const std::string& stencilFolder, const std::string& name);
  void ClearSet() { ApplyStencil({}, {}); }

  void SaveToolList(const std::string& path);
  // Writes the chain as a stencil; the profile's own tool list is still unsaved afterwards.
  void SaveStencil(const std::string& path) const;
  // Nothing happens when the file does not exist. A truncated or rejected block fails with "Stream read
  // error" and the file's name; entries read before stay.
  void LoadToolList(const std::string& path);
  void WriteToolList(TByteStream& stream) const;
  void ReadToolList(TByteStream& stream);

 private:
  class TRunScope;
  void RequireIdle() const;
  void Touch();
  int RestartEntry(int k) const;
  // Only the current tool keeps its input (its dialog shows it, its changes restart from it): every other
  // tool but `spared` frees its copy.
  void ReleaseRestartCopies(int spared);
  void RunTools(int k);
  void ExecuteEntry(int index, bool restart);
  void ProcessEvents() const;
  void Changed() const;
  void WaitForTurn();
  int ShowDialog(plugin::IPlugin& tool, bool adding);
  void ReadBlock(TByteStream& stream, std::int64_t start, std::int64_t end);

  T2Dview& profile_;
  plugin::IHostProfile& host_;
  const TListOfTools& registry_;
  TChainRunState& state_;
  std::vector<TChainEntry> entries_;
  int currentIndex_ = 0;
  bool toolsModified_ = false;
  bool idle_ = true;
  bool stopRequested_ = false;
  bool lastRunStopped_ = false;
  bool insideTool_ = false;
  int yieldDepth_ = 0;
  std::int64_t primedSamples_ = -1;
  plugin::IPlugin* dialogTool_ = nullptr;
};

// Names (with extension) of the stencils in a folder, sorted.
std::vector<std::string> ListStencils(const std::string& folder);
// The profile path with its extension replaced by ".tls".
std::string ToolListPath(const std::string& profilePath);

}  // namespace dorvane
