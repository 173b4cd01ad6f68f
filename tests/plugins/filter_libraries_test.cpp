// The five tool libraries as the host sees them: loaded from the plugins folder, probed through the plug-in
// interface, chained over a profile and stored in a tool list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <malloc.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "base/byte_stream.h"
#include "base/cp1251.h"
#include "support/fake_profile_host.h"
#include "plugins/quibo/wavelet_payload.h"
#include "profile/profile_container.h"
#include "tools/dat_export.h"
#include "tools/list_of_tools.h"
#include "tools/plugin_library.h"
#include "tools/plugin_stream.h"
#include "tools/profile_host.h"
#include "tools/tool_chain.h"

namespace dorvane::test {
namespace {

// The trailing slash lets a library's base name and kPluginSuffix be appended directly, as SetUp
// does.
const std::string kPlugins = std::string(DORVANE_BIN_DIR) + "/plugins/";

// file is the library's base name on disk, name is what the tool reports as kTextName and what the
// registry lists, and descriptionEn must match the tool's English text exactly.
struct TLibraryCase {
  const char* file;
  const char* name;
  const char* descriptionEn;
};

// For Likener and Quibo the file differs from the reported name, so the tests look up tools by
// name and open libraries by file.
const TLibraryCase kLibraries[] = {
    {"Abs", "Abs",
     "Rectifier (Inverts negative signals. it used together with low-frequency filter for moisture detection)"},
    {"Comparator", "Comparator", "Cut signals less then threshold"},
    {"Likener", "Adaptive Filter", "Performs corelation traces with a special function"},
    {"Depthgain", "Depthgain", "Adjustment amplification according to depth"},
    {"Quibo", "Wavelet Filter", "Wavelet filter. (Removes low-frequency component and high frequency noise)"},
};

// The buffer starts zeroed and the tool is given one byte less than its size, so the last byte
// stays zero and the result ends even when the tool fills its whole allowance.
std::string Text(plugin::IPlugin& tool, std::uint32_t kind) {
  char buffer[plugin::kTextBufferSize] = {};
  tool.GetText(kind, buffer, plugin::kTextBufferSize - 1);
  return buffer;
}

// Values run from -100 to 100 with both signs; for example i = 6 gives 222 % 201 = 21, minus 100
// is -79.
std::vector<TSample> Ramp(std::size_t count) {
  std::vector<TSample> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<TSample>((i * 37) % 201) - 100.0L;
  return samples;
}

// SetUp opens one library per parameter, and the ASSERT there stops the test before a null library
// is used; tools made in a test body are destroyed before the fixture's shared_ptr is released.
class ToolLibrary : public ::testing::TestWithParam<TLibraryCase> {
 protected:
  void SetUp() override {
    library = TPluginLibrary::Open(kPlugins + GetParam().file + kPluginSuffix);
    ASSERT_NE(library, nullptr);
  }
  std::shared_ptr<TPluginLibrary> library;
};

// A freshly created tool reports the interface version, kind "Tool", a caption equal to its name,
// no area use, and executing switched on.
TEST_P(ToolLibrary, AnswersTheProbe) {
  TToolPtr tool = library->CreateObject();
  EXPECT_EQ(tool->GetVersion(), plugin::kInterfaceVersion);
  EXPECT_STREQ(tool->GetKind(), "Tool");
  EXPECT_EQ(Text(*tool, plugin::kTextKind), "Tool");
  EXPECT_EQ(Text(*tool, plugin::kTextName), GetParam().name);
  EXPECT_EQ(Text(*tool, plugin::kTextCaption), Text(*tool, plugin::kTextName));
  EXPECT_EQ(Text(*tool, plugin::kTextDescriptionEn), GetParam().descriptionEn);
  EXPECT_FALSE(tool->GetUsesArea());
  EXPECT_TRUE(tool->GetExecuting());
}

// The text must survive a round trip through UTF-8 unchanged and hold at least one byte of 0xC0 or
// above, where Windows-1251 keeps its Cyrillic letters.
TEST_P(ToolLibrary, RussianDescriptionIsWindows1251) {
  TToolPtr tool = library->CreateObject();
  const std::string bytes = Text(*tool, plugin::kTextDescriptionRu);
  ASSERT_FALSE(bytes.empty());
  EXPECT_LE(bytes.size(), 130u);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(bytes)), bytes);
  EXPECT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xC0; }));
}

