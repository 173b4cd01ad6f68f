/*
 * Runs a profile window's tool chain, edits it and reads and writes its tool-list files. RunChain
 * is the only way into a run: while any chain of the shared TChainRunState runs it queues itself;
 * otherwise TRunScope marks it running, RunTools picks the start with RestartEntry and runs each
 * tool through ExecuteEntry, and the queue is drained afterwards. An entry's primed flag, valid
 * only while primedSamples_ matches the sample count, says its tool can restart from a held input
 * copy. Each block of a tool-list stream opens with its absolute end offset.
 */
#include "tools/tool_chain.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "base/byte_stream.h"
#include "base/file_stream.h"
#include "profile/profile_container.h"
#include "profile/stream_string.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_stream.h"

namespace dorvane {
namespace {

constexpr char kStreamReadError[] = "Stream read error";

}  // namespace

bool TChainRunState::Waiting(const TToolChain& chain) const {
  return std::find(waiting.begin(), waiting.end(), &chain) != waiting.end();
}

TChainRunState& TChainRunState::Shared() {
  static TChainRunState state;
  return state;
}

// Marks this chain as the one running and clears the run flags however the run ends, an out-of-memory error
// of a tool included.
class TToolChain::TRunScope {
 public:
  explicit TRunScope(TToolChain& chain) : chain_(chain) {
    TChainRunState& state = chain_.state_;
    std::erase(state.waiting, &chain_);  // this run answers the requests made before it
    state.running = &chain_;
    chain_.stopRequested_ = false;
    chain_.lastRunStopped_ = false;
    if (chain_.busyChanged) chain_.busyChanged(true);
  }
  // Runs on every exit, so the chain is marked idle and not running even when a tool's error
  // leaves RunTools early.
  ~TRunScope() {
    chain_.idle_ = true;
    chain_.stopRequested_ = false;
    chain_.state_.running = nullptr;
    if (chain_.busyChanged) chain_.busyChanged(false);
  }
  TRunScope(const TRunScope&) = delete;
  TRunScope& operator=(const TRunScope&) = delete;

