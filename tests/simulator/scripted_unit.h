// A control unit played by the test on a pseudo-terminal: the program opens the other end as its serial
// port; the test reads what the program sends and answers by hand.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "acquisition/link/trace_decoder.h"

namespace dorvane::test {

class TScriptedUnit {
 public:
  TScriptedUnit() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
    path_ = ::ptsname(master_);
    // Our own handle keeps the line up while the program opens and closes it.
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio{};
    ::tcgetattr(slave_, &tio);
    ::cfmakeraw(&tio);
    ::tcsetattr(slave_, TCSANOW, &tio);
  }
  ~TScriptedUnit() { Unplug(); }
  TScriptedUnit(const TScriptedUnit&) = delete;
  TScriptedUnit& operator=(const TScriptedUnit&) = delete;

  const std::string& Path() const { return path_; }
  // The line as the program set it up.
  termios Line() const {
    termios tio{};
    ::tcgetattr(slave_, &tio);
    return tio;
  }

  void Send(std::string_view text) { Send(std::vector<std::uint8_t>(text.begin(), text.end())); }
  void Send(const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.data() + done, bytes.size() - done);
      if (n > 0) done += static_cast<std::size_t>(n);
      else WaitFor(POLLOUT, 1000);
    }
  }
  // A trace packet of `count` samples of one value, stacking 1.
  void SendTrace(std::size_t count, std::int16_t value) {
    std::vector<std::uint8_t> packet = {'r', 'e', 'a', 'd', 'y'};
    const auto payload = EncodeTracePayload(std::vector<std::int16_t>(count, value), 1);
    packet.insert(packet.end(), payload.begin(), payload.end());
    for (const char c : std::string_view("finish")) packet.push_back(static_cast<std::uint8_t>(c));
    Send(packet);
  }

  // Reads until `word` has come from the program, waiting at most `limitMs` for each read; what came
  // before it is passed over and kept in Passed().
  bool Expect(std::string_view word, int limitMs = 10'000) {
    while (true) {
      const auto found = received_.find(word);
      if (found != std::string::npos) {
        passed_ = received_.substr(0, found);
        received_.erase(0, found + word.size());
        return true;
      }
      if (!WaitFor(POLLIN, limitMs)) return false;
      ReadAvailable();
    }
  }
  // Whatever came so far and was not yet expected.
  std::string Unread() {
    ReadAvailable();
    return received_;
  }
  const std::string& Passed() const { return passed_; }

  // The cable is pulled: the program's end of the line goes away.
  void Unplug() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
    slave_ = master_ = -1;
  }

 private:
  bool WaitFor(short events, int limitMs) {
    pollfd p{master_, events, 0};
    return ::poll(&p, 1, limitMs) > 0 && (p.revents & events);
  }
  void ReadAvailable() {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) received_.append(buffer, static_cast<std::size_t>(n));
  }

  int master_ = -1;
  int slave_ = -1;
  std::string path_;
  std::string received_;
  std::string passed_;
};

}  // namespace dorvane::test