// 157 samples with traces of 50 leave 3 whole traces and 7 trailing samples, which the tool must
// pass through untouched.
TEST_P(ToolLibrary, RestartStartsFromTheInputCopyAndNotExecutingPassesThrough) {
  const std::vector<TSample> input = Ramp(3 * 50 + 7);
  TFakeProfileHost host(input, 50);
  TToolPtr tool = library->CreateObject();
  tool->SetProfile(&host);
  tool->Execute(false);
  const std::vector<TSample> output = host.samples;
  EXPECT_EQ(std::vector<TSample>(output.end() - 7, output.end()), std::vector<TSample>(input.end() - 7, input.end()));
  // Every sample is overwritten with 3.0, so a restart that read the host's current samples rather
  // than its own input copy would give a different result.
  host.samples.assign(host.samples.size(), 3.0L);
  tool->Execute(true);
  EXPECT_EQ(host.samples, output);
  tool->SetExecuting(false);
  tool->Execute(true);
  // With executing off, a restart hands back the input copy unchanged.
  EXPECT_EQ(host.samples, input);
}

// A stored block begins with an int32 offset of its own end, then the length-prefixed name, then
// the tool's data; a sentinel written after it shows whether the loader reads past that end.
TEST_P(ToolLibrary, BlockReadsBackAndLeavesTheNextBlockIntact) {
  TFakeProfileHost host(Ramp(100), 50);
  TToolPtr saved = library->CreateObject();
  saved->SetProfile(&host);
  saved->SetCaption("Renamed tool");
  saved->SetExecuting(false);
  TMemoryStream bytes;
  TPluginStream stream(bytes);
  saved->SaveToStream(stream);
  bytes.WriteI32(0x5A5A5A5A);

  // The end offset and name are read here, so LoadFromStream starts right after the name, as a
  // tool list reader would leave the stream.
  bytes.Seek(0);
  const std::int32_t end = bytes.ReadI32();
  const std::uint8_t nameLength = bytes.ReadU8();
  std::string name(nameLength, '\0');
  bytes.Read(name.data(), nameLength);
  EXPECT_EQ(name, GetParam().name);
  TToolPtr loaded = library->CreateObject();
  loaded->SetProfile(&host);
  loaded->LoadFromStream(stream);
  // The loader must stop exactly at the recorded end, leaving the sentinel for the next block.
  EXPECT_EQ(bytes.Position(), end);
  bytes.Seek(end);
  EXPECT_EQ(bytes.ReadI32(), 0x5A5A5A5A);
  EXPECT_EQ(Text(*loaded, plugin::kTextCaption), "Renamed tool");
  EXPECT_FALSE(loaded->GetExecuting());

  TMemoryStream again;
  TPluginStream againStream(again);
  loaded->SaveToStream(againStream);
  // Saving the loaded tool again must give the first block byte for byte, up to but not including
  // the sentinel.
  EXPECT_EQ(again.Bytes(), std::vector<std::uint8_t>(bytes.Bytes().begin(), bytes.Bytes().begin() + end));
}

// Each instance is named after its file, for example AnswersTheProbe/Abs.
INSTANTIATE_TEST_SUITE_P(AllFive, ToolLibrary, ::testing::ValuesIn(kLibraries),
                         [](const auto& info) { return std::string(info.param.file); });

// Each trace has 64 samples from -200 to 200; trace 1, sample 2 gives (31 + 34) % 401 - 200 =
// -135.
void FillProfile(T2Dview& profile, int traces = 20) {
  profile.Settings().SetLongTrace(64);
  for (int trace = 0; trace < traces; ++trace) {
    std::vector<std::int16_t> samples(64);
    for (int s = 0; s < 64; ++s) samples[s] = static_cast<std::int16_t>(((trace * 31 + s * 17) % 401) - 200);
    profile.AppendTrace(samples);
  }
}

// All five tools in one chain; the wavelet as its dialog would have built it, handed over as a stored block.
void FillChain(TToolChain& chain, const TListOfTools& registry, plugin::IHostProfile& host) {
  // The order fixes the indices used below: Wavelet Filter is 2, Comparator 3 and Abs 4; Append
  // returns a negative index on failure.
  for (const char* name : {"Depthgain", "Adaptive Filter", "Wavelet Filter", "Comparator", "Abs"})
    ASSERT_GE(chain.Append(registry.CreateTool(name, &host)), 0) << name;
  // The hand-built block is laid out as a length-prefixed caption "Wvl", the byte 1, then the
  // wavelet payload, which matches what LoadFromStream reads once the end offset and name are
  // consumed.
  TMemoryStream block;
  block.WriteU8(3);
  block.Write("Wvl", 3);
  block.WriteU8(1);
  quibo::WritePayload(block, {{}, 10, 24, quibo::BuildWavelet({}, 190, 100, 300).coefficients});
  block.Seek(0);
  TPluginStream blockStream(block);
  // Index 2 is the Wavelet Filter, following the Append order above.
  chain.Tool(2)->LoadFromStream(blockStream);
  // The chain's entry for the tool is updated after the block is loaded, because the round-trip
  // test later compares entry texts.
  chain.UpdateEntry(2);
}

