// A plain profile window: the radargram as a grey picture with zoom, the save rules and the close
// questions. The main window uses it when no other profile window factory is installed.
#pragma once
#include <QImage>
#include <QScrollArea>

#include "shell/profile_window.h"

class QLabel;

namespace dorvane {

class TBasicProfileWindow final : public QScrollArea, public TProfileWindow {
  Q_OBJECT
 public:
  TBasicProfileWindow(QWidget* parent, TProfileWindowHost& host);

  QWidget* Widget() override { return this; }
  T2Dview& Profile() override { return profile_; }
  void OpenProfile(const QString& path) override;
  bool SaveProfile(const QString& path) override;
  void SaveToolList(const QString& path) override;
  void UpdateAxes() override;
  void ZoomStep(bool zoomIn) override;
  void FitWindow(bool toHeight) override;
  bool Proportional() const override { return proportional_; }
  void SetProportional(bool on) override { proportional_ = on; }
  bool DepthGridVisible() const override { return gridVisible_; }
  void SetDepthGridVisible(bool on) override { gridVisible_ = on; }
  bool MarkersVisible() const override { return markersVisible_; }
  void SetMarkersVisible(bool on) override { markersVisible_ = on; }
  void SetRestingCursor(const QCursor& cursor) override { viewport()->setCursor(cursor); }
  void EnableMarkerMenu(bool) override {}
  void SetWheelCountdown(int pulses) override { wheelCountdown_ = pulses; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool MayClose();
  void Render();
  void ShowScaled();

  TProfileWindowHost& host_;
  T2Dview profile_;
  QLabel* picture_;
  QImage image_;
  int zoomPercent_ = 100;
  bool proportional_ = false;
  bool gridVisible_ = false;
  bool markersVisible_ = true;
  int wheelCountdown_ = 1;
};

}  // namespace dorvane
