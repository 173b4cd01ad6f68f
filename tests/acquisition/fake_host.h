// A main window as the acquisition windows see it: one or more profiles, a session with its link, the
// preferences, and counters of the refreshes asked for.
#pragma once
#include <memory>
#include <vector>

#include "acquisition/acquisition_session.h"
#include "acquisition/settings_form.h"
#include "acquisition/settings_host.h"

namespace dorvane::test {

// One object plays settings host, acquisition window and acquisition target. The session it owns
// therefore acquires into the host's own first profile. Calls from the forms are counted or
// recorded for the tests to check.
class TFakeHost final : public ISettingsHost, public IAcquisitionWindow, public IAcquisitionTarget {
 public:
  // The first profile is made and initialised before the session, which is built on this host in
  // the constructor body.
  explicit TFakeHost(const TProfileEnvironment* environment) : environment_(environment) {
    profiles.push_back(std::make_unique<T2Dview>(environment));
    profiles.back()->Settings().Init();
    session = std::make_unique<TAcquisitionSession>(*this);
  }

  // Later profiles reuse the stored environment; the active profile stays the first one.
  T2Dview& AddProfile() {
    profiles.push_back(std::make_unique<T2Dview>(environment_));
    profiles.back()->Settings().Init();
    return *profiles.back();
  }

  // ISettingsHost
  T2Dview* ActiveProfile() override { return profiles.empty() ? nullptr : profiles.front().get(); }
  std::vector<T2Dview*> OpenProfiles() override {
    std::vector<T2Dview*> all;
    for (auto& profile : profiles) all.push_back(profile.get());
    return all;
  }
  TControlLink& Link() override { return session->Link(); }
  bool LinkOpen() const override { return session->LinkOpen(); }
  TAcquisitionPreferences& Preferences() override { return preferences; }
  void UpdateCommands() override { ++commandUpdates; }
  void RedrawActiveProfile() override { ++redraws; }
  void RetitleProfileAxes() override { ++retitles; }
  // Hands the odometer and its multiplier from the preferences to the session's modes, so a test
  // changes preferences and then calls this.
  void OdometerChanged() override {
    session->Modes().SetOdometer(preferences.odometer, preferences.odometerMult);
  }
  void ShowPreferences() override {}

  // IAcquisitionWindow
  IAcquisitionTarget* ActiveTarget() override { return ActiveProfile() ? this : nullptr; }
  // With no form set, the preview is neither shown nor switched on.
  bool PreviewShown() const override { return form && form->isVisible(); }
  bool PreviewSwitchedOn() const override { return form && form->SwitchedOn(); }
  // Every preview is counted, and it is passed on to the form when one is set.
  void PreviewTrace(std::span<const std::int16_t> samples) override {
    ++previews;
    if (form) form->PreviewTrace(samples);
  }
  void ModesChanged() override {}
  void EnableWindowing(bool) override {}
  void Warn(const TUserText& text) override { warnings.push_back(text.English()); }

  // IAcquisitionTarget
  T2Dview& Profile() override { return *ActiveProfile(); }
  TWindowAcquisitionState& AcquisitionState() override { return state; }
  void ShowNewTrace() override {}
  void Rerender(bool, bool) override {}

  const TProfileEnvironment* environment_;
  std::vector<std::unique_ptr<T2Dview>> profiles;
  std::unique_ptr<TAcquisitionSession> session;
  TAcquisitionPreferences preferences;
  TWindowAcquisitionState state;
  // Set by a test that wants previews to reach a real settings form; null otherwise.
  TSettingsForm* form = nullptr;
  // Counters of UpdateCommands, RedrawActiveProfile, RetitleProfileAxes and PreviewTrace calls.
  int commandUpdates = 0;
  int redraws = 0;
  int retitles = 0;
  int previews = 0;
  std::vector<std::string> warnings;
};

}  // namespace dorvane::test
