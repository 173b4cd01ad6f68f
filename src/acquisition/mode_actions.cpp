/*
 * Creates one checkable action per mode, and keeps their check marks and enabled states in step
 * with the modes.
 */
#include "acquisition/mode_actions.h"

namespace dorvane {
namespace {

struct TModeCommand {
  TAcquisitionMode mode;
  const char* menuText;
  const char* hint;
  Qt::Key key;
};

// The order here matches actions_, so Step, Run and Wheel read indexes 0, 1 and 2.
constexpr TModeCommand kCommands[] = {
    {TAcquisitionMode::Step, "Step", "Step", Qt::Key_F8},
    {TAcquisitionMode::Run, "Run ", "Run", Qt::Key_F9},
    {TAcquisitionMode::Wheel, "Run by Wheel", "Run by Wheel", Qt::Key_F10},
};

}  // namespace

TModeActions::TModeActions(TAcquisitionModes& modes, QObject* parent) : QObject(parent), modes_(modes) {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    const TModeCommand& command = kCommands[i];
    QAction* action = new QAction(tr(command.menuText), this);
    action->setToolTip(tr(command.hint));
    action->setStatusTip(tr(command.hint));
    action->setShortcut(QKeySequence(command.key));
    action->setCheckable(true);
    // The mode is captured by value, so each action toggles only its own mode.
    connect(action, &QAction::triggered, this, [this, mode = command.mode] {
      modes_.Toggle(mode);
      Refresh();  // a refused toggle puts the check mark back
    });
    actions_[i] = action;
  }
  Refresh();
}

void TModeActions::Refresh() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Both states come from the modes, not from the action's own toggling.
    actions_[i]->setChecked(modes_.Engaged(kCommands[i].mode));
    actions_[i]->setEnabled(modes_.ModeEnabled(kCommands[i].mode));
  }
}

}  // namespace dorvane
