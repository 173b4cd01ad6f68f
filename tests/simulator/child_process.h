// zarn started as a child process by the tests, with its output read through pipes.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace dorvane::test {

inline const std::string kZarn = std::string(DORVANE_BIN_DIR) + "/zarn";

struct TChild {
  pid_t pid = -1;
  int stdoutFd = -1;
  int stderrFd = -1;
};

struct TCapture {
  bool stdoutPipe = false;
  bool stderrPipe = false;
};

// The argv entries point into the strings of `args`, so `args` must outlive this call. argv[0] is
// passed to posix_spawn as the program's path, with no PATH search.
inline TChild Spawn(const std::vector<std::string>& args, TCapture capture) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int outPipe[2] = {-1, -1};
  int errPipe[2] = {-1, -1};
  if (capture.stdoutPipe) {
    // O_CLOEXEC keeps both pipe ends out of the child after exec. The dup2 copy on descriptor 1
    // (or 2) does not carry the flag, so only that copy reaches zarn.
    EXPECT_EQ(::pipe2(outPipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
  }
  if (capture.stderrPipe) {
    EXPECT_EQ(::pipe2(errPipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
  }
  TChild child;
  EXPECT_EQ(posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  if (capture.stdoutPipe) {
    ::close(outPipe[1]);
    child.stdoutFd = outPipe[0];
  }
  if (capture.stderrPipe) {
    ::close(errPipe[1]);
    child.stderrFd = errPipe[0];
  }
  return child;
}

// The next line the child prints, waiting at most `limitMs` for each character.
inline std::string ReadLine(int fd, int limitMs) {
  std::string line;
  char c = 0;
  while (true) {
    pollfd p{fd, POLLIN, 0};
    // Stops on a poll timeout, a poll error, end of file, a failed read or a newline, and returns
    // what came so far without the newline. For example, "ab\n" gives "ab". The time limit
    // restarts for each character, so a slowly printed line can take longer than `limitMs` in
    // total.
    if (::poll(&p, 1, limitMs) <= 0 || ::read(fd, &c, 1) != 1 || c == '\n') return line;
    line += c;
  }
}

// Everything the child still prints until it closes the pipe.
inline std::string ReadRest(int fd) {
  std::string text;
  char buffer[256];
  ssize_t n = 0;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

inline int Wait(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  // -1 stands for any end other than a normal exit, such as death by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace dorvane::test
