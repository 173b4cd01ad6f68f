/*
 * Sizes the rectifier's dialog and sets its title after the base dialog's own texts.
 */
#include "plugins/abs/abs_form.h"

namespace dorvane {

TAbsForm::TAbsForm(TCommonTool& tool, QWidget* parent) : TToolDialog(tool, parent) {
  SetClientSize(206, 93);
}

void TAbsForm::RetranslateUi() {
  TToolDialog::RetranslateUi();
  setWindowTitle(tr("Enter Tool Caption"));
}

}  // namespace dorvane
