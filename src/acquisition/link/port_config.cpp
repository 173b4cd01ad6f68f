#include "acquisition/link/port_config.h"

#include <algorithm>

namespace dorvane {

int BaudRateIndex(int rate) {
  const auto found = std::find(kBaudRates.begin(), kBaudRates.end(), rate);
  return found == kBaudRates.end() ? static_cast<int>(kBaudRates.size()) - 1
                                   : static_cast<int>(found - kBaudRates.begin());
}

int BaudRateAt(int index) { return kBaudRates.at(std::clamp<int>(index, 0, kBaudRates.size() - 1)); }

std::string PortText(const std::string& device) { return device.empty() ? "none" : device; }

}  // namespace dorvane
