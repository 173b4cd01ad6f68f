/*
 * Runs the acquire command in process against the simulated unit, then checks the profile files it
 * writes, the text it reports and the errors it throws for bad arguments. Each fixture owns a
 * directory under the system temp folder, created in the constructor and removed with everything
 * in it in the destructor. Run empties both captured streams before each call, so every check sees
 * only the text of that one call.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "cli/command_acquire.h"
#include "cli/command_simulate.h"
#include "cli/cli_args.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

class ZarnAcquire : public ::testing::Test {
 protected:
  ZarnAcquire() { std::filesystem::create_directories(dir); }
  ~ZarnAcquire() override { std::filesystem::remove_all(dir); }
  int Run(std::vector<std::string> args) {
    out.str("");
    err.str("");
    return RunAcquire(args, out, err);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  // The process id in the name keeps test processes that run at the same time apart.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("dorvane_acquire_" + std::to_string(::getpid()));
  std::ostringstream out, err;
};

TEST_F(ZarnAcquire, EachModeFillsTheProfile) {
  struct {
    std::string port, mode;
    int stepOfWheel;
  } cases[] = {{"sim", "run", 0}, {"sim", "step", 0}, {"sim", "wheel", 250}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const std::string path = Path(c.mode + ".zarn");
    ASSERT_EQ(Run({"--port", c.port, "--mode", c.mode, "--traces", "25", "--odometer", "125", "--odometer-mult", "2",
                   "-o", path}),
              0)
        << err.str();
    T2Dview profile;
    profile.LoadFromFile(path);
    EXPECT_EQ(profile.NumTraces(), 25);
    EXPECT_EQ(profile.Settings().LongTrace(), 509);
    EXPECT_EQ(profile.Settings().StepofWheell(), c.stepOfWheel);
  }
}

TEST_F(ZarnAcquire, SettingsFileIsAppliedAndCommitted) {
  TSettingData settings;
  settings.GainPoints().Clear();
  settings.GainPoints().Put(0, TDot{100, 300});
  settings.GainPoints().Put(1, TDot{601, 800});
  settings.SetSum(3);
  settings.SaveToFile(Path("deep.stt"));
  ASSERT_EQ(Run({"--port", "sim", "--settings", Path("deep.stt"), "--traces", "5", "-o", Path("p.zarn")}), 0) << err.str();
  T2Dview profile;
  profile.LoadFromFile(Path("p.zarn"));
  EXPECT_EQ(profile.Settings().Sum(), 3);
  EXPECT_EQ(profile.Settings().Start(), 100);
  EXPECT_EQ(profile.Settings().Stop(), 600);
  EXPECT_EQ(profile.Settings().LongTrace(), 250);  // the positions 101..599 with an even code
  EXPECT_EQ(profile.NumTraces(), 5);
}

// A box for every table the unit left unanswered, then one line that says why nothing was saved.
TEST_F(ZarnAcquire, SilentUnitTimesOutWithOneWarningPerTableAndNoFile) {
  // With a 20 s timeout, three tables go unanswered. Each gives one warning line, then the run
  // ends with exit code 1 and no file.
  EXPECT_EQ(Run({"--port", "sim:drop-ack=1", "--traces", "5", "--timeout", "20", "-o", Path("none.zarn")}), 1);
  EXPECT_EQ(err.str(),
            "zarn acquire: I am tired to wait\nzarn acquire: I am tired to wait\nzarn acquire: I am tired to wait\n"
            "zarn acquire: The control unit on sim:drop-ack=1 sent no trace for 20 s; no trace was received, "
            "nothing saved\n");
  EXPECT_FALSE(std::filesystem::exists(Path("none.zarn")));
}

TEST_F(ZarnAcquire, UsageErrors) {
  // A run without --traces is refused, and so are an unknown mode and an unknown simulator option.
  EXPECT_THROW(Run({"--port", "sim", "-o", Path("x.zarn")}), TUsageError);
  EXPECT_THROW(Run({"--port", "sim", "--traces", "3", "--mode", "jog", "-o", Path("x.zarn")}), TUsageError);
  EXPECT_THROW(Run({"--port", "sim:colour=red", "--traces", "3", "-o", Path("x.zarn")}), TUsageError);
  std::ostringstream o, e;
  // --pty together with a --port device is a usage error of the simulate command.
  EXPECT_THROW(RunSimulate({"--pty", "--port", "/dev/null"}, o, e), TUsageError);
}

TEST_F(ZarnAcquire, MissingDeviceFails) {
  // The test only asks for some std::exception, not a particular type.
  EXPECT_THROW(Run({"--port", Path("no-such-tty"), "--traces", "3", "-o", Path("x.zarn")}), std::exception);
}

}  // namespace
}  // namespace dorvane