// Covers registration by name, a full run of the chain, and a write and read of the tool list into
// a second chain that has its own run state.
TEST(ToolLibraries, AllFiveRegisterRunInAChainAndRoundTripThroughAToolList) {
  TListOfTools registry;
  registry.ScanFolder(kPlugins, true);
  for (const TLibraryCase& library : kLibraries) {
    const auto& tools = registry.Tools();
    EXPECT_TRUE(std::any_of(tools.begin(), tools.end(), [&](const TDscrTool& t) { return t.name == library.name; }))
        << library.name;
  }

  T2Dview profile;
  FillProfile(profile);
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain chain(profile, host, registry, state);
  FillChain(chain, registry, host);
  chain.RunChain(0);
  const std::vector<TSample> processed = profile.ExDat();
  EXPECT_TRUE(std::any_of(processed.begin(), processed.end(), [](TSample x) { return x > 1.0L; }));
  // Abs runs last, so no sample may stay negative, while some must still exceed 1.
  EXPECT_TRUE(std::none_of(processed.begin(), processed.end(), [](TSample x) { return x < 0.0L; }));

  TMemoryStream list;
  chain.WriteToolList(list);
  list.Seek(0);
  TChainRunState otherState;
  TToolChain reloaded(profile, host, registry, otherState);
  // The second chain gets a fresh TChainRunState, so the list alone must rebuild all five tools,
  // including the wavelet block.
  reloaded.ReadToolList(list);
  ASSERT_EQ(reloaded.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reloaded.Entry(i).text, chain.Entry(i).text);
  reloaded.RunChain(0);
  // Rerunning the reloaded chain over the same profile must reproduce the first run exactly.
  EXPECT_EQ(profile.ExDat(), processed);
}

// The heap in use, mapped blocks included.
std::size_t HeapInUse() {
  // In glibc's mallinfo2, uordblks counts bytes allocated from the arenas and hblkhd counts bytes
  // in mmap-ed blocks, so large sample buffers are included.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

// Depthgain first: every tool after it gets an input only doubles hold, so each copy would be as large as the
// working samples.
TEST(ToolLibraries, TheChainHoldsOneCopyOfAToolsInputBesideTheWorkingSamples) {
  TListOfTools registry;
  registry.ScanFolder(kPlugins, true);
  T2Dview profile;
  // 4000 traces of 64 give 256,000 working samples, which sets the scale of workingBytes.
  FillProfile(profile, 4000);
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain chain(profile, host, registry, state);
  FillChain(chain, registry, host);
  const std::size_t workingBytes = profile.RawData().size() * sizeof(TSample);
  const std::size_t before = HeapInUse();
  // Selecting index 2 makes the Wavelet Filter the tool whose input the chain keeps.
  chain.SetCurrentIndex(2);
  chain.RunChain(0);
  const std::vector<TSample> processed = profile.ExDat();
  const std::size_t afterRun = HeapInUse();
  // Working samples, the output kept above and the Wavelet Filter's copy; one more copy would pass the bound.
  EXPECT_LT(afterRun - before, 3 * workingBytes + workingBytes / 2);
  // Running again after ToolChanged, with an unchanged tool, must give the same samples.
  chain.ToolChanged();
  EXPECT_EQ(profile.ExDat(), processed);
  chain.SetCurrentIndex(4);
  // Starting the run at index 3 (Comparator) with index 4 selected must still give the same
  // result.
  chain.RunChain(3);
  EXPECT_EQ(profile.ExDat(), processed);
  // If the kept copy for the new selection were held beside the old one, the growth would pass
  // this bound.
  EXPECT_LT(HeapInUse() - before, 3 * workingBytes + workingBytes / 2);
}

TEST(ToolLibraries, ZarnProcessRunsTheChainOfAToolListFile) {
  // The process id in the directory name keeps parallel runs of the suite apart.
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_filters_zarn_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string input = (dir / "in.zarn").string();
  TListOfTools registry;
  registry.ScanFolder(kPlugins, true);
  T2Dview profile;
  FillProfile(profile);
  profile.SaveToFile(input);
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain chain(profile, host, registry, state);
  FillChain(chain, registry, host);
  // The tool list is saved at ToolListPath(input), and zarn is expected to write out.tls beside
  // its output with the same bytes.
  chain.SaveToolList(ToolListPath(input));
  chain.RunChain(0);
  const std::string expectedDat = (dir / "expected.dat").string();
  // The expected .dat is exported from the in-process run, and zarn's own .dat must match it byte
  // for byte.
  ExportDatFile(profile, expectedDat, '.');

  const std::string command = std::string(DORVANE_BIN_DIR) + "/zarn process " + input + " --plugins " + kPlugins +
                              " --dat " + (dir / "out.dat").string() + " -o " + (dir / "out.zarn").string();
  // std::system returns 0 only when the command exits with status zero.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // A file that is missing reads as an empty string, so a missing output can only match an empty
  // expected file.
  const auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(dir / "out.dat"), read(expectedDat));
  EXPECT_EQ(read(dir / "out.tls"), read(ToolListPath(input)));
  std::filesystem::remove_all(dir);
}

