// TAcquisitionModes: the three acquisition modes (Step, Run, Run by Wheel) as a controller that a main
// window drives. The window forwards commands, pulses and link events and redraws from the state here.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "acquisition/link/control_link.h"
#include "profile/acquisition_journal.h"
#include "profile/profile_container.h"

namespace dorvane {

enum class TAcquisitionMode { None, Step, Run, Wheel };

// What each profile window keeps for acquisition.
struct TWindowAcquisitionState {
  int wheelCountdown = 1;        // pulses left in the current group
  bool markerRequested = false;  // the next appended trace gets a marker
  // The journal of the traces acquired since the profile was last saved; made with the first of them.
  std::shared_ptr<TAcquisitionJournal> journal;
};

// The profile was saved, or closed without saving: its journal has served.
void RemoveJournal(TWindowAcquisitionState& state);

// A profile window as acquisition sees it.
class IAcquisitionTarget {
 public:
  virtual ~IAcquisitionTarget() = default;
  virtual T2Dview& Profile() = 0;
  virtual TWindowAcquisitionState& AcquisitionState() = 0;
  // Draw the newest column and scroll to it.
  virtual void ShowNewTrace() = 0;
  // Re-render from the raw samples; greyPalette first resets the display palette to the grey ramp.
  virtual void Rerender(bool greyPalette, bool runChain) = 0;
};

// The main window as acquisition sees it.
class IAcquisitionWindow {
 public:
  virtual ~IAcquisitionWindow() = default;
  virtual IAcquisitionTarget* ActiveTarget() = 0;
  virtual bool PreviewShown() const = 0;
  virtual bool PreviewSwitchedOn() const = 0;
  virtual void PreviewTrace(std::span<const std::int16_t> samples) = 0;
  // Mode state changed: redraw buttons, check marks and enabled commands.
  virtual void ModesChanged() = 0;
  // Enables or disables the Window menu and every profile window except the active one (off during Run,
  // so that Run traces cannot go to another profile).
  virtual void EnableWindowing(bool enabled) = 0;
  virtual void Warn(const TUserText& text) = 0;
};

class TAcquisitionModes final : public ILinkHost {
 public:
  TAcquisitionModes(TControlLink& link, IAcquisitionWindow& window);
  ~TAcquisitionModes() override;

  TAcquisitionMode Mode() const { return mode_; }
  bool Engaged(TAcquisitionMode mode) const { return mode_ == mode && mode != TAcquisitionMode::None; }
  // The handler shared by a mode's button, menu item and shortcut.
  void Toggle(TAcquisitionMode mode);
  void Disengage();
  // A mode's command can be used: a profile window is active and no other mode excludes it.
  bool ModeEnabled(TAcquisitionMode mode);
  // While Run or Run by Wheel is engaged a profile window neither closes nor runs its tool chain.
  bool RefusesClose() const { return mode_ == TAcquisitionMode::Run || mode_ == TAcquisitionMode::Wheel; }
  bool SkipsChain() const { return RefusesClose(); }

  bool WheelTracePending() const { return wheelTracePending_; }
  int Odometer() const { return odometer_; }
  int OdometerMult() const { return odometerMult_; }
  // New odometer preferences; the active window restarts its pulse count.
  void SetOdometer(int millimetresPerPulse, int pulsesPerTrace);
  // A fresh state for a window made by File > Create.
  TWindowAcquisitionState NewWindowState() const { return {odometerMult_, false}; }

  // A CTS pulse from the link.
  void Pulse();
  // The Esc key in a profile window.
  void RequestMarker();
  // The port vanished: the engaged mode ends so that the traces can be saved.
  void LinkLost();
  // Every appended trace also goes to a journal in `folder`; empty: no journal.
  void SetJournalFolder(std::string folder) { journalFolder_ = std::move(folder); }
  const std::string& JournalFolder() const { return journalFolder_; }
  // Starts a journal of everything the target's profile holds (a recovered profile), unless it has one.
  void StartJournal(IAcquisitionTarget& target);
  // Traces whose length differed from the traces already in the profile.
  std::int64_t TracesRefused() const { return tracesRefused_; }

  // ILinkHost
  bool AnswersRequests() const override;
  bool PreviewSwitchedOn() const override;
  const TSettingData* ActiveSettings() const override;
  void TraceReceived(std::vector<std::int16_t> samples) override;
  void Warn(const TUserText& text) override;

 private:
  void Engage(TAcquisitionMode mode);
  void AppendToTarget(IAcquisitionTarget& target, std::span<const std::int16_t> samples);
  void AfterAppend(IAcquisitionTarget& target);
  void JournalLastTrace(IAcquisitionTarget& target);
  void JournalSettings(IAcquisitionTarget& target);
  void JournalFailed(TWindowAcquisitionState& state, const TUserText& reason);
  void WheelPulse(IAcquisitionTarget& target);

  TControlLink& link_;
  IAcquisitionWindow& window_;
  TAcquisitionMode mode_ = TAcquisitionMode::None;
  bool wheelTracePending_ = false;
  int odometer_ = 0;
  int odometerMult_ = 1;
  std::int64_t tracesRefused_ = 0;
  bool refusalTold_ = false;
  std::string journalFolder_;
  bool journalFailureTold_ = false;
  int droppedAtEngage_ = 0;
};

// The marker a requested trace receives: shift (markers before it + 1) x odometer, as a 16-bit product.
std::int16_t MarkerShift(int markersBefore, int odometer);

}  // namespace dorvane
