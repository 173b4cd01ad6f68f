// Fuzz target: any bytes as a tool-list (.tls) or stencil (.stcl) file, read into a chain with the real tool
// libraries of the plugins folder registered, run over a small profile, then written and read back.
#include <cstdint>
#include <stdexcept>

#include "base/byte_stream.h"
#include "sample_profile.h"
#include "tools/list_of_tools.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

// The libraries stay loaded until the process ends, so the leak check at exit still sees what they hold.
#if __has_cpp_attribute(clang::no_destroy)
#define DORVANE_NO_DESTROY [[clang::no_destroy]]
#else
#define DORVANE_NO_DESTROY
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const dorvane::TListOfTools& registry = [] () -> const dorvane::TListOfTools& {
    DORVANE_NO_DESTROY static dorvane::TListOfTools tools;
    tools.ScanFolder(DORVANE_PLUGIN_DIR, true);
    if (tools.Count() == 0) __builtin_trap();  // without the libraries the blocks are only skipped
    return tools;
  }();
  dorvane::T2Dview profile;
  dorvane::fuzz::FillSampleProfile(profile);
  dorvane::TProfileHost host(profile);
  dorvane::TChainRunState state;
  dorvane::TToolChain chain(profile, host, registry, state);
  dorvane::TMemoryStream stream({data, data + size});
  try {
    chain.ReadToolList(stream);
  } catch (const std::runtime_error&) {
    // a cut file keeps the entries read before it
  }
  chain.RunChain(0);

  // What was read, missing tools' blocks included, is written and read back as it stands.
  dorvane::TMemoryStream saved;
  chain.WriteToolList(saved);
  saved.Seek(0);
  dorvane::TToolChain again(profile, host, registry, state);
  again.ReadToolList(saved);
  if (again.Count() != chain.Count()) __builtin_trap();
  for (int i = 0; i < chain.Count(); ++i)
    if (again.Entry(i).text != chain.Entry(i).text || again.Entry(i).icon != chain.Entry(i).icon) __builtin_trap();
  return 0;
}
