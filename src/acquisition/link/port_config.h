// The serial port's set-up as the port settings window shows it: the offered baud rates, the port's
// display text.
#pragma once
#include <array>
#include <string>

namespace dorvane {

inline constexpr std::array<int, 10> kBaudRates{110, 300, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

// Index of the rate in kBaudRates; a rate not offered shows as 115200 (index 9).
int BaudRateIndex(int rate);
int BaudRateAt(int index);

// "none" when no port is chosen, otherwise the port's device (or "sim" for the simulated unit).
std::string PortText(const std::string& device);

}  // namespace dorvane
