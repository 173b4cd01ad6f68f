// What the acquisition settings and preferences windows need of the main window: the active profile, the
// link, and a few refreshes. The main window implements it; tests use a small fake.
#pragma once
#include <string>

#include "acquisition/link/axis_labels.h"
#include "profile/profile_container.h"

namespace dorvane {

class TControlLink;

// The program-wide preferences of the general preferences window.
struct TAcquisitionPreferences {
  TAxisLabelMode axisLabelMode = TAxisLabelMode::Depth;
  bool dataAxisIsSamples = false;
  TTypeGPR preferredType = TTypeGPR::JEB2_300;
  int odometer = 0;       // millimetres per pulse
  int odometerMult = 1;   // pulses per trace
};

class ISettingsHost {
 public:
  virtual ~ISettingsHost() = default;
  // The active profile window's profile; nullptr when none is open.
  virtual T2Dview* ActiveProfile() = 0;
  // Every open profile (the preferences window retypes those without data).
  virtual std::vector<T2Dview*> OpenProfiles() = 0;
  virtual TControlLink& Link() = 0;
  virtual bool LinkOpen() const = 0;
  virtual TAcquisitionPreferences& Preferences() = 0;
  // The main window's commands and status bar.
  virtual void UpdateCommands() = 0;
  // The active profile window draws itself anew (its direction or axes changed).
  virtual void RedrawActiveProfile() = 0;
  // Every open profile window titles its vertical axis from the preference.
  virtual void RetitleProfileAxes() = 0;
  // The odometer preferences changed: the active window restarts its pulse count.
  virtual void OdometerChanged() = 0;
  virtual void ShowPreferences() = 0;
};

}  // namespace dorvane
