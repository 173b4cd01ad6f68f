/*
 * Serves a TSimulatedUnit over a terminal file descriptor. The factories open either a new
 * pseudo-terminal pair or a named device, set the line to raw mode and hand the descriptors to a
 * TUnitDevice, which closes them when it is destroyed. Serve then loops: it advances the unit to
 * the current monotonic time and queues each read the unit produced into pending_ for writing. It
 * polls the line until the unit's next event or the stop check is due, and passes arriving bytes
 * to the unit with their arrival time. Bytes the line would not take stay in pending_ until poll
 * reports POLLOUT.
 */
#include "simulator/unit_device.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace dorvane {
namespace {

// Reads errno when it is called, so it must run before anything else can change errno; the callers
// that close a descriptor first save and restore errno for this reason.
std::runtime_error SystemError(const std::string& what) { return std::runtime_error(what + ": " + std::strerror(errno)); }

void MakeRaw(int fd, int baud) {
  termios tio{};
  // If the attributes cannot be read, the line is left as it is and no error is raised.
  if (tcgetattr(fd, &tio) != 0) return;
  cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  if (baud > 0) {
    // Picks the highest listed rate not above the request: 100000 gives B57600, and anything below
    // 9600 gives B4800.
    const speed_t speed = baud >= 115200 ? B115200 : baud >= 57600 ? B57600 : baud >= 38400 ? B38400
                          : baud >= 19200 ? B19200 : baud >= 9600 ? B9600 : B4800;
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
  }
  tcsetattr(fd, TCSANOW, &tio);
}

std::int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TUnitDevice::TUnitDevice(int fd, int keepOpenFd, std::string path) : fd_(fd), keepOpenFd_(keepOpenFd), path_(std::move(path)) {}

TUnitDevice::TUnitDevice(TUnitDevice&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), keepOpenFd_(std::exchange(other.keepOpenFd_, -1)), path_(std::move(other.path_)),
      pending_(std::move(other.pending_)) {}

TUnitDevice::~TUnitDevice() {
  if (keepOpenFd_ >= 0) ::close(keepOpenFd_);
  if (fd_ >= 0) ::close(fd_);
}

TUnitDevice TUnitDevice::CreatePty() {
  // Both ends are non-blocking so that read and write in the serve loop never stall; poll does the
  // waiting.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master < 0) throw SystemError("Cannot create a pseudo-terminal");
  if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
    const int error = errno;
    ::close(master);
    errno = error;
    throw SystemError("Cannot unlock the pseudo-terminal");
  }
  const char* name = ::ptsname(master);
  const std::string path = name ? name : "";
  const int slave = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (slave < 0) {
    const int error = errno;
    ::close(master);
    errno = error;
    throw SystemError("Cannot open " + path);
  }
  // The slave end is made raw so the program opening it gets no line editing or echo.
  MakeRaw(slave, 115200);
  return TUnitDevice(master, slave, path);
}

TUnitDevice TUnitDevice::OpenDevice(const std::string& path, int baud) {
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw SystemError("Cannot open " + path);
  MakeRaw(fd, baud);
  return TUnitDevice(fd, -1, path);
}

void TUnitDevice::Flush() {
  while (!pending_.empty()) {
    const ssize_t n = ::write(fd_, pending_.data(), pending_.size());
    // Unwritten bytes stay at the front of pending_ in their order.
    if (n <= 0) return;  // the line is full (or the other side is slow); try again later
    pending_.erase(pending_.begin(), pending_.begin() + n);
  }
}

void TUnitDevice::Serve(TSimulatedUnit& unit, const std::function<bool()>& stop, int stopCheckMs) {
  std::vector<std::uint8_t> buffer(4096);
  while (!stop()) {
    const std::int64_t now = NowMs();
    unit.Advance(now);
    for (auto& read : unit.TakeOutput()) {
      pending_.insert(pending_.end(), read.begin(), read.end());
      Flush();  // one write per read the unit asked for, so split packets stay split
    }
    int timeout = stopCheckMs;
    // Waits no longer than until the unit's next event: an event due in 12 ms with stopCheckMs 50
    // gives a 12 ms wait, and an overdue event gives 0.
    if (const auto next = unit.NextEventMs()) timeout = static_cast<int>(std::clamp<std::int64_t>(*next - NowMs(), 0, stopCheckMs));
    pollfd p{fd_, static_cast<short>(POLLIN | (pending_.empty() ? 0 : POLLOUT)), 0};
    if (::poll(&p, 1, timeout) < 0 && errno != EINTR) throw SystemError("Cannot wait on " + path_);
    if (p.revents & POLLOUT) Flush();
    // After a timeout or EINTR, revents has no POLLIN and the loop goes round to ask stop again.
    if (!(p.revents & POLLIN)) continue;
    const ssize_t n = ::read(fd_, buffer.data(), buffer.size());
    if (n > 0) unit.Receive(std::span(buffer.data(), static_cast<std::size_t>(n)), NowMs());
  }
}

}  // namespace dorvane
