// TParameterForm: the dialog of a TParameterTool, holding the tool it edits under the tool's own type.
#pragma once
#include "plugins/common/tool_dialog.h"

namespace dorvane {

template <typename TTool>
class TParameterForm : public TToolDialog {
 public:
  using TEditedTool = TTool;

  TTool& Tool() const { return tool_; }

 protected:
  TParameterForm(TTool& tool, QWidget* parent) : TToolDialog(tool, parent), tool_(tool) {}

 private:
  TTool& tool_;
};

}  // namespace dorvane
