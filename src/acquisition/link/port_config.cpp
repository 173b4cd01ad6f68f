#include "acquisition/link/port_config.h"

#include <algorithm>

namespace dorvane {

int BaudRateIndex(int rate) {
  const auto found = std::find(kBaudRates.begin(), kBaudRates.end(), rate);
  return found == kBaudRates.end() ? static_cast<int>(kBaudRates.size()) - 1
                                   : static_cast<int>(found - kBaudRates.begin());
}

int BaudRateAt(int index) { return kBaudRates.at(std::clamp<int>(index, 0, kBaudRates.size() - 1)); }

std::string LineSettingsProblem(const std::string& port, const TLineSettings& line) {
  if (line.dataBits < 5 || line.dataBits > 8)
    return "Port " + port + " cannot be opened with DataBits=" + std::to_string(line.dataBits) +
           " in the configuration file (5 to 8 data bits are possible)";
  if (line.stopBits != 1 && line.stopBits != 2)
    return "Port " + port + " cannot be opened with StopBits=" + std::to_string(line.stopBits) +
           " in the configuration file (1 or 2 stop bits are possible)";
  return {};
}

std::string PortText(const std::string& device) { return device.empty() ? "none" : device; }

}  // namespace dorvane
