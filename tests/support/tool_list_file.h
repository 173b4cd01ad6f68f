// Tool-list files for tests that care only about the view's fields (brightness, contrast, palette name),
// written and read by the real tool chain without any plug-in.
#pragma once
#include <cstdint>
#include <string>

#include "profile/profile_container.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane::test {

struct TToolListDisplay {
  std::int32_t brightness = 0;
  std::int32_t contrast = 100;
  std::string palName;
};

inline void WriteToolListDisplay(const std::string& path, const TToolListDisplay& display) {
  T2Dview profile;
  profile.SetBrightness(display.brightness);
  profile.SetContrast(display.contrast);
  profile.Settings().SetPalName(display.palName);
  TListOfTools registry;
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain(profile, host, registry, state).SaveToolList(path);
}

inline TToolListDisplay ReadToolListDisplay(const std::string& path) {
  T2Dview profile;
  TListOfTools registry;
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain(profile, host, registry, state).LoadToolList(path);
  return {profile.Brightness(), profile.Contrast(), profile.Settings().PalName()};
}

}  // namespace dorvane::test
