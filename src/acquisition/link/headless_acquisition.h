// A window-less acquisition: one profile that is always the active one, warnings collected as texts.
// zarn acquire, the benchmarks and the tests drive the modes through it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "acquisition/link/acquisition_modes.h"

namespace dorvane {

class THeadlessAcquisition final : public IAcquisitionWindow, public IAcquisitionTarget {
 public:
  explicit THeadlessAcquisition(const TProfileEnvironment* environment = nullptr) : profile_(environment) {}

  // IAcquisitionWindow
  IAcquisitionTarget* ActiveTarget() override { return this; }
  bool PreviewShown() const override { return false; }
  bool PreviewSwitchedOn() const override { return false; }
  void PreviewTrace(std::span<const std::int16_t>) override {}
  void ModesChanged() override {}
  void EnableWindowing(bool) override {}
  void Warn(const TUserText& text) override {
    warnings.push_back(text.English());
    if (OnWarning) OnWarning(warnings.back());
  }
  // IAcquisitionTarget
  T2Dview& Profile() override { return profile_; }
  TWindowAcquisitionState& AcquisitionState() override { return state_; }
  void ShowNewTrace() override {
    if (OnNewTrace) OnNewTrace(profile_);
  }
  void Rerender(bool, bool) override {}

  std::vector<std::string> warnings;
  std::function<void(const std::string&)> OnWarning;
  // Stands for the window's drawing of the newest column.
  std::function<void(const T2Dview&)> OnNewTrace;

 private:
  T2Dview profile_;
  TWindowAcquisitionState state_;
};

}  // namespace dorvane
