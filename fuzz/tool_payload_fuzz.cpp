// Fuzz target: any bytes as one tool's block in a tool-list stream (what LoadFromStream reads: caption,
// executing flag, payload), loaded into a tool attached to a profile as the chain does. The first byte picks
// the tool. A block that loads must run over the profile, and once stored it must load back to the same bytes
// (the first load may normalise: Depthgain fits its curve to the profile's height).
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/byte_stream.h"
#include "plugins/abs/abs_tool.h"
#include "plugins/common/tool_stream.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/likener/likener_tool.h"
#include "plugins/quibo/wavelet_tool.h"
#include "sample_profile.h"
#include "tools/plugin_stream.h"
#include "tools/profile_host.h"

namespace {

using TToolFactory = std::function<std::unique_ptr<dorvane::TCommonTool>()>;

const std::vector<TToolFactory>& Factories() {
  static const std::vector<TToolFactory> factories = {
      [] { return std::make_unique<dorvane::TAbsTool>(); },
      [] { return std::make_unique<dorvane::comparator::TComparatorTool>(); },
      [] { return std::make_unique<dorvane::likener::TLikener>(); },
      [] { return std::make_unique<dorvane::depthgain::TDepthgain>(); },
      [] { return std::make_unique<dorvane::quibo::TWavelet>(); },
  };
  return factories;
}

// The block as SaveToStream writes it, without the leading end position and tool name.
std::vector<std::uint8_t> StoredBlock(dorvane::TCommonTool& tool) {
  dorvane::TMemoryStream stream;
  dorvane::TPluginStream pluginStream(stream);
  tool.SaveToStream(pluginStream);
  stream.Seek(0);
  stream.ReadI32();
  dorvane::ReadShortString(pluginStream);
  const std::vector<std::uint8_t>& bytes = stream.Bytes();
  return {bytes.begin() + stream.Position(), bytes.end()};
}

std::unique_ptr<dorvane::TCommonTool> Loaded(const TToolFactory& factory, dorvane::plugin::IHostProfile& host,
                                            std::vector<std::uint8_t> bytes) {
  auto tool = factory();
  tool->SetProfile(&host);
  dorvane::TMemoryStream stream(std::move(bytes));
  dorvane::TPluginStream pluginStream(stream);
  tool->LoadFromStream(pluginStream);
  return tool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const TToolFactory& factory = Factories()[data[0] % Factories().size()];
  dorvane::T2Dview profile;
  dorvane::fuzz::FillSampleProfile(profile);
  dorvane::TProfileHost host(profile);
  std::unique_ptr<dorvane::TCommonTool> tool;
  try {
    tool = Loaded(factory, host, {data + 1, data + size});
  } catch (const std::runtime_error&) {
    return 0;  // a short or damaged block is refused
  }
  const std::vector<std::uint8_t> stored = StoredBlock(*Loaded(factory, host, StoredBlock(*tool)));
  if (StoredBlock(*Loaded(factory, host, stored)) != stored) __builtin_trap();

  tool->Execute(false);
  tool->Execute(true);
  return 0;
}
