// The tool lists the manual's pictures are made from: written with chosen parameters by the tools' own
// libraries, read back by a chain with the delivered plug-ins, each tool's parameters as asked.
#include "cli/tool_list_writer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/byte_stream.h"
#include "plugins/comparator/comparator.h"
#include "plugins/depthgain/depthgain_payload.h"
#include "plugins/quibo/wavelet_payload.h"
#include "profile/profile_container.h"
#include "support/test_dir.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_stream.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

const std::string kPlugins = std::string(DORVANE_BIN_DIR) + "/plugins";

// A tool list read back by a chain on a profile of 1024-sample traces, as tall as the written curve.
class ReadBack {
 public:
  explicit ReadBack(const std::string& path) {
    profile_.AppendTrace(std::vector<std::int16_t>(1024));
    registry_.ScanFolder(kPlugins, false);
    chain_.LoadToolList(path);
  }
  int Count() const { return chain_.Count(); }
  std::string Name(int index) const { return chain_.Entry(index).text; }
  // The tool's payload as the tool saves it again: after the block's end, name, caption and "Executing".
  TMemoryStream Payload(int index, bool& executing) const {
    TMemoryStream bytes;
    TPluginStream stream(bytes);
    chain_.Tool(index)->SaveToStream(stream);
    bytes.Seek(4);
    for (int text = 0; text < 2; ++text) bytes.Seek(bytes.Position() + 1 + bytes.ReadU8());
    executing = bytes.ReadU8() != 0;
    return bytes;
  }

 private:
  T2Dview profile_;
  TListOfTools registry_;
  TProfileHost host_{profile_};
  TChainRunState state_;
  TToolChain chain_{profile_, host_, registry_, state_};
};

class ToolListWriterTest : public testing::Test {
 protected:
  ~ToolListWriterTest() override { fs::remove_all(dir); }
  std::string Write(const std::vector<std::string>& tools) {
    std::vector<TToolSetting> settings;
    for (const std::string& tool : tools) settings.push_back(ParseToolSetting(tool));
    WriteToolList(kPlugins, settings, path);
    return path;
  }

  fs::path dir = test::FreshTestDir();
  std::string path = (dir / "list.tls").string();
};

TEST_F(ToolListWriterTest, ParametersComeBackFromEachToolsLibrary) {
  ReadBack list(Write({"Comparator:threshold=1500", "Depthgain:points=140/0,145/300,190/1024",
                       "Wavelet Filter:timescale=100", "Abs"}));
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Name(0), "Comparator");
  EXPECT_EQ(list.Name(3), "Abs");
  bool executing = false;

  TMemoryStream comparator = list.Payload(0, executing);
  EXPECT_TRUE(executing);
  EXPECT_EQ(comparator::ReadThreshold(comparator), 1500.0L);

  TMemoryStream depthgain = list.Payload(1, executing);
  EXPECT_TRUE(executing);
  EXPECT_EQ(depthgain::ReadPoints(depthgain),
            (std::vector<depthgain::TDot>{{140, 0}, {145, 300}, {190, 1024}}));

  TMemoryStream wavelet = list.Payload(2, executing);
  EXPECT_TRUE(executing);
  const quibo::TWaveletPayload payload = quibo::ReadPayload(wavelet);
  EXPECT_EQ(payload.parameters.timeScale, 100);
  EXPECT_GT(payload.coefficients.count, 0);  // built as the dialog builds them, so the filter acts
  EXPECT_EQ(payload.parameters.phase, quibo::TWaveletParameters{}.phase);
}

TEST_F(ToolListWriterTest, ToolsWithoutParametersKeepTheirDefaults) {
  ReadBack list(Write({"Abs", "Adaptive Filter"}));
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Name(1), "Adaptive Filter");
}

TEST_F(ToolListWriterTest, WrongToolsAndParametersAreRefusedWithoutAFile) {
  const std::vector<std::vector<std::string>> wrong = {
      {"Abs:threshold=3"},        {"Comparator:limit=3"},          {"Comparator:threshold=much"},
      {"Wavelet Filter:timescale=0"}, {"Depthgain:points=140-0"},  {"No Such Tool"},
      {"Comparator:threshold=1:timescale=2"}};
  for (const auto& tools : wrong) {
    EXPECT_THROW(Write(tools), TToolSettingError) << tools.front();
    EXPECT_FALSE(fs::exists(path)) << tools.front();
  }
  EXPECT_THROW(ParseToolSetting("Comparator:threshold"), TToolSettingError);
}

}  // namespace
}  // namespace dorvane
