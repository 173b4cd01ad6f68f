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

// Clears the run flags however the run ends, an out-of-memory error of a tool included.
class TRunScope {
 public:
  TRunScope(TChainRunState& state, bool& idle) : state_(state), idle_(idle) {
    state_.pending = false;
    state_.busy = true;
  }
  ~TRunScope() {
    idle_ = true;
    state_.busy = false;
  }
  TRunScope(const TRunScope&) = delete;
  TRunScope& operator=(const TRunScope&) = delete;

 private:
  TChainRunState& state_;
  bool& idle_;
};

}  // namespace

TChainRunState& TChainRunState::Shared() {
  static TChainRunState state;
  return state;
}

TToolChain::TToolChain(T2Dview& profile, plugin::IHostProfile& host, const TListOfTools& registry,
                       TChainRunState& state)
    : profile_(profile), host_(host), registry_(registry), state_(state) {}

TToolChain::~TToolChain() = default;

void TToolChain::ProcessEvents() const {
  if (processEvents) processEvents();
}

void TToolChain::Changed() const {
  if (entriesChanged) entriesChanged();
}

void TToolChain::Touch() {
  toolsModified_ = true;
  if (stencilSelectionCleared) stencilSelectionCleared();
}

int TToolChain::RestartEntry(int k) const {
  if (k < 1) return 0;
  auto first = std::find_if(entries_.begin() + std::min<std::size_t>(k, entries_.size()), entries_.end(),
                            [](const TChainEntry& entry) { return entry.tool != nullptr; });
  if (first == entries_.end()) return k;
  // A tool that has not yet run on these samples has no input to restart from: run the whole chain.
  const bool canRestart = first->primed && primedSamples_ == profile_.NumSamples();
  return canRestart ? static_cast<int>(first - entries_.begin()) : 0;
}

void TToolChain::ExecuteEntry(int index, bool restart) {
  TChainEntry& entry = entries_[static_cast<std::size_t>(index)];
  const int icon = entry.icon;
  entry.icon = kIconRunning;
  if (entryChanged) entryChanged(index);
  try {
    entry.tool->Execute(restart);
  } catch (...) {
    entry.icon = icon;
    throw;
  }
  if (!restart) entry.primed = true;
  entry.icon = icon;
  if (entryChanged) entryChanged(index);
}

void TToolChain::RunChain(int k) {
  const bool outermost = !state_.busy;
  if (state_.busy) {
    state_.pending = true;
  } else {
    TRunScope scope(state_, idle_);
    if (profile_.RawSize() > 0) {
      if (dragsAllowed) dragsAllowed(false);
      int start = RestartEntry(k);
      const bool restart = start >= 1;
      if (!restart) {
        profile_.ResetExDat();
        primedSamples_ = profile_.NumSamples();
        for (TChainEntry& entry : entries_) entry.primed = false;
      }
      idle_ = false;
      ProcessEvents();
      const bool continuous = continuousAcquisition && continuousAcquisition();
      for (int i = start; !continuous && i < Count(); ++i) {
        if (!entries_[static_cast<std::size_t>(i)].tool) continue;
        ProcessEvents();
        if (i >= Count() || !entries_[static_cast<std::size_t>(i)].tool) continue;  // edited meanwhile
        ExecuteEntry(i, restart && i == start);
        if (i > start) ProcessEvents();
      }
      idle_ = true;
      if (runFinished) runFinished();
    }
  }
  if (state_.pending && !state_.busy) RunChain(currentIndex_);
  if (outermost && dragsAllowed) dragsAllowed(true);
}

