// zarn acquire through a pseudo-terminal to zarn simulate --pty, both as child processes.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "profile/profile_container.h"

extern char** environ;

namespace dorvane {
namespace {

const std::string kZarn = std::string(DORVANE_BIN_DIR) + "/zarn";

struct TChild {
  pid_t pid = -1;
  int stdoutFd = -1;
};

TChild Spawn(const std::vector<std::string>& args, bool captureStdout) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int pipeFds[2] = {-1, -1};
  if (captureStdout) {
    EXPECT_EQ(::pipe(pipeFds), 0);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  }
  TChild child;
  EXPECT_EQ(posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  if (captureStdout) {
    ::close(pipeFds[1]);
    child.stdoutFd = pipeFds[0];
  }
  return child;
}

// The first line the child prints, waiting at most `limitMs`.
std::string ReadLine(int fd, int limitMs) {
  std::string line;
  char c = 0;
  while (true) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, limitMs) <= 0 || ::read(fd, &c, 1) != 1 || c == '\n') return line;
    line += c;
  }
}

int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ZarnPty, AcquiredProfileHoldsWhatTheSimulatorSent) {
  const auto dir = std::filesystem::temp_directory_path() / ("dorvane_pty_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string record = (dir / "sent.bin").string();
  const std::string profilePath = (dir / "out.zarn").string();

  TChild simulator = Spawn({kZarn, "simulate", "--pty", "--seed", "7", "--request-interval", "2", "--split", "100",
                            "--garbage", "5", "--record", record, "--duration", "60"},
                           true);
  const std::string pty = ReadLine(simulator.stdoutFd, 10'000);
  ASSERT_TRUE(pty.starts_with("/dev/")) << pty;

  TChild acquire = Spawn({kZarn, "acquire", "--port", pty, "--traces", "40", "--timeout", "20", "-o", profilePath}, false);
  EXPECT_EQ(Wait(acquire.pid), 0);
  ::kill(simulator.pid, SIGTERM);
  EXPECT_EQ(Wait(simulator.pid), 0);
  ::close(simulator.stdoutFd);

  T2Dview profile;
  profile.LoadFromFile(profilePath);
  ASSERT_EQ(profile.NumTraces(), 40);
  std::ifstream in(record, std::ios::binary);
  const std::vector<char> sent{std::istreambuf_iterator<char>(in), {}};
  const std::size_t bytes = profile.RawData().size() * 2;
  ASSERT_GE(sent.size(), bytes);
  EXPECT_EQ(std::memcmp(sent.data(), profile.RawData().data(), bytes), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace dorvane
