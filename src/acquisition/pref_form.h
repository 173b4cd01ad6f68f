// TPrefForm: the "General Preferences" window: the settings window's position labels, the profile
// windows' vertical axis, the preferred radar model and the odometer. Every change applies at once.
#pragma once
#include <QDialog>

#include "acquisition/settings_host.h"

class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace dorvane {

class TDigitEdit;
class TSettingsForm;

class TPrefForm final : public QDialog {
  Q_OBJECT
 public:
  // `settingsForm` may be null (no settings window to refresh).
  TPrefForm(ISettingsHost& host, TSettingsForm* settingsForm, QWidget* parent = nullptr);

  QComboBox* HorizontalLabelList() const { return horizontalList_; }
  QComboBox* LeftLabelList() const { return leftList_; }
  QRadioButton* TypeButton(TTypeGPR type) const { return typeButtons_[static_cast<int>(type)]; }
  TDigitEdit* OdometerEdit() const { return odometerEdit_; }
  QSpinBox* MultiplierBox() const { return multiplierBox_; }

 private:
  void HorizontalLabelChosen(int index);
  void LeftLabelChosen(int index);
  void TypeChosen(TTypeGPR type);
  void OdometerLeft();
  void MultiplierChanged(int value);
  void ShowPicture(TTypeGPR type);

  ISettingsHost& host_;
  TSettingsForm* settingsForm_;
  QComboBox* horizontalList_ = nullptr;
  QComboBox* leftList_ = nullptr;
  QRadioButton* typeButtons_[3] = {};
  QLabel* picture_ = nullptr;
  TDigitEdit* odometerEdit_ = nullptr;
  QSpinBox* multiplierBox_ = nullptr;
};

}  // namespace dorvane
