// What a settings record or a profile needs from the running program: where span.cfg lies, the preferred
// radar model while the main window exists, where messages go, and the sound of a repeated trace.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "profile/load_result.h"
#include "profile/messages.h"

namespace dorvane {

enum class TTypeGPR : std::uint8_t { JEB2_125 = 0, JEB2_300 = 1, JEB2_700 = 2, unknown = 3 };
enum class TDirection : std::uint8_t { forth = 0, back = 1 };

struct TProfileEnvironment {
  std::string programDir;                  // folder of span.cfg and pal/
  std::optional<TTypeGPR> preferredType;   // set while the main window exists
  TMessages* messages = nullptr;           // nullptr drops messages
  std::function<void()> playTraceSound;    // the short sound of a repeated wheel trace

  // The program's own environment; its folder defaults to the folder of the running executable.
  static TProfileEnvironment& Current();
  void ShowError(const TUserText& text) const;
  void ShowInfo(const TUserText& text) const;
  // Shows the message of a load that failed as an error; a successful load shows nothing.
  void Report(const TLoadResult& result) const;
};

// Folder of the running executable.
std::string ExecutableDir();

}  // namespace dorvane
