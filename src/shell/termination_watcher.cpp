/*
 * Uses a self-pipe: the signal handler only writes the signal number as one byte into one end of a
 * nonblocking socket pair. A QSocketNotifier on the other end reads those bytes on the event-loop
 * thread and emits TerminationRequested. Bytes written before StartDelivering stay queued in the
 * socket and are emitted once it is called.
 */
#include "shell/termination_watcher.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace dorvane {
namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};
// Held at file scope, so there is one pair per process. Index 0 is written by the handler and
// index 1 is read by the notifier.
int pipeEnds[2] = {-1, -1};  // the handler may only touch plain data

void OnSignal(int number) {
  const char byte = static_cast<char>(number);
  // write is async-signal-safe. With a nonblocking socket, a full buffer drops the byte instead of
  // blocking inside the handler.
  [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

TTerminationWatcher::TTerminationWatcher(QObject* parent) : QObject(parent) {
  // If the pair cannot be made, no handlers are installed, and StartDelivering does nothing
  // because pipeEnds[1] stays -1.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART lets system calls interrupted by one of these signals resume instead of failing.
  action.sa_flags = SA_RESTART;
  for (int number : kWatchedSignals) sigaction(number, &action, nullptr);
}

void TTerminationWatcher::StartDelivering() {
  // A second call keeps the first notifier.
  if (pipeEnds[1] < 0 || notifier_) return;
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    while (::read(pipeEnds[1], &byte, 1) == 1) emit TerminationRequested(byte);
  });
}

TTerminationWatcher::~TTerminationWatcher() {
  // Default handlers go back before the ends are closed, so a later signal never writes to a
  // closed descriptor.
  for (int number : kWatchedSignals) std::signal(number, SIG_DFL);
  notifier_.reset();
  for (int& end : pipeEnds) {
    if (end >= 0) ::close(end);
    end = -1;
  }
}

}  // namespace dorvane
