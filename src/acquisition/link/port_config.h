// The serial port's set-up as the port settings window shows it: the offered baud rates, the port's
// display text, and the line settings taken from the configuration.
#pragma once
#include <array>
#include <string>

#include "base/user_text.h"

namespace dorvane {

inline constexpr std::array<int, 10> kBaudRates{110, 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Index of the rate in kBaudRates; a rate not offered shows as 115200 (index 9).
int BaudRateIndex(int rate);
int BaudRateAt(int index);

// Speed and character frame of the line; no parity and no flow control are fixed.
struct TLineSettings {
  int baud = 115200;
  int dataBits = 8;  // 5..8
  int stopBits = 1;  // 1 or 2
};

// Empty when the line can be set up; otherwise why not, in plain words naming the port and the key.
TUserText LineSettingsProblem(const std::string& port, const TLineSettings& line);

// "none" when no port is chosen, otherwise the port's device (or "sim" for the simulated unit).
TUserText PortText(const std::string& device);

}  // namespace dorvane
