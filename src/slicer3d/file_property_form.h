// TFilePropertyForm ("File property"): one profile of a 3D project in detail; its horizontal placement can
// be changed and saved into the project, which then draws its slice again.
#pragma once
#include <QDialog>
#include <functional>

class QPushButton;
class QStatusBar;
class QTableWidget;

namespace dorvane {

class T3Dview;

class TFilePropertyForm final : public QDialog {
  Q_OBJECT
 public:
  // `placementChanged` runs after a new placement is stored (the project rebuilds its volume and slice).
  TFilePropertyForm(T3Dview& project, int profile, std::function<void()> placementChanged, QWidget* parent = nullptr);

  // "Save": the value of the X shift row becomes the profile's StartXShift; false when it is no number.
  bool Save();

  QTableWidget* ValueListEditor;
  QStatusBar* StatusBar;
  QPushButton* SaveButton;

 private:
  int ShiftXRow() const;

  T3Dview& project_;
  int profile_;
  std::function<void()> placementChanged_;
};

}  // namespace dorvane
