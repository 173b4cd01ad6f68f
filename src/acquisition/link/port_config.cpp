/*
 * Maps baud rates to and from their place in the offered list, and checks line settings before a
 * port opens.
 */
#include "acquisition/link/port_config.h"

#include <algorithm>

namespace dorvane {

int BaudRateIndex(int rate) {
  const auto found = std::find(kBaudRates.begin(), kBaudRates.end(), rate);
  // A rate not offered, such as 250, gives the last index, 9; 9600 gives 5.
  return found == kBaudRates.end() ? static_cast<int>(kBaudRates.size()) - 1
                                   : static_cast<int>(found - kBaudRates.begin());
}

// Out-of-range indexes are clamped: -3 gives 110 and 42 gives 115200.
int BaudRateAt(int index) { return kBaudRates.at(std::clamp<int>(index, 0, kBaudRates.size() - 1)); }

TUserText LineSettingsProblem(const std::string& port, const TLineSettings& line) {
  // Data bits are checked first, so settings bad in both keys report only the data bits; an empty
  // text means no problem.
  if (line.dataBits < 5 || line.dataBits > 8)
    return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 cannot be opened with DataBits=%2 in the configuration file "
                                               "(5 to 8 data bits are possible)"),
                     {TUserText::Plain(port), TUserText::Plain(std::to_string(line.dataBits))});
  if (line.stopBits != 1 && line.stopBits != 2)
    return TUserText(QT_TRANSLATE_NOOP("Core", "Port %1 cannot be opened with StopBits=%2 in the configuration file "
                                               "(1 or 2 stop bits are possible)"),
                     {TUserText::Plain(port), TUserText::Plain(std::to_string(line.stopBits))});
  return {};
}

TUserText PortText(const std::string& device) {
  return device.empty() ? TUserText(QT_TRANSLATE_NOOP("Core", "none")) : TUserText::Plain(device);
}

}  // namespace dorvane
