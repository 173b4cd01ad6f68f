// TModeActions: the three check-style mode commands (Step F8, Run F9, Run by Wheel F10). The main window
// puts each action on its toolbar and in its "&Acquisition" menu, so button and check mark stay together,
// and calls Refresh when the modes report a change.
#pragma once
#include <QAction>
#include <QObject>

#include <array>

#include "acquisition/link/acquisition_modes.h"

namespace dorvane {

class TModeActions final : public QObject {
  Q_OBJECT
 public:
  TModeActions(TAcquisitionModes& modes, QObject* parent = nullptr);
  QAction* Step() const { return actions_[0]; }
  QAction* Run() const { return actions_[1]; }
  QAction* Wheel() const { return actions_[2]; }
  // Check marks and enabled states from the modes.
  void Refresh();

 private:
  TAcquisitionModes& modes_;
  std::array<QAction*, 3> actions_{};
};

}  // namespace dorvane
