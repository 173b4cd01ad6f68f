// zarn process: the chain of the tool list beside a profile, applied and exported.
#include <fstream>
#include <sstream>

#include "chain_fixture.h"
#include "cli/cli_args.h"
#include "cli/command_process.h"

namespace dorvane::test {
namespace {

// Checks the command that loads a profile, applies the tool list found beside it or given with
// --tools, and writes the values as text with --dat or the profile with -o. The fixture saves the
// ChainTest profile as line.zarn and a one-entry list holding the Abs tool as line.tls beside it,
// so by default the command finds that list. The expected text has one CR LF terminated line per
// sample: trace number, sample number and value with two decimals, over 3 traces of 4 samples. Abs
// turns the raw −30.00 at trace 1, sample 3 into 30.00. Run clears the captured streams before
// each call, so each call's messages stand alone.
class ZarnProcess : public ChainTest {
 protected:
  ZarnProcess() {
    // The real plugins are scanned so that "Abs" can be created.
    registry.ScanPlugins(DORVANE_BIN_DIR, true);
    input = Path("line.zarn");
    profile.SaveToFile(input);
    chain.Append(registry.CreateTool("Abs", &host));
    chain.SaveToolList(Path("line.tls"));
  }
  // Returns the exit code; usage errors and load failures come as exceptions instead.
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunProcess(args, out, err);
  }
  std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Read in binary mode so that the CR LF line ends survive.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::string input;
  std::string plugins = std::string(DORVANE_BIN_DIR) + "/plugins";
  std::ostringstream out, err;
};

TEST_F(ZarnProcess, ExportsTheProcessedValues) {
  ASSERT_EQ(Run({input, "--plugins", plugins, "--dat", Path("out.dat")}), 0) << err.str();
  const std::string text = ReadText(Path("out.dat"));
  EXPECT_TRUE(text.starts_with("1 1 0.00\r\n1 2 20.00\r\n1 3 30.00\r\n1 4 40.00\r\n2 1 10.00\r\n")) << text;
  EXPECT_TRUE(text.ends_with("3 4 40.00\r\n"));
}

TEST_F(ZarnProcess, ExplicitToolListAndProfileOutput) {
  std::filesystem::remove(Path("line.tls"));
  chain.SaveToolList(Path("other.tls"));
  ASSERT_EQ(Run({input, "--tools", Path("other.tls"), "--plugins", plugins, "-o", Path("copy.zarn"),
                 "--dat", Path("out.dat")}),
            0);
  EXPECT_TRUE(ReadText(Path("out.dat")).starts_with("1 1 0.00\r\n1 2 20.00\r\n1 3 30.00\r\n"));
  // With -o, the tool list used is copied beside the new profile under its base name, byte for
  // byte.
  EXPECT_EQ(ReadText(Path("copy.tls")), ReadText(Path("other.tls")));
  T2Dview copy;
  copy.LoadFromFile(Path("copy.zarn"));
  // The written profile holds the raw samples; the tools only change the exported values.
  EXPECT_EQ(copy.RawData(), profile.RawData());
}

TEST_F(ZarnProcess, WithoutAToolListTheRawValuesAreWritten) {
  std::filesystem::remove(Path("line.tls"));
  ASSERT_EQ(Run({input, "--plugins", plugins, "--dat", Path("out.dat")}), 0);
  // With no list, trace 1, sample 3 keeps its raw −30.00.
  EXPECT_TRUE(ReadText(Path("out.dat")).starts_with("1 1 0.00\r\n1 2 20.00\r\n1 3 -30.00\r\n"));
}

TEST_F(ZarnProcess, UnknownToolsAreReportedAndSkipped) {
  // A plugin folder without Abs is reported on the error stream, the entry is skipped, and the
  // exit code is still 0.
  ASSERT_EQ(Run({input, "--plugins", Path("no-plugins"), "--dat", Path("out.dat")}), 0);
  EXPECT_NE(err.str().find("tool Abs is not available"), std::string::npos);
  EXPECT_TRUE(ReadText(Path("out.dat")).starts_with("1 1 0.00\r\n1 2 20.00\r\n1 3 -30.00\r\n"));
}

TEST_F(ZarnProcess, FailuresAndUsageErrors) {
  // Leaving out --dat is a usage error.
  EXPECT_THROW(Run({input}), TUsageError);
  // Leaving out the input profile is a usage error as well.
  EXPECT_THROW(Run({"--dat", Path("x.dat")}), TUsageError);
  // A missing explicit tool list returns 1 rather than throwing.
  EXPECT_EQ(Run({input, "--tools", Path("none.tls"), "--dat", Path("x.dat")}), 1);
  // A missing profile fails while loading, with an exception.
  EXPECT_THROW(Run({Path("none.zarn"), "--dat", Path("x.dat")}), std::exception);
}

}  // namespace
}  // namespace dorvane::test
