// What a profile view needs from its tool chain: reading and writing the tool-list file beside the profile
// and running the tools over the working samples. The tools library supplies the chain of plug-in tools;
// TDisplayOnlyChain, a chain without tools, keeps what the view itself uses: brightness, contrast, palette name.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace dorvane {

class T2Dview;

class TViewChain {
 public:
  virtual ~TViewChain() = default;
  // Reads the tool-list file into the chain and the profile's brightness, contrast and palette name; a missing
  // file or one without the signature changes nothing. Stream errors propagate.
  virtual void LoadToolList(const std::string& path, T2Dview& profile) = 0;
  virtual void SaveToolList(const std::string& path, const T2Dview& profile) = 0;
  virtual bool Empty() const = 0;
  // Runs the tools from entry `start` (0 after the caller refilled the working samples) over `profile`.
  // `processEvents` lets the user interface breathe between tools.
  virtual void Run(int start, T2Dview& profile, const std::function<void()>& processEvents) = 0;
};

// The fields of a tool-list file that belong to the view.
struct TToolListDisplay {
  std::int32_t brightness = 0;
  std::int32_t contrast = 100;
  std::string palName;
};

// Nothing when the file does not exist or lacks the "TOOLS" signature; throws TStreamError when it is cut short.
std::optional<TToolListDisplay> ReadToolListDisplay(const std::string& path);
// A tool-list file of these fields and no tools, written through a temporary file.
void WriteToolListDisplay(const std::string& path, const TToolListDisplay& display);

class TDisplayOnlyChain final : public TViewChain {
 public:
  void LoadToolList(const std::string& path, T2Dview& profile) override;
  void SaveToolList(const std::string& path, const T2Dview& profile) override;
  bool Empty() const override { return true; }
  void Run(int, T2Dview&, const std::function<void()>&) override {}
};

}  // namespace dorvane
