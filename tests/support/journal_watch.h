// Kill-and-recover tests: waits for an acquiring child's journal to reach a size, woken by the file's own
// changes (inotify), never by a sleep.
#pragma once
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "base/file_stream.h"
#include "profile/acquisition_journal.h"

namespace dorvane::test {

// The size of the one journal in `folder` once it holds at least `bytes`; -1 when the child ended first or
// `limitMs` passed.
inline std::int64_t WaitForJournalSize(const std::string& folder, std::int64_t bytes, pid_t child, int limitMs) {
  std::filesystem::create_directories(folder);
  const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  ::inotify_add_watch(watch, folder.c_str(), IN_MODIFY | IN_CREATE);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  std::int64_t size = -1;
  while (std::chrono::steady_clock::now() < deadline) {
    const auto journals = FindJournals(folder);
    std::error_code error;
    const auto now = journals.size() == 1 ? static_cast<std::int64_t>(std::filesystem::file_size(journals[0], error)) : -1;
    if (!error && now >= bytes) {
      size = now;
      break;
    }
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) break;
    pollfd events{watch, POLLIN, 0};
    ::poll(&events, 1, 100);  // woken by the next write; the time-out only notices a child that ended
    char drain[4096];
    while (::read(watch, drain, sizeof drain) > 0) {
    }
  }
  ::close(watch);
  return size;
}

inline void KillNow(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
}

// The whole trace records within the first `bytes` of a journal: what had surely been written when it was that long.
inline int TracesWithin(const std::string& journal, std::int64_t bytes) {
  TFileStream whole = TFileStream::OpenRead(journal);
  std::vector<std::uint8_t> head(static_cast<std::size_t>(bytes));
  whole.Read(head.data(), head.size());
  TMemoryStream prefix(std::move(head));
  return ReadAcquisitionJournal(prefix).TraceCount();
}

}  // namespace dorvane::test
