// The plug-in contract, checked on every tool library of the program's plugins folder: probe, texts, version,
// stream round trip, and Execute with Executing off passing its input through.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>

#include "support/fake_profile_host.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_library.h"

namespace dorvane::test {
namespace {

// The tool libraries; the converters (kind "ExportImport") have a contract of their own.
bool IsToolLibrary(const std::string& path) {
  // Libraries that fail to open count as non-tools and are skipped rather than failing the
  // listing.
  const auto library = TPluginLibrary::Open(path);
  return library && std::string(library->CreateObject()->GetKind()) == "Tool";
}

// Sorting fixes the order and names of the test instances across runs.
std::vector<std::string> PluginFiles() {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DORVANE_BIN_DIR) / "plugins"))
    if (entry.path().extension() == kPluginSuffix && IsToolLibrary(entry.path().string()))
      files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string Text(plugin::IPlugin& tool, std::uint32_t kind) {
  std::array<char, 256> buffer{};
  // The buffer is zeroed and only 255 bytes are offered, so the last byte stays 0 and data() is a
  // terminated string.
  tool.GetText(kind, buffer.data(), 255);
  return buffer.data();
}

// Each test opens the library named by its parameter and creates fresh tools from it.
class PluginContract : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    library = TPluginLibrary::Open(GetParam());
    ASSERT_NE(library, nullptr) << GetParam();
  }
  TToolPtr NewTool(TFakeProfileHost& host) {
    TToolPtr tool = library->CreateObject();
    tool->SetProfile(&host);
    return tool;
  }
  std::shared_ptr<TPluginLibrary> library;
};

TEST_P(PluginContract, RegistersAsATool) {
  TListOfTools registry;
  ASSERT_TRUE(registry.RegisterPlugin(GetParam()));
  ASSERT_EQ(registry.Count(), 1);
  TToolPtr probe = library->CreateObject();
  EXPECT_EQ(probe->GetVersion(), plugin::kInterfaceVersion);
  EXPECT_STREQ(probe->GetKind(), "Tool");
  EXPECT_EQ(Text(*probe, 0), "Tool");
  // Kind 1 is the caption, which SetCaption changes below, and kind 2 is the name written into the
  // stream; a new tool has both alike.
  EXPECT_EQ(Text(*probe, 1), Text(*probe, 2));
  EXPECT_EQ(registry.Tools()[0].name, Text(*probe, 1));
  EXPECT_FALSE(Text(*probe, 3).empty());
  EXPECT_FALSE(Text(*probe, 4).empty());
  // Text kind 3 must fit the 255-byte buffer with its terminator.
  EXPECT_LE(Text(*probe, 3).size(), 254u);
  EXPECT_TRUE(probe->GetExecuting());
  EXPECT_FALSE(probe->GetUsesArea());
}

TEST_P(PluginContract, UnknownTextKindIsAllZeros) {
  TToolPtr tool = library->CreateObject();
  std::array<char, 256> buffer;
  // Filling with 'x' first shows that GetText wrote zeros over all 255 offered bytes.
  buffer.fill('x');
  tool->GetText(9, buffer.data(), 255);
  EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 255, [](char c) { return c == 0; }));
}