void TToolChain::ToolChanged(bool sentMessageWaiting) {
  if (state_.busy || sentMessageWaiting) {
    state_.pending = true;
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
  if (index < 0 || index >= Count()) return;
  entries_.erase(entries_.begin() + index);
  Changed();
}

int TToolChain::MoveEntry(int from, int target) {
  if (from < 0 || from >= Count()) return from;
  target = std::clamp(target, 0, Count());
  TChainEntry entry = std::move(entries_[static_cast<std::size_t>(from)]);
  entries_.erase(entries_.begin() + from);
  const int destination = target > from ? target - 1 : target;
  entries_.insert(entries_.begin() + destination, std::move(entry));
  Changed();
  return destination;
}

void TToolChain::Clear() {
  while (!entries_.empty()) entries_.erase(entries_.begin());
  Changed();
}

int TToolChain::ShowDialog(plugin::IPlugin& tool, bool adding) {
  struct TDialogScope {
    plugin::IPlugin*& current;
    ~TDialogScope() { current = nullptr; }
  } scope{dialogTool_};
  dialogTool_ = &tool;
  return tool.ShowDialog(adding);
}

bool TToolChain::AddTool(const std::string& name) {
  TToolPtr created = registry_.CreateTool(name, &host_);
  if (!created) return false;
  plugin::IPlugin* tool = created.get();
  currentIndex_ = Append(std::move(created));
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
  RemoveEntry(index);
  RunChain(Count() - 1);
  currentIndex_ = 0;
  return false;
}

void TToolChain::Remove(int index) {
  if (index < 0 || index >= Count()) return;
  RemoveEntry(index);
  if (Count() > 0) currentIndex_ = 0;
  RunChain(0);
  Touch();
}

int TToolChain::ShowProperties() {
  if (currentIndex_ < 0 || currentIndex_ >= Count()) return 0;
  plugin::IPlugin* tool = Tool(currentIndex_);
  if (tool == nullptr) return 0;
  const int index = currentIndex_;
  const int result = ShowDialog(*tool, false);
  if (result == 1) {
    UpdateEntry(index);
    Touch();
  }
  return result;
}

void TToolChain::ToggleExecuting() {
  if (currentIndex_ < 0 || currentIndex_ >= Count() || Tool(currentIndex_) == nullptr) return;
  plugin::IPlugin* tool = Tool(currentIndex_);
  tool->SetExecuting(!tool->GetExecuting());
  UpdateEntry(currentIndex_);
  RunChain(currentIndex_ - 1);
  Touch();
}

void TToolChain::Reorder(int from, int target) {
  if (from < 0 || from >= Count()) return;
  const int moved = MoveEntry(from, target);
  Touch();
  currentIndex_ = moved;
  RunChain(0);
}

void TToolChain::ApplyStencil(const std::string& stencilFolder, const std::string& name) {
  Clear();
  RunChain(0);
  toolsModified_ = true;
  if (!name.empty()) LoadToolList((std::filesystem::path(stencilFolder) / name).string());
  Changed();
  RunChain(0);
  toolsModified_ = true;
}

void TToolChain::WriteToolList(TByteStream& stream) const {
  WriteToolsHeader(stream, profile_);
  TPluginStream pluginStream(stream);
  for (const TChainEntry& entry : entries_)
    if (entry.tool) entry.tool->SaveToStream(pluginStream);
}

void TToolChain::SaveToolList(const std::string& path) {
  SaveStencil(path);
  toolsModified_ = false;
}

void TToolChain::SaveStencil(const std::string& path) const {
  TReplacingFileStream stream(path);
  WriteToolList(stream);
  stream.Commit();
}

void TToolChain::ReadToolList(TByteStream& stream) {
  char signature[5] = {};
  if (stream.ReadSome(signature, sizeof signature) != sizeof signature || std::memcmp(signature, "TOOLS", 5) != 0)
    return;
  profile_.SetBrightness(stream.ReadI32());
  profile_.SetContrast(stream.ReadI32());
  profile_.Settings().SetPalName(ReadStreamString(stream));
  if (stream.ReadU8() == plugin::kInterfaceVersion) {
    TPluginStream pluginStream(stream);
    while (stream.Position() < stream.Size()) {
      const std::int64_t start = stream.Position();
      const std::int32_t end = stream.ReadI32();
      if (end <= start) break;  // a damaged block would make the reading go round
      const std::string name = ReadStreamString(stream);
      TToolPtr tool = registry_.CreateTool(name, &host_);
      if (tool) tool->LoadFromStream(pluginStream);
      const int index = Append(std::move(tool), name);
      stream.Seek(end);
      UpdateEntry(index);
    }
  }
  Changed();
  toolsModified_ = false;
}

void TToolChain::LoadToolList(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  TFileStream stream = TFileStream::OpenRead(path);
  ReadToolList(stream);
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
  return std::filesystem::path(profilePath).replace_extension(kToolListExtension).string();
}

}  // namespace dorvane