// A tool list with one block that its library rejects, after the header of a grey profile.
std::vector<std::uint8_t> ToolListWithBlock(const std::string& name, const std::vector<std::uint8_t>& rest,
                                            std::size_t cut = 0) {
  // The header is 5 + 4 + 4 + 1 + 1 = 15 bytes, so start is 15.
  TMemoryStream list;
  list.Write("TOOLS", 5);
  list.WriteI32(0);
  list.WriteI32(100);
  list.WriteU8(0);
  list.WriteU8(8);
  const auto start = static_cast<std::int32_t>(list.Position());
  // The end field points just past the block; for Comparator, 10 name bytes and 16 rest bytes give
  // 15 + 4 + 1 + 10 + 16 = 46, and a cut of 2 leaves a 44-byte file whose block claims to end at
  // 46.
  list.WriteI32(start + 4 + 1 + static_cast<std::int32_t>(name.size() + rest.size()));
  list.WriteU8(static_cast<std::uint8_t>(name.size()));
  list.Write(name.data(), name.size());
  list.Write(rest.data(), rest.size());
  std::vector<std::uint8_t> bytes = list.Bytes();
  bytes.resize(bytes.size() - cut);
  return bytes;
}

// The rest of a block is a length-prefixed caption, the byte 1, then each field as an int32.
std::vector<std::uint8_t> CaptionFlagAnd(const std::string& caption, const std::vector<std::int32_t>& fields) {
  TMemoryStream rest;
  rest.WriteU8(static_cast<std::uint8_t>(caption.size()));
  rest.Write(caption.data(), caption.size());
  rest.WriteU8(1);
  for (const std::int32_t field : fields) rest.WriteI32(field);
  return rest.Bytes();
}

struct TRejectedBlock {
  const char* label;
  std::vector<std::uint8_t> bytes;
};

// zarn unloads the libraries before it reports: the report must not need anything of theirs.
TEST(ToolLibraries, ZarnProcessReportsARejectedBlockInOneLineNamingTheFile) {
  // The resize appends 301 × 10 / 4 + 1 = 753 zero fields after the eleven given ones.
  std::vector<std::int32_t> wavelet = {93, 15, 0, 190, 24, 7, 7, 1, 10, 0, 301};
  wavelet.resize(wavelet.size() + 301 * 10 / 4 + 1, 0);
  const std::vector<TRejectedBlock> cases = {
      {"truncated Comparator", ToolListWithBlock("Comparator", CaptionFlagAnd("Comparator", {37}), 2)},
      {"Wavelet count 301", ToolListWithBlock("Wavelet Filter", CaptionFlagAnd("Wavelet Filter", wavelet))},
      {"Depthgain count -1", ToolListWithBlock("Depthgain", CaptionFlagAnd("Depthgain", {-1, 140, 0}))},
  };
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_filters_reject_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string input = (dir / "line.zarn").string();
  T2Dview profile;
  FillProfile(profile);
  profile.SaveToFile(input);
  const std::string toolList = ToolListPath(input);
  for (const TRejectedBlock& rejected : cases) {
    // Each case overwrites the one tool list that zarn looks up for the input profile.
    std::ofstream(toolList, std::ios::binary)
        .write(reinterpret_cast<const char*>(rejected.bytes.data()), static_cast<std::streamsize>(rejected.bytes.size()));
    const std::string command = std::string(DORVANE_BIN_DIR) + "/zarn process " + input + " --plugins " + kPlugins +
                                " --dat " + (dir / "out.dat").string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    const int status = pclose(pipe);
    // WIFEXITED rejects a run killed by a signal, for example one that touched an unloaded library
    // while reporting.
    ASSERT_TRUE(WIFEXITED(status)) << rejected.label << ": " << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << rejected.label;
    // The single line must name the tool list file, not the profile.
    EXPECT_EQ(output, "zarn process: Stream read error in file \"" + toolList + "\"\n") << rejected.label;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.dat")) << rejected.label;
  }
  std::filesystem::remove_all(dir);
}

