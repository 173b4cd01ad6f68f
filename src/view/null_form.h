// TNullForm: the null-depth dialog. Moves the profile's depth zero (NullShift) with a slider while the blue
// null line and the depth axis follow on the radargram, or finds it from the mean trace. OK keeps the new
// depth zero; Cancel (or closing the dialog) puts the old one back, leaving the profile as it was.
#pragma once
#include <QDialog>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;
class QSlider;

namespace dorvane {

class T2Dview;

class TNullForm final : public QDialog {
  Q_OBJECT

 public:
  // `showNullShift` draws the window's axes and null line again after NullShift changed. `profile` must
  // outlive the dialog.
  TNullForm(T2Dview& profile, std::function<void()> showNullShift, QWidget* parent = nullptr);

  QSlider* TrackBarNullDepth() const { return slider_; }
  QLabel* LabelNullDepth() const { return depth_; }
  QPushButton* BitBtnAutomatic() const { return automatic_; }

  void accept() override;
  void reject() override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void SliderMoved(int position);
  void ShowDepth(int position);
  void AutomaticClick();

  T2Dview& profile_;
  std::function<void()> showNullShift_;
  std::int32_t initialNullShift_ = 0;
  bool initialNeedForSave_ = false;

  QLabel* caption_ = nullptr;
  QLabel* depth_ = nullptr;
  QSlider* slider_ = nullptr;
  QPushButton* automatic_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace dorvane