 private:
  TToolChain& chain_;
};

TToolChain::TToolChain(T2Dview& profile, plugin::IHostProfile& host, const TListOfTools& registry,
                       TChainRunState& state)
    : profile_(profile), host_(host), registry_(registry), state_(state) {}

TToolChain::~TToolChain() { std::erase(state_.waiting, this); }

void TToolChain::ProcessEvents() const {
  if (processEvents) processEvents();
}

void TToolChain::Changed() const {
  if (entriesChanged) entriesChanged();
}

void TToolChain::RequireIdle() const {
  if (Running()) throw TChainBusyError();
}

void TToolChain::Touch() {
  toolsModified_ = true;
  if (stencilSelectionCleared) stencilSelectionCleared();
}

// Example: four tools, k = 2, primedSamples_ current, entry 2 unprimed and entry 1 primed: the
// backward search returns 1, so entry 1 restarts from its copy and entries 2 and 3 run afresh. If
// only entry 0 is primed the result is 0, which means a full run.
int TToolChain::RestartEntry(int k) const {
  if (k < 1) return 0;
  auto first = std::find_if(entries_.begin() + std::min<std::size_t>(k, entries_.size()), entries_.end(),
                            [](const TChainEntry& entry) { return entry.tool != nullptr; });
  // No tool from k on: returning k makes RunTools run nothing but still counts as a restart, so
  // the working samples are not refilled.
  if (first == entries_.end()) return k;
  // The sample count changed since the last full run, so every copy is stale.
  if (primedSamples_ != profile_.NumSamples()) return 0;
  // A tool that kept no input on these samples cannot restart: the nearest one before it that did runs the
  // tools in between again, and without one the whole chain runs.
  for (auto entry = first + 1; entry != entries_.begin();) {
    --entry;
    if (entry->tool && entry->primed) return static_cast<int>(entry - entries_.begin());
  }
  return 0;
}

void TToolChain::ReleaseRestartCopies(int spared) {
  for (int i = 0; i < Count(); ++i) {
    TChainEntry& entry = entries_[static_cast<std::size_t>(i)];
    if (!entry.tool || i == currentIndex_ || i == spared) continue;
    // A tool whose library lacks the KeepRestartCopy export cannot be told and stays primed, since
    // it keeps every copy.
    if (CallPlugin([&] { return KeepRestartCopy(entry.tool, false); })) entry.primed = false;
  }
}

void TToolChain::ExecuteEntry(int index, bool restart) {
  // Entries cannot change during a run, so the index stays valid while the tool lets events run.
  const auto at = static_cast<std::size_t>(index);
  // Restores the entry's icon and clears insideTool_ however Execute ends, a thrown error
  // included.
  struct TRunningIcon {
    TToolChain& chain;
    int index;
    int icon;
    ~TRunningIcon() {
      chain.insideTool_ = false;
      chain.entries_[static_cast<std::size_t>(index)].icon = icon;
      if (chain.entryChanged) chain.entryChanged(index);
    }
  } running{*this, index, entries_[at].icon};
  entries_[at].icon = kIconRunning;
  if (entryChanged) entryChanged(index);
  insideTool_ = true;
  plugin::IPlugin* tool = entries_[at].tool.get();
  const bool keep = index == currentIndex_;
  // A fresh run is told beforehand whether to keep its input; a tool that restarted from a copy it holds
  // only as the nearest one before the current tool frees it afterwards.
  bool told = true;
  if (!restart) told = CallPlugin([&] { return KeepRestartCopy(entries_[at].tool, keep); });
  CallPlugin([&] { tool->Execute(restart); });
  if (restart && !keep) told = CallPlugin([&] { return KeepRestartCopy(entries_[at].tool, false); });
  // Example: a fresh run of a non-current tool that could be told ends unprimed; one whose library
  // has no export stays primed, as it keeps every copy.
  entries_[at].primed = keep || !told;
}

void TToolChain::RunTools(int k) {
  const int start = RestartEntry(k);
  const bool restart = start >= 1;
  if (!restart) {
    // A full run refills the working samples and records the sample count that later restarts
    // check against.
    profile_.ResetExDat();
    primedSamples_ = profile_.NumSamples();
  }
  // The tools after the start get new input; until each has run again its copy is not theirs.
  for (int i = restart ? start + 1 : 0; i < Count(); ++i) entries_[static_cast<std::size_t>(i)].primed = false;
  ReleaseRestartCopies(restart ? start : -1);
  idle_ = false;
  ProcessEvents();
  const bool continuous = continuousAcquisition && continuousAcquisition();
  // Only TRunStopped is caught; any other error leaves without runFinished, and TRunScope then
  // resets idle_.
  try {
    for (int i = start; !continuous && i < Count(); ++i) {
      if (!entries_[static_cast<std::size_t>(i)].tool) continue;
      ProcessEvents();
      // Checked before each tool, so a stop requested between tools leaves the rest unrun.
      if (stopRequested_) throw TRunStopped();
      ExecuteEntry(i, restart && i == start);
      if (i > start) ProcessEvents();
    }
  } catch (const TRunStopped&) {
    lastRunStopped_ = true;
  }
  idle_ = true;
  if (runFinished) runFinished();
}

void TToolChain::RunChain(int k) {
  // Busy also holds while this chain runs, so a request from an event handler during its own run
  // queues it for one more run.
  if (state_.Busy()) {
    WaitForTurn();
    return;
  }
  {
    TRunScope scope(*this);
    if (profile_.RawSize() > 0) RunTools(k);
  }
  // Each chain asked for meanwhile runs in its own window, from its own current entry.
  while (!state_.Busy() && !state_.waiting.empty()) {
    TToolChain* next = state_.waiting.front();
    // TRunScope of each run removes its chain from the queue, so the loop advances; a chain that
    // asks again during its run is queued once more.
    next->RunChain(next->currentIndex_);
  }
}

void TToolChain::WaitForTurn() {
  if (!state_.Waiting(*this)) state_.waiting.push_back(this);
}

void TToolChain::RequestStop() {
  std::erase(state_.waiting, this);
  if (Running()) stopRequested_ = true;
}

void TToolChain::YieldToEvents() {
  {
    // Counts nested yields: an event handler that itself yields runs at depth 2.
    ++yieldDepth_;
    struct TDepth {
      int& depth;
      ~TDepth() { --depth; }
    } depth{yieldDepth_};
    ProcessEvents();
  }
  // Checked after the depth is restored: only the outermost yield, back at 0, throws, so the stop
  // never unwinds through an event handler.
  if (stopRequested_ && insideTool_ && yieldDepth_ == 0) throw TRunStopped();
}

void TToolChain::ToolChanged(bool sentMessageWaiting) {
  // With sentMessageWaiting set the request is queued even when idle, and runs once any chain's
  // run ends.
  if (state_.Busy() || sentMessageWaiting) {
    WaitForTurn();
    return;
  }
  RunChain(currentIndex_);
}

void TToolChain::UpdateEntry(int index) {
  if (index < 0 || index >= Count()) return;
  TChainEntry& entry = entries_[static_cast<std::size_t>(index)];
  if (entry.tool) {
    entry.text = PluginText(*entry.tool, plugin::kTextCaption);
    entry.icon = entry.tool->GetExecuting() ? kIconExecuting : kIconStopped;
  } else {
    entry.icon = kIconMissing;
  }
  if (entryChanged) entryChanged(index);
}

int TToolChain::Append(TToolPtr tool, const std::string& missingName) {
  RequireIdle();
  TChainEntry entry;
  entry.text = missingName;
  entry.tool = std::move(tool);
  entries_.push_back(std::move(entry));
  const int index = Count() - 1;
  UpdateEntry(index);
  Changed();
  return index;
}

void TToolChain::RemoveEntry(int index) {
  RequireIdle();
  if (index < 0 || index >= Count()) return;
  entries_.erase(entries_.begin() + index);
  Changed();
}

int TToolChain::MoveEntry(int from, int target) {
  RequireIdle();
  if (from < 0 || from >= Count()) return from;
  // Example: four entries, from 1, target 3: after erasing, the old entry 3 sits at 2, so the
  // entry goes to 2, before it; target 4 gives 3, last.
  target = std::clamp(target, 0, Count());
  TChainEntry entry = std::move(entries_[static_cast<std::size_t>(from)]);
  entries_.erase(entries_.begin() + from);
  const int destination = target > from ? target - 1 : target;
  entries_.insert(entries_.begin() + destination, std::move(entry));
  Changed();
  return destination;
}

void TToolChain::Clear() {
  RequireIdle();
  while (!entries_.empty()) entries_.erase(entries_.begin());
  Changed();
}

int TToolChain::ShowDialog(plugin::IPlugin& tool, bool adding) {
  struct TDialogScope {
    plugin::IPlugin*& current;
    ~TDialogScope() { current = nullptr; }
  } scope{dialogTool_};
  dialogTool_ = &tool;
  return CallPlugin([&] { return tool.ShowDialog(adding); });
}

bool TToolChain::AddTool(const std::string& name) {
  RequireIdle();
  TToolPtr created = registry_.CreateTool(name, &host_);
  if (!created) return false;
  plugin::IPlugin* tool = created.get();
  currentIndex_ = Append(std::move(created));
  // The new tool is current, so this run gives it input and lets it keep a copy for its dialog.
  RunChain(currentIndex_ - 1);
  const int result = ShowDialog(*tool, true);
  const auto entry = std::find_if(entries_.begin(), entries_.end(),
                                  [tool](const TChainEntry& e) { return e.tool.get() == tool; });
  const int index = static_cast<int>(entry - entries_.begin());
  if (result == 1) {
    UpdateEntry(index);
    Touch();
    currentIndex_ = Count() - 1;
    return true;
  }
  // Cancelled: the entry goes and the chain runs again from its new last entry.
  RemoveEntry(index);
  RunChain(Count() - 1);
  currentIndex_ = 0;
  return false;
}

void TToolChain::Remove(int index) {
  RequireIdle();
  if (index < 0 || index >= Count()) return;
  RemoveEntry(index);
  if (Count() > 0) currentIndex_ = 0;
  RunChain(0);
  Touch();
}

int TToolChain::ShowProperties() {
  RequireIdle();
  if (currentIndex_ < 0 || currentIndex_ >= Count()) return 0;
  plugin::IPlugin* tool = Tool(currentIndex_);
  if (tool == nullptr) return 0;
  const int index = currentIndex_;
  // The dialog shows the tool's input: a tool chosen since the last run has not kept it yet.
  if (!Entry(index).primed || primedSamples_ != profile_.NumSamples()) RunChain(index);
  const int result = ShowDialog(*tool, false);
  if (result == 1) {
    UpdateEntry(index);
    Touch();
  }
  return result;
}

void TToolChain::ToggleExecuting() {
  RequireIdle();
  if (currentIndex_ < 0 || currentIndex_ >= Count() || Tool(currentIndex_) == nullptr) return;
  plugin::IPlugin* tool = Tool(currentIndex_);
  tool->SetExecuting(!tool->GetExecuting());
  UpdateEntry(currentIndex_);
  // Runs from the entry before, so the toggled tool runs afresh on its restarted input.
  RunChain(currentIndex_ - 1);
  Touch();
}

void TToolChain::Reorder(int from, int target) {
  RequireIdle();
  if (from < 0 || from >= Count()) return;
  const int moved = MoveEntry(from, target);
  Touch();
  // The current index follows the moved entry; the order changed, so the whole chain runs.
  currentIndex_ = moved;
  RunChain(0);
}

void TToolChain::ApplyStencil(const std::string& stencilFolder, const std::string& name) {
  RequireIdle();
  Clear();
  RunChain(0);
  toolsModified_ = true;
  const auto runWhatWasRead = [this] {
    Changed();
    RunChain(0);
    // ReadToolList clears the modified flag, so it is set again here.
    toolsModified_ = true;
  };
  try {
    if (!name.empty()) LoadToolList((std::filesystem::path(stencilFolder) / name).string());
  } catch (...) {
    runWhatWasRead();
    throw;
  }
  runWhatWasRead();
}

void TToolChain::WriteToolList(TByteStream& stream) const {
  WriteToolsHeader(stream, profile_);
  TPluginStream pluginStream(stream);
  for (const TChainEntry& entry : entries_) {
    if (entry.tool) {
      CallPlugin([&] { entry.tool->SaveToStream(pluginStream); });
    } else if (!entry.storedBlock.empty()) {
      const std::int64_t start = stream.Position();
      // The block opens with its absolute end: at position 100 with 20 stored bytes it writes 124,
      // as ReadToolList expects.
      stream.WriteI32(static_cast<std::int32_t>(start + 4 + static_cast<std::int64_t>(entry.storedBlock.size())));
      stream.Write(entry.storedBlock.data(), entry.storedBlock.size());
    }
  }
}

void TToolChain::SaveToolList(const std::string& path) {
  SaveStencil(path);
  toolsModified_ = false;
}

void TToolChain::SaveStencil(const std::string& path) const {
  TReplacingFileStream stream(path);
  // Commit is reached only after every block was written, so a tool's error leaves before it.
  WriteToolList(stream);
  stream.Commit();
}

void TToolChain::ReadToolList(TByteStream& stream) {
  RequireIdle();
  char signature[5] = {};
  // The signature has no terminator; a file without it changes nothing and the modified flag keeps
  // its value.
  if (stream.ReadSome(signature, sizeof signature) != sizeof signature || std::memcmp(signature, "TOOLS", 5) != 0)
    return;
  profile_.SetBrightness(stream.ReadI32());
  profile_.SetContrast(stream.ReadI32());
  profile_.Settings().SetPalName(ReadStreamString(stream));
  // A block list of another version is skipped, but brightness, contrast and palette are already
  // applied.
  if (stream.ReadU8() == kToolListVersion) {
    while (stream.Position() < stream.Size()) {
      const std::int64_t start = stream.Position();
      const std::int32_t end = stream.ReadI32();
      if (end <= start) break;  // a damaged block would make the reading go round
      ReadBlock(stream, start, end);
    }
  }
  Changed();
  toolsModified_ = false;
}

void TToolChain::ReadBlock(TByteStream& stream, std::int64_t start, std::int64_t end) {
  const std::string name = ReadStreamString(stream);
  TToolPtr tool = CallPlugin([&] { return registry_.CreateTool(name, &host_); });
  std::vector<std::uint8_t> storedBlock;
  if (tool) {
    TPluginStream pluginStream(stream);
    // Any load failure becomes TStreamError with the stream read text, which LoadToolList extends
    // with the path.
    CallPlugin<TStreamError>([&] { tool->LoadFromStream(pluginStream); }, kStreamReadError);
  } else {
    // Kept as it is, up to the end of the file when the block claims more.
    const std::int64_t blockStart = start + 4;
    // Example: a block at 100 claiming end 160 in a 140-byte file: stop is 140, so the 36 bytes
    // after the end field are kept; stop never falls before the name just read.
    const std::int64_t stop = std::max(stream.Position(), std::min(end, stream.Size()));
    stream.Seek(blockStart);
    storedBlock.resize(static_cast<std::size_t>(stop - blockStart));
    stream.Read(storedBlock.data(), storedBlock.size());
  }
  const int index = Append(std::move(tool), name);
  entries_.back().storedBlock = std::move(storedBlock);
  // Seeking to the block's end realigns the stream whatever the tool read; past the file's size it
  // ends the loop in ReadToolList.
  stream.Seek(end);
  UpdateEntry(index);
}

void TToolChain::LoadToolList(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  TFileStream stream = TFileStream::OpenRead(path);
  try {
    ReadToolList(stream);
  } catch (const TStreamError& failure) {
    // Only stream errors gain the file name; plug-in and other errors pass unchanged.
    throw TStreamError(
        TUserText(QT_TRANSLATE_NOOP("Core", "%1 in file \"%2\""), {failure.Text(), TUserText::Plain(path)}));
  }
}

std::vector<std::string> ListStencils(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->path().extension() == kStencilExtension && !it->is_directory(error))
      names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ToolListPath(const std::string& profilePath) {
  // Example: a/b.dat gives a/b.tls; a path without extension gains .tls.
  return std::filesystem::path(profilePath).replace_extension(kToolListExtension).string();
}

}  // namespace dorvane
