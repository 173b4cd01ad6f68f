// zarn acquire killed with SIGKILL at random points of a Run from the simulated unit: zarn recover gives back
// every trace that had reached the journal, bit for bit, with its markers. The simulated unit is
// deterministic, so a run of the same length is the reference.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "child_process.h"
#include "cli/cli_args.h"
#include "cli/command_acquire.h"
#include "cli/command_recover.h"
#include "profile/profile_container.h"
#include "support/journal_watch.h"
#include "support/test_dir.h"

namespace dorvane::test {
namespace {

const std::string kPort = "sim:marker-every=400";
constexpr int kAllTraces = 200000;  // more than the child gets to before it is killed

class ZarnKillRecover : public ::testing::Test {
 protected:
  ZarnKillRecover() : dir(FreshTestDir()) {
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);  // the child inherits it
  }
  ~ZarnKillRecover() override { std::filesystem::remove_all(dir); }
  std::string Path(const std::string& name) const { return (dir / name).string(); }
  std::string Journals() const { return DefaultJournalFolder(); }

  std::filesystem::path dir;
};

TEST_F(ZarnKillRecover, EveryTraceThatReachedTheJournalComesBackBitForBit) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> tracesAtKill(1, 4000);
  for (int point = 0; point < 4; ++point) {
    std::filesystem::remove_all(Journals());
    const int wanted = tracesAtKill(random);
    SCOPED_TRACE("kill after " + std::to_string(wanted) + " traces");
    const TChild child = Spawn({kZarn, "acquire", "--port", kPort, "--traces", std::to_string(kAllTraces), "-o",
                                Path("never.zarn")},
                               {});
    // The profile record comes first; each trace record is 9 bytes beside its 509 samples.
    const std::int64_t size = WaitForJournalSize(Journals(), 4096 + std::int64_t{wanted} * (9 + 2 * 509), child.pid, 120'000);
    KillNow(child.pid);
    ASSERT_GT(size, 0) << "the child never wrote that much";
    const auto journals = FindJournals(Journals());
    ASSERT_EQ(journals.size(), 1u);
    const int surelyWritten = TracesWithin(journals[0], size);

    std::ostringstream out, err;
    ASSERT_EQ(RunRecover({journals[0], "-o", Path("recovered.zarn")}, out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(journals[0])) << "zarn recover keeps the journal";
    T2Dview recovered;
    ASSERT_TRUE(recovered.LoadFromFile(Path("recovered.zarn")).Loaded());
    const int count = recovered.NumTraces();
    EXPECT_GE(count, surelyWritten);
    EXPECT_LT(count, kAllTraces);
    EXPECT_EQ(out.str().substr(0, out.str().find(' ')), std::to_string(count));

    std::filesystem::remove_all(Journals());
    ASSERT_EQ(RunAcquire({"--port", kPort, "--traces", std::to_string(count), "-o", Path("reference.zarn")}, out, err),
              0)
        << err.str();
    EXPECT_TRUE(FindJournals(Journals()).empty()) << "a saved profile needs no journal";
    T2Dview reference;
    ASSERT_TRUE(reference.LoadFromFile(Path("reference.zarn")).Loaded());
    EXPECT_EQ(recovered.RawData(), reference.RawData());
    EXPECT_EQ(recovered.Settings().Markers().TopoDataArray(), reference.Settings().Markers().TopoDataArray());
    EXPECT_GT(recovered.Settings().Markers().Count(), 0);
    EXPECT_EQ(recovered.Settings().LongTrace(), reference.Settings().LongTrace());
    EXPECT_EQ(recovered.Settings().GainPoints().Items(), reference.Settings().GainPoints().Items());
  }
}

TEST_F(ZarnKillRecover, RecoverRefusesWhatIsNoJournal) {
  std::ostringstream out, err;
  EXPECT_THROW(RunRecover({Path("x.dvj")}, out, err), TUsageError);
  EXPECT_THROW(RunRecover({Path("missing.dvj"), "-o", Path("x.zarn")}, out, err), TFileError);
  EXPECT_FALSE(std::filesystem::exists(Path("x.zarn")));
}

}  // namespace
}  // namespace dorvane::test
