// zarn acquire through a pseudo-terminal to zarn simulate --pty, both as child processes.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "child_process.h"
#include "profile/profile_container.h"

namespace dorvane {
namespace {

using test::kZarn;
using test::ReadLine;
using test::Spawn;
using test::Wait;

// Runs the simulator and acquire as real child processes and checks that the saved profile's
// samples are, byte for byte, the start of what the simulator recorded as sent.
TEST(ZarnPty, AcquiredProfileHoldsWhatTheSimulatorSent) {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_pty_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string record = (dir / "sent.bin").string();
  const std::string profilePath = (dir / "out.zarn").string();

  test::TChild simulator = Spawn({kZarn, "simulate", "--pty", "--seed", "7", "--request-interval", "2", "--split", "100",
                            "--garbage", "5", "--record", record, "--duration", "60"},
                           {.stdoutPipe = true});
  // The simulator's first stdout line is the pseudo-terminal path; the 10 s read limit keeps the
  // test from hanging if it never prints one.
  const std::string pty = ReadLine(simulator.stdoutFd, 10'000);
  ASSERT_TRUE(pty.starts_with("/dev/")) << pty;

  test::TChild acquire = Spawn({kZarn, "acquire", "--port", pty, "--traces", "40", "--timeout", "20", "-o", profilePath}, {});
  EXPECT_EQ(Wait(acquire.pid), 0);
  ::kill(simulator.pid, SIGTERM);
  // The simulator is stopped only after acquire has finished, and it must still exit with 0 after
  // SIGTERM.
  EXPECT_EQ(Wait(simulator.pid), 0);
  ::close(simulator.stdoutFd);

  T2Dview profile;
  profile.LoadFromFile(profilePath);
  ASSERT_EQ(profile.NumTraces(), 40);
  std::ifstream in(record, std::ios::binary);
  const std::vector<char> sent{std::istreambuf_iterator<char>(in), {}};
  // Each RawData element counts as two bytes; the record may hold more than the 40 traces kept, so
  // only its leading bytes are compared.
  const std::size_t bytes = profile.RawData().size() * 2;
  ASSERT_GE(sent.size(), bytes);
  EXPECT_EQ(std::memcmp(sent.data(), profile.RawData().data(), bytes), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorvane
