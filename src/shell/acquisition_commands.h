// IAcquisitionCommands: what the main window asks of acquisition when the user chooses one of its commands:
// the settings window, the settings of a new profile, and the acquisition modes. The acquisition wiring
// implements it; the main window only calls it.
#pragma once
#include <QString>

namespace dorvane {

class TProfileWindow;

class IAcquisitionCommands {
 public:
  enum class TMode { Step, Run, Wheel };

  virtual ~IAcquisitionCommands() = default;
  virtual void ShowAcquisitionSettings() = 0;
  // A profile of File > Create takes the settings of the profile file last saved.
  virtual void ApplySettingsFile(TProfileWindow& window, const QString& path) = 0;
  // A mode's button or menu entry was pressed (`engaged`) or released.
  virtual void ToggleAcquisition(TMode mode, bool engaged) = 0;
};

}  // namespace dorvane