// A profile window's chain over a long profile, with a host whose events try every edit and append traces
// so that the working samples move while the tools run (run it under AddressSanitizer).
TEST(ToolLibraries, ALongProfileSurvivesEditsAndMovingSamplesDuringARun) {
  // 16,000 traces × 256 samples give 4,096,000 working samples.
  constexpr int kTraces = 16000;
  constexpr int kSamples = 256;
  TListOfTools registry;
  registry.ScanFolder(kPlugins, true);
  T2Dview profile;
  std::vector<std::int16_t> samples(kSamples);
  for (int trace = 0; trace < kTraces; ++trace) {
    for (int s = 0; s < kSamples; ++s) samples[s] = static_cast<std::int16_t>(((trace * 31 + s * 17) % 401) - 200);
    profile.AppendTrace(samples);
  }
  TProfileHost host(profile);
  TChainRunState state;
  TToolChain chain(profile, host, registry, state);
  FillChain(chain, registry, host);
  // Tools that let events run go through the host, which forwards to the chain's YieldToEvents.
  host.processEvents = [&] { chain.YieldToEvents(); };

  int events = 0;
  int refused = 0;
  int appended = 0;
  bool closable = false;
  // While the run is in progress, every 8000th event tries all seven edits, each expected to throw
  // TChainBusyError, then appends a trace and requests another run.
  chain.processEvents = [&] {
    // Two events in each of the three tools that let events run.
    if (!chain.Running() || appended == 6 || ++events % 8000 != 0) return;
    const std::vector<std::function<void()>> edits = {
        [&] { chain.Remove(0); }, [&] { chain.ClearSet(); }, [&] { chain.Reorder(4, 0); },
        [&] { chain.ToggleExecuting(); }, [&] { chain.AddTool("Abs"); }, [&] { chain.ShowProperties(); },
        [&] { chain.ApplyStencil(kPlugins, "none.stcl"); }};
    for (const auto& edit : edits) {
      try {
        edit();
      } catch (const TChainBusyError&) {
        ++refused;
      }
    }
    closable = closable || chain.ChainIdle();  // what the profile window asks before it closes
    // As a step of the acquisition would: a trace arrives, and the chain is asked to run again.
    profile.AppendTrace(samples);
    // Asking to drop spare capacity makes the next growth likelier to move the working samples
    // while a tool still runs over them.
    profile.ExDat().shrink_to_fit();
    ++appended;
    // The requested run happens inside a running chain; at the end state.waiting must be empty and
    // the chain not running.
    chain.RunChain(0);
  };
  chain.RunChain(0);
  ASSERT_EQ(appended, 6);
  // All seven edits are refused on each of the six occasions, for 42 in total.
  EXPECT_EQ(refused, 7 * appended);
  // ChainIdle never returns true during the run, so the profile window could not have closed.
  EXPECT_FALSE(closable);
  EXPECT_EQ(chain.Count(), 5);
  // (16,000 + 6) × 256 = 4,097,536 samples.
  EXPECT_EQ(profile.NumSamples(), (kTraces + appended) * kSamples);
  EXPECT_FALSE(chain.Running());
  EXPECT_TRUE(state.waiting.empty());

  // What the picture shows is what the chain gives for the whole, longer profile.
  const std::vector<TSample> shown = profile.ExDat();
  chain.processEvents = nullptr;
  // Without the event callback, a fresh run over the longer profile must give what the interrupted
  // run left shown.
  chain.RunChain(0);
  EXPECT_EQ(profile.ExDat(), shown);
}

}  // namespace
}  // namespace dorvane::test
