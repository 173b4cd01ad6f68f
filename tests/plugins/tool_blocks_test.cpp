// The block each tool with parameters writes into a tool list when it is new, byte for byte: tool lists
// written by one installation must read the same in every other.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "plugins/comparator/comparator_tool.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/likener/likener_tool.h"
#include "plugins/quibo/wavelet_tool.h"
#include "support/fake_profile_host.h"

namespace dorvane::test {
namespace {

struct TDefaultBlock {
  const char* tool;
  std::function<std::unique_ptr<TCommonTool>()> make;
  const char* hex;  // the whole block as written at the start of a stream
};

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) {
    text += digits[byte >> 4];
    text += digits[byte & 15];
  }
  return text;
}

template <typename Tool>
std::function<std::unique_ptr<TCommonTool>()> Maker() {
  return [] { return std::make_unique<Tool>(); };
}

const TDefaultBlock kDefaultBlocks[] = {
    // end, name, caption, executing, threshold 1
    {"Comparator", Maker<comparator::TComparatorTool>(),
     "1f000000" "0a436f6d70617261746f72" "0a436f6d70617261746f72" "01" "01000000"},
    // horizontal base 0, vertical base 5
    {"Adaptive Filter", Maker<likener::TLikener>(),
     "27000000" "0f41646170746976652046696c746572" "0f41646170746976652046696c746572" "01" "0005"},
    // two curve points, (140, 0) and (140, 0): the straight curve of a tool without a profile
    {"Depthgain", Maker<depthgain::TDepthgain>(),
     "2d000000" "0944657074686761696e" "0944657074686761696e" "01"
     "02000000" "8c00000000000000" "8c00000000000000"},
    // the wavelet's parameters, pick scale, peak offset and no coefficients
    {"Wavelet Filter", Maker<quibo::TWavelet>(),
     "4f000000" "0e576176656c65742046696c746572" "0e576176656c65742046696c746572" "01"
     "5d0000000f00000000000000be000000180000000700000007000000010000000a0000000000000000000000"},
};

TEST(ToolBlocks, NewToolsWriteTheirKnownDefaultBlocks) {
  for (const TDefaultBlock& block : kDefaultBlocks) {
    const std::unique_ptr<TCommonTool> tool = block.make();
    TFakeStream stream;
    tool->SaveToStream(stream);
    EXPECT_EQ(Hex(stream.bytes), block.hex) << block.tool;
  }
}

}  // namespace
}  // namespace dorvane::test