TEST_P(PluginContract, StreamRoundTripGivesTheSameBlock) {
  TFakeProfileHost host({1, 2, 3, 4}, 2);
  TToolPtr tool = NewTool(host);
  tool->SetCaption("Renamed tool");
  tool->SetExecuting(false);
  TFakeStream stream;
  stream.bytes = {7, 7};
  // Two bytes ahead of the block show that the tool writes at the current position, not at offset
  // 0.
  stream.position = 2;
  tool->SaveToStream(stream);
  const auto written = stream.bytes;
  EXPECT_EQ(stream.position, stream.Size());

  stream.position = 2;
  std::array<std::uint8_t, 4> end{};
  stream.Read(end.data(), 4);
  // The block opens with its end position as four little-endian bytes, counted from the start of
  // the stream: it equals the stream's size, prefix included.
  EXPECT_EQ(end[0] | end[1] << 8 | end[2] << 16 | end[3] << 24, stream.Size());
  std::uint8_t nameLength = 0;
  // A one-byte length comes next, then the name of that length.
  stream.Read(&nameLength, 1);
  std::string name(nameLength, '\0');
  stream.Read(name.data(), nameLength);
  EXPECT_EQ(name, Text(*tool, 2));

  TToolPtr loaded = NewTool(host);
  // Loading starts where the reading above left off, right after the name.
  loaded->LoadFromStream(stream);
  EXPECT_EQ(Text(*loaded, 1), "Renamed tool");
  EXPECT_FALSE(loaded->GetExecuting());
  TFakeStream again;
  again.bytes = {7, 7};
  again.position = 2;
  loaded->SaveToStream(again);
  // Saving the loaded tool reproduces the first block byte for byte.
  EXPECT_EQ(again.bytes, written);
}

TEST_P(PluginContract, ExecutingOffPassesTheInputThrough) {
  // A fixed seed keeps the input the same on every run.
  std::mt19937 random(5);
  std::uniform_real_distribution<double> value(-3000, 3000);
  std::vector<TSample> samples(64 * 40);
  for (auto& s : samples) s = value(random);
  TFakeProfileHost host(samples, 64);
  TToolPtr tool = NewTool(host);
  tool->SetExecuting(false);
  tool->Execute(false);
  EXPECT_EQ(host.samples, samples);
  // Restart with Executing off puts back the input it kept, even after the host's samples were
  // zeroed.
  host.samples.assign(samples.size(), 0.0L);
  tool->Execute(true);
  EXPECT_EQ(host.samples, samples);
}

TEST_P(PluginContract, RestartRepeatsTheLastResult) {
  std::vector<TSample> samples(64 * 40);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(i * 0.3) * 1000;
  TFakeProfileHost host(samples, 64);
  TToolPtr tool = NewTool(host);
  tool->Execute(false);
  const auto result = host.samples;
  // The host is overwritten before the restart, so matching the result proves the tool restarted
  // from its own kept copy.
  host.samples.assign(samples.size(), 5.0L);
  tool->Execute(true);
  EXPECT_EQ(host.samples, result);
}

// The chain tells every tool but the current one to keep no copy of its input; told so, a tool still gives
// the same result, and keeps its input again once told to.
TEST_P(PluginContract, AToolToldToKeepNoCopyProcessesAlikeAndKeepsOneWhenToldAgain) {
  std::vector<TSample> samples(64 * 40);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::cos(i * 0.7) * 800;
  TFakeProfileHost keeping(samples, 64), sparing(samples, 64);
  NewTool(keeping)->Execute(false);
  TToolPtr tool = NewTool(sparing);
  // KeepRestartCopy returns false when the library does not export the switch, as the failure
  // message states.
  ASSERT_TRUE(KeepRestartCopy(tool, false)) << "the library exports KeepRestartCopy";
  tool->Execute(false);
  EXPECT_EQ(sparing.samples, keeping.samples);
  ASSERT_TRUE(KeepRestartCopy(tool, true));
  // After the copy is turned back on, the tool runs again on the original input so that it has a
  // copy for the restart below.
  sparing.samples = samples;
  tool->Execute(false);
  sparing.samples.assign(samples.size(), 5.0L);
  tool->Execute(true);
  EXPECT_EQ(sparing.samples, keeping.samples);
}

INSTANTIATE_TEST_SUITE_P(EveryLibrary, PluginContract, ::testing::ValuesIn(PluginFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = std::filesystem::path(info.param).stem().string();
                           // Non-alphanumeric characters of the file stem become '_' because gtest
                           // parameter names allow only letters, digits and underscores; for
                           // example, abs-tool becomes abs_tool.
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace dorvane::test
