/*
 * Wires the terminal action into the main window and keeps it disabled while any acquisition mode
 * command is checked, re-evaluating the state on every toggle.
 */
#include "acquisition/terminal_command.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>

#include "acquisition/terminal_form.h"

namespace dorvane {

TTerminalCommand::TTerminalCommand(QMainWindow& main, QAction& terminal, std::vector<QAction*> modeActions,
                                   TAcquisitionSession& session, QString capturePath, QObject* parent)
    : QObject(parent),
      main_(main),
      terminal_(terminal),
      modeActions_(std::move(modeActions)),
      session_(session),
      capturePath_(std::move(capturePath)) {
  // Never put on the menu bar: reached only through the shortcut, which the main window carries.
  menu_ = new QMenu(tr("Hidden"), &main_);
  menu_->addAction(&terminal_);
  // Added to the window itself so that the shortcut works even though the menu is never shown.
  if (!main_.actions().contains(&terminal_)) main_.addAction(&terminal_);
  connect(&terminal_, &QAction::triggered, this, &TTerminalCommand::OpenTerminal);
  for (QAction* action : modeActions_) connect(action, &QAction::toggled, this, &TTerminalCommand::FollowModes);
  FollowModes();
}

void TTerminalCommand::FollowModes() {
  const bool engaged =
      std::any_of(modeActions_.begin(), modeActions_.end(), [](const QAction* a) { return a->isChecked(); });
  menu_->setEnabled(!engaged);
  terminal_.setEnabled(!engaged);
}

void TTerminalCommand::OpenTerminal() {
  // Checked here too because OpenTerminal is public and can be called without the action; the form
  // lives on the stack until exec returns.
  if (!menu_->isEnabled()) return;
  TTerminalForm form(session_, capturePath_, &main_);
  form.move(TTerminalForm::Placement(main_));
  form.exec();
}

}  // namespace dorvane
