// TUnitDevice: a simulated control unit served on a terminal device, either a new pseudo-terminal whose
// other end a program opens like a serial port, or an existing device (a real serial line or one end of
// a linked pair). Pseudo-terminals carry no modem lines, so no pulses travel this way.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simulator/simulated_unit.h"

namespace dorvane {

class TUnitDevice {
 public:
  // Throws std::runtime_error with the system's reason.
  static TUnitDevice CreatePty();
  static TUnitDevice OpenDevice(const std::string& path, int baud);
  TUnitDevice(TUnitDevice&& other) noexcept;
  TUnitDevice& operator=(TUnitDevice&&) = delete;
  ~TUnitDevice();

  // The path the PC opens: the pseudo-terminal's slave side, or the device itself.
  const std::string& Path() const { return path_; }
  // Serves the unit until `stop` returns true; it is asked at least every `stopCheckMs`.
  void Serve(TSimulatedUnit& unit, const std::function<bool()>& stop, int stopCheckMs = 50);

 private:
  TUnitDevice(int fd, int keepOpenFd, std::string path);
  void Flush();

  int fd_ = -1;
  int keepOpenFd_ = -1;  // our own handle on the slave side, so the line survives the PC closing it
  std::string path_;
  std::vector<std::uint8_t> pending_;
};

}  // namespace dorvane
