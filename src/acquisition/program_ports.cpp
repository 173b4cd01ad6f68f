/*
 * Holds one registry of port kinds for the whole program, built on the first call, whose default
 * maker opens any device name as a serial port.
 */
#include "acquisition/program_ports.h"

#include "acquisition/serial_link_port.h"

namespace dorvane {

TPortRegistry& ProgramPorts() {
  static TPortRegistry registry = [] {
    TPortRegistry ports;
    ports.SetDefault([](const std::string& device, const TLineSettings& line, TLinkPort::TClock clock) {
      return std::make_unique<TSerialLinkPort>(QString::fromStdString(device), line, std::move(clock));
    });
    return ports;
  }();
  return registry;
}

}  // namespace dorvane
