// The profile window as the main window uses it: TView2DForm with the main window as its host and its
// closing reported to the recent-file list.
#pragma once
#include "shell/profile_window.h"

namespace dorvane {

// Adapts TView2DForm to the TProfileWindow interface. Each override forwards to the base view,
// sometimes under another name: Chain for Tools, ShowMarkers for MarkersVisible, and the *Command
// members for the dialog-style commands.
class TMainProfileWindow final : public TView2DForm, public TProfileWindow {
  Q_OBJECT
 public:
  // The host is held by reference and must outlive the window. The constructor connects the
  // window's closing and command changes to it.
  TMainProfileWindow(QWidget* parent, TProfileWindowHost& host);

  QWidget* Widget() override { return this; }
  T2Dview& Profile() override { return TView2DForm::Profile(); }
  std::optional<TLoadResult> OpenProfile(const QString& path) override { return TView2DForm::OpenProfile(path); }
  bool SaveProfile(const QString& path) override { return TView2DForm::SaveProfile(path); }
  bool SaveToolList(const QString& path) override { return TView2DForm::SaveToolList(path); }
  void LoadToolList(const QString& path) override { TView2DForm::LoadToolList(path); }
  TToolChain& Tools() override { return Chain(); }
  void UpdateAxes() override { TView2DForm::UpdateAxes(); }
  void ZoomStep(bool zoomIn) override { TView2DForm::ZoomStep(zoomIn); }
  void FitWindow(bool toHeight) override { TView2DForm::FitWindow(toHeight); }
  // Palette, brightness and contrast, null depth and marker editing forward to TView2DForm's
  // *Command members rather than to same-named methods.
  void OpenPalette() override { OpenPaletteCommand(); }
  void AdjustBrightnessContrast() override { BrightnessContrastCommand(); }
  void AdjustNullDepth() override { NullDepthCommand(); }
  void EditMarkers(TIniFile& configuration) override { EditMarkersCommand(configuration); }
  bool Proportional() const override { return TView2DForm::Proportional(); }
  void SetProportional(bool on) override { TView2DForm::SetProportional(on); }
  bool DepthGridVisible() const override { return TView2DForm::DepthGridVisible(); }
  void SetDepthGridVisible(bool on) override { TView2DForm::SetDepthGridVisible(on); }
  bool MarkersVisible() const override { return ShowMarkers(); }
  void SetMarkersVisible(bool on) override { SetShowMarkers(on); }
  void SetPointerTool(TPointerTool tool) override { TView2DForm::SetPointerTool(tool); }
  void EnableMarkerMenu(bool on) override { TView2DForm::EnableMarkerMenu(on); }
  void SetWheelCountdown(int pulses) override { TView2DForm::SetWheelCountdown(pulses); }
  // Defined in the .cpp file, where they hand the window to free command functions. Only ExportDat
  // also needs the host.
  void ExportPicture(TPictureFormat format) override;
  void ExportDat() override;
  bool Print(QPrinter& printer) override;

 private:
  // Used by ExportDat. The constructor's signal connections capture the host directly.
  TProfileWindowHost& host_;
};

}  // namespace dorvane
