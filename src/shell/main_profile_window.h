// The profile window as the main window uses it: TView2DForm with the main window as its host, its
// closing reported to the recent-file list, and the display switches whose drawing comes with the axis
// labels and markers kept here until then.
#pragma once
#include "shell/profile_window.h"

namespace dorvane {

class TMainProfileWindow final : public TView2DForm, public TProfileWindow {
  Q_OBJECT
 public:
  TMainProfileWindow(QWidget* parent, TProfileWindowHost& host);

  QWidget* Widget() override { return this; }
  T2Dview& Profile() override { return TView2DForm::Profile(); }
  bool OpenProfile(const QString& path) override { return TView2DForm::OpenProfile(path); }
  bool SaveProfile(const QString& path) override { return TView2DForm::SaveProfile(path); }
  bool SaveToolList(const QString& path) override { return TView2DForm::SaveToolList(path); }
  void UpdateAxes() override { TView2DForm::UpdateAxes(); }
  void ZoomStep(bool zoomIn) override { TView2DForm::ZoomStep(zoomIn); }
  void FitWindow(bool toHeight) override { TView2DForm::FitWindow(toHeight); }
  bool Proportional() const override { return TView2DForm::Proportional(); }
  void SetProportional(bool on) override { TView2DForm::SetProportional(on); }
  bool DepthGridVisible() const override { return depthGridVisible_; }
  void SetDepthGridVisible(bool on) override { depthGridVisible_ = on; }
  bool MarkersVisible() const override { return markersVisible_; }
  void SetMarkersVisible(bool on) override { markersVisible_ = on; }
  void SetPointerTool(TPointerTool tool) override { TView2DForm::SetPointerTool(tool); }
  void EnableMarkerMenu(bool on) override { markerMenuEnabled_ = on; }
  void SetWheelCountdown(int pulses) override { wheelCountdown_ = pulses; }
  int WheelCountdown() const { return wheelCountdown_; }

 private:
  bool depthGridVisible_ = false;
  bool markersVisible_ = true;
  bool markerMenuEnabled_ = true;
  int wheelCountdown_ = 1;
};

}  // namespace dorvane
