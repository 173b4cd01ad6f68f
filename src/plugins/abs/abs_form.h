// The dialog of the rectifier: caption, "Executing" and the two buttons, nothing else.
#pragma once
#include "plugins/common/tool_dialog.h"

namespace dorvane {

class TAbsForm final : public TToolDialog {
  Q_OBJECT

 public:
  TAbsForm(TCommonTool& tool, QWidget* parent);

 protected:
  void RetranslateUi() override;
};

}  // namespace dorvane
