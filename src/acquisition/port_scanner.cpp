/*
 * Turns periodic snapshots of the port list into arrival and removal signals by comparing each
 * snapshot with the one before. The timer drives Scan, which can also be called directly.
 */
#include "acquisition/port_scanner.h"

#include <QSerialPortInfo>

namespace dorvane {

TPortScanner::TPortScanner(TListPorts listPorts, QObject* parent)
    : QObject(parent), listPorts_(listPorts ? std::move(listPorts) : TListPorts(&TPortScanner::SystemPorts)) {
  connect(&timer_, &QTimer::timeout, this, &TPortScanner::Scan);
}

std::vector<std::string> TPortScanner::SystemPorts() {
  std::vector<std::string> ports;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) ports.push_back(info.systemLocation().toStdString());
  return ports;
}

void TPortScanner::Scan() {
  const std::vector<std::string> listed = listPorts_();
  const std::set<std::string> now(listed.begin(), listed.end());
  // The first scan emits nothing and only records what exists. With ports {A,B} and then {B,C},
  // the second scan emits Removed(A), then Arrived(C).
  if (scanned_) {
    for (const std::string& device : known_)
      if (!now.count(device)) emit Removed(device);
    for (const std::string& device : now)
      if (!known_.count(device)) emit Arrived(device);
  }
  known_ = now;
  scanned_ = true;
}

}  // namespace dorvane
