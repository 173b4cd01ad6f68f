// Tool-list files and stencils: exact bytes, read-back, and every kind of damaged file.
#include <fstream>
#include <random>

#include "base/byte_stream.h"
#include "chain_fixture.h"

namespace dorvane::test {
namespace {

// Builds the expected bytes of a file. I32 writes little-endian, lowest byte first, and Short
// writes a one-byte length before the text.
class Bytes {
 public:
  Bytes& Raw(std::initializer_list<std::uint8_t> bytes) {
    data.insert(data.end(), bytes);
    return *this;
  }
  Bytes& Text(const std::string& text) {
    data.insert(data.end(), text.begin(), text.end());
    return *this;
  }
  Bytes& Short(const std::string& text) {
    data.push_back(static_cast<std::uint8_t>(text.size()));
    return Text(text);
  }
  Bytes& I32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return *this;
  }
  // A tool block at the current end: end position, name, then `rest`.
  Bytes& Block(const std::string& name, const std::vector<std::uint8_t>& rest) {
    const auto start = static_cast<std::int32_t>(data.size());
    I32(start + 4 + 1 + static_cast<std::int32_t>(name.size() + rest.size()));
    Short(name);
    data.insert(data.end(), rest.begin(), rest.end());
    return *this;
  }
  // Signature, brightness, contrast, palette name and version byte. The values match what the
  // fixture sets on the profile, so a saved file compares byte for byte.
  Bytes& Header(std::uint8_t version = 8) { return Text("TOOLS").I32(5).I32(120).Short("grey.pal").Raw({version}); }
  std::vector<std::uint8_t> data;
};

// The bytes that follow the tool name in each block, as the tools set up in AddAbsAndFake write
// them. kAbsRest begins with the caption "Rectifier" after its length byte.
const std::vector<std::uint8_t> kAbsRest = {9, 'R', 'e', 'c', 't', 'i', 'f', 'i', 'e', 'r', 0};
const std::vector<std::uint8_t> kFakeRest = {4, 'F', 'a', 'k', 'e', 1, 1, 0, 0, 0};

class ToolListFile : public ChainTest {
 protected:
  ToolListFile() {
    // Tools come from the program's binary folder, and Fake is registered on top by its own path.
    registry.ScanPlugins(DORVANE_BIN_DIR, true);
    registry.RegisterPlugin(std::string(FAKE_PROGRAM_DIR) + "/plugins/Fake.so");
    profile.SetBrightness(5);
    profile.SetContrast(120);
    profile.Settings().SetPalName("grey.pal");
  }
  void AddAbsAndFake() {
    chain.Append(registry.CreateTool("Abs", &host));
    chain.Tool(0)->SetCaption("Rectifier");
    chain.Tool(0)->SetExecuting(false);
    // UpdateEntry refreshes entry 0 after the caption and executing changes, so its entry reads
    // "Rectifier" and, as the read-back below expects, it shows as stopped.
    chain.UpdateEntry(0);
    chain.Append(registry.CreateTool("Fake", &host));
  }
  std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
  std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Texts(const TToolChain& c) {
    std::vector<std::string> texts;
    for (int i = 0; i < c.Count(); ++i) texts.push_back(c.Entry(i).text);
    return texts;
  }
};

TEST_F(ToolListFile, WritesTheExactBytesAndReadsThemBack) {
  AddAbsAndFake();
  chain.SetToolsModified(true);
  const std::string path = Path("line7.tls");
  chain.SaveToolList(path);
  // Saving clears the modified flag.
  EXPECT_FALSE(chain.ToolsModified());
  const auto expected = Bytes().Header().Block("Abs", kAbsRest).Block("Fake", kFakeRest).data;
  EXPECT_EQ(ReadFile(path), expected);

  T2Dview other;
  other.AppendTrace(std::vector<std::int16_t>{1, 2});
  TProfileHost otherHost(other);
  TToolChain loaded(other, otherHost, registry, state);
  loaded.SetToolsModified(true);
  // Loading into another chain on another profile applies the header settings to that profile and
  // clears the chain's modified flag.
  loaded.LoadToolList(path);
  EXPECT_EQ(Texts(loaded), (std::vector<std::string>{"Rectifier", "Fake"}));
  EXPECT_EQ(loaded.Entry(0).icon, kIconStopped);
  EXPECT_EQ(loaded.Entry(1).icon, kIconExecuting);
  EXPECT_EQ(other.Brightness(), 5);
  EXPECT_EQ(other.Contrast(), 120);
  EXPECT_EQ(other.Settings().PalName(), "grey.pal");
  EXPECT_FALSE(loaded.ToolsModified());
  loaded.SaveToolList(Path("again.tls"));
  // Saving what was read gives the same bytes as the first save.
  EXPECT_EQ(ReadFile(Path("again.tls")), expected);
}

TEST_F(ToolListFile, UnknownToolStaysAMissingEntryAndItsBlockIsWrittenBack) {
  const auto bytes = Bytes().Header().Block("Abs", kAbsRest).Block("Nope", {1, 2, 3, 4, 5}).Block("Fake", kFakeRest);
  chain.LoadToolList(WriteFile("mixed.tls", bytes.data));
  // The unknown name stays in the list as a missing entry with no tool. Its block is kept, so
  // saving writes it back unchanged.
  EXPECT_EQ(Texts(chain), (std::vector<std::string>{"Rectifier", "Nope", "Fake"}));
  EXPECT_EQ(chain.Entry(1).icon, kIconMissing);
  EXPECT_EQ(chain.Tool(1), nullptr);
  chain.SaveToolList(Path("out.tls"));
  EXPECT_EQ(ReadFile(Path("out.tls")), bytes.data);

  // Elsewhere in the list its end position follows it.
  chain.Remove(0);
  chain.SaveToolList(Path("moved.tls"));
  EXPECT_EQ(ReadFile(Path("moved.tls")), Bytes().Header().Block("Nope", {1, 2, 3, 4, 5}).Block("Fake", kFakeRest).data);
  EXPECT_EQ(chain.Entry(0).icon, kIconMissing);
}

TEST_F(ToolListFile, LongerBlockThanTheToolReadsLeavesTheNextIntact) {
  std::vector<std::uint8_t> absWithMore = kAbsRest;
  absWithMore.insert(absWithMore.end(), {0xAA, 0xBB, 0xCC});
  // Reading goes on from the block's end position, so three bytes that the tool does not read are
  // skipped and Fake is still found.
  chain.LoadToolList(WriteFile("newer.tls", Bytes().Header().Block("Abs", absWithMore).Block("Fake", kFakeRest).data));
  EXPECT_EQ(Texts(chain), (std::vector<std::string>{"Rectifier", "Fake"}));
}

TEST_F(ToolListFile, WithoutTheSignatureNothingChanges) {
  auto bytes = Bytes().Header().Block("Abs", kAbsRest).data;
  bytes[0] = 'X';
  profile.SetBrightness(1);
  chain.SetToolsModified(true);
  // A file with a changed first byte and a file of two bytes both end the read quietly: no entry,
  // no exception, and the profile and modified flag untouched.
  chain.LoadToolList(WriteFile("bad.tls", bytes));
  chain.LoadToolList(WriteFile("short.tls", {'T', 'O'}));
  EXPECT_EQ(chain.Count(), 0);
  EXPECT_EQ(profile.Brightness(), 1);
  EXPECT_TRUE(chain.ToolsModified());
}

TEST_F(ToolListFile, AnotherVersionAppliesTheHeaderOnly) {
  profile.SetBrightness(1);
  // With version 7 the header values still reach the profile, but no tool block is read.
  chain.LoadToolList(WriteFile("v7.tls", Bytes().Header(7).Block("Abs", kAbsRest).data));
  EXPECT_EQ(chain.Count(), 0);
  EXPECT_EQ(profile.Brightness(), 5);
  EXPECT_EQ(profile.Contrast(), 120);
}

TEST_F(ToolListFile, TruncatedBlockFailsWithTheFileNameAndKeepsTheEntriesReadBefore) {
  auto bytes = Bytes().Header().Block("Abs", kAbsRest).Block("Fake", kFakeRest).data;
  // Cutting 2 bytes leaves the Fake block short. The read throws with the path in its message, and
  // the Abs entry read before it stays.
  bytes.resize(bytes.size() - 2);
  const std::string path = WriteFile("cut.tls", bytes);
  try {
    chain.LoadToolList(path);
    ADD_FAILURE() << "no error";
  } catch (const TStreamError& error) {
    EXPECT_EQ(error.what(), "Stream read error in file \"" + path + "\"");
  }
  EXPECT_EQ(Texts(chain), (std::vector<std::string>{"Rectifier"}));
  // The signature followed by just two bytes fails inside the header itself.
  EXPECT_THROW(chain.LoadToolList(WriteFile("header.tls", Bytes().Text("TOOLS").Raw({1, 0}).data)), TStreamError);
}

TEST_F(ToolListFile, EndPositionThatDoesNotAdvanceEndsTheReading) {
  // The block starts at 23, so an end of 23 does not move forward and 0 and -5 go back; each of
  // them ends the reading with no entry.
  for (std::int32_t end : {23, 0, -5}) {
    T2Dview other;
    TProfileHost otherHost(other);
    TToolChain c(other, otherHost, registry, state);
    auto bytes = Bytes().Header().I32(end).Short("Abs").Raw({1, 'x', 1}).data;
    c.LoadToolList(WriteFile("loop.tls", bytes));
    EXPECT_EQ(c.Count(), 0) << end;
  }
  auto beyond = Bytes().Header().Block("Abs", kAbsRest).data;
  // Byte 23 is the lowest byte of the first block's end position, 42 in the valid file. 0x7F makes
  // it 127, past the 42-byte file, and Abs is still read.
  beyond[23] = 0x7F;  // the end position points past the file
  chain.LoadToolList(WriteFile("beyond.tls", beyond));
  EXPECT_EQ(Texts(chain), (std::vector<std::string>{"Rectifier"}));
}

// What a user sees of a damaged file: one read error that names it, and a chain that is saved and read
// back as it stands, missing tools included.
TEST_F(ToolListFile, DamagedFilesGiveOneReadErrorAndWhatWasReadSurvivesSaving) {
  const auto valid = Bytes().Header().Block("Abs", kAbsRest).Block("Fake", kFakeRest).Block("Abs", kAbsRest).data;
  const std::string damaged = Path("damaged.tls");
  const std::string expectedError = "Stream read error in file \"" + damaged + "\"";
  // A fixed seed makes the 300 rounds the same on every run.
  std::mt19937 random(1425);
  int failures = 0;
  for (int round = 0; round < 300; ++round) {
    auto bytes = valid;
    // Each round overwrites 1 to 4 bytes (round % 4 + 1) and then keeps between 1 byte and the
    // whole file.
    for (int flips = 1 + round % 4; flips > 0; --flips)
      bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
    bytes.resize(1 + random() % bytes.size());
    T2Dview other;
    TProfileHost otherHost(other);
    TToolChain c(other, otherHost, registry, state);
    try {
      c.LoadToolList(WriteFile("damaged.tls", bytes));
    } catch (const std::exception& error) {
      ++failures;
      // Whatever the damage, the only error accepted is the read error that names the file.
      EXPECT_EQ(error.what(), expectedError) << round;
    }
    // What was read, missing entries included, must survive a save and a reload with the same
    // texts and icons, and a second save must give the same bytes.
    c.SaveToolList(Path("saved.tls"));
    TToolChain again(other, otherHost, registry, state);
    again.LoadToolList(Path("saved.tls"));
    ASSERT_EQ(Texts(again), Texts(c)) << round;
    for (int i = 0; i < c.Count(); ++i) EXPECT_EQ(again.Entry(i).icon, c.Entry(i).icon) << round << " " << i;
    again.SaveToolList(Path("again.tls"));
    EXPECT_EQ(ReadFile(Path("again.tls")), ReadFile(Path("saved.tls"))) << round;
  }
  // At least some rounds must hit a read error, so the error path is really exercised.
  EXPECT_GT(failures, 0);
}

TEST_F(ToolListFile, AStencilThatFailsHalfwayIsAppliedAsFarAsItWasRead) {
  const std::string folder = Path("stencils");
  std::filesystem::create_directories(folder);
  auto bytes = Bytes().Header().Block("Fake", kFakeRest).Block("Abs", kAbsRest).data;
  bytes.resize(bytes.size() - 4);  // the Abs block loses the end of its caption
  WriteFile("stencils/cut.stcl", bytes);
  chain.RunChain(0);
  // The stencil throws in the Abs block, yet Fake, read before it, is already in the chain and has
  // run.
  EXPECT_THROW(chain.ApplyStencil(folder, "cut.stcl"), TStreamError);
  EXPECT_EQ(Texts(chain), (std::vector<std::string>{"Fake"}));
  EXPECT_EQ(profile.ExDat()[1], profile.RawData()[1] + 1.0L);  // the picture shows the Fake tool's output
  EXPECT_TRUE(chain.ToolsModified());
}

TEST_F(ToolListFile, MissingFileChangesNothing) {
  chain.SetToolsModified(true);
  chain.LoadToolList(Path("none.tls"));
  EXPECT_TRUE(chain.ToolsModified());
  // ToolListPath replaces an extension with .tls, or adds .tls when there is none.
  EXPECT_EQ(ToolListPath("/data/line7.zarn"), "/data/line7.tls");
  EXPECT_EQ(ToolListPath("/data/line7"), "/data/line7.tls");
}

TEST_F(ToolListFile, StencilsAreListedAppliedAndCleared) {
  AddAbsAndFake();
  const std::string folder = Path("plugins");
  std::filesystem::create_directories(folder);
  chain.SaveToolList(folder + "/b set.stcl");
  chain.SaveToolList(folder + "/a set.stcl");
  WriteFile("plugins/notes.txt", {1});
  // Only .stcl files are listed, in name order: "a set" comes first although it was saved second,
  // and notes.txt is left out.
  EXPECT_EQ(ListStencils(folder), (std::vector<std::string>{"a set.stcl", "b set.stcl"}));
  EXPECT_EQ(ReadFile(folder + "/a set.stcl"), Bytes().Header().Block("Abs", kAbsRest).Block("Fake", kFakeRest).data);

  T2Dview other;
  other.AppendTrace(std::vector<std::int16_t>{-4, 8});
  TProfileHost otherHost(other);
  TToolChain target(other, otherHost, registry, state);
  int otherRuns = 0;
  target.runFinished = [&] { ++otherRuns; };
  target.ApplyStencil(folder, "a set.stcl");
  EXPECT_EQ(Texts(target), (std::vector<std::string>{"Rectifier", "Fake"}));
  EXPECT_TRUE(target.ToolsModified());
  // The target chain reports two finished runs while the stencil is applied.
  EXPECT_EQ(otherRuns, 2);
  EXPECT_EQ(other.ExDat(), (std::vector<TSample>{-3, 9}));  // Abs is off, Fake adds 1

  target.ClearSet();
  EXPECT_EQ(target.Count(), 0);
  EXPECT_TRUE(target.ToolsModified());
  // ClearSet empties the chain, marks it modified and brings the samples back to the raw -4 and 8.
  EXPECT_EQ(other.ExDat(), (std::vector<TSample>{-4, 8}));
}

}  // namespace
}  // namespace dorvane::test
