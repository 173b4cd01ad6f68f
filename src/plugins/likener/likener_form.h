// The Adaptive Filter's dialog: the vertical base as a slider and an edit box that follow each other. The
// tool takes the base from the edit box when "Executing" is clicked, or at once while it is checked.
#pragma once
#include "plugins/common/parameter_form.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace dorvane::likener {

class TLikener;

class TDlgForm final : public TParameterForm<TLikener> {
  Q_OBJECT

 public:
  TDlgForm(TLikener& tool, QWidget* parent);

  QSlider* BaseSlider() const { return slider_; }
  QLineEdit* BaseEdit() const { return edit_; }

 protected:
  void LoadParameters() override;
  void RetranslateUi() override;
  void OfferRestore() override;
  void AfterRestore() override;
  void TakeExecuting() override;

 private:
  void BaseEdited();

  QLabel* label_;
  QLineEdit* edit_;
  QSlider* slider_;
};

}  // namespace dorvane::likener
