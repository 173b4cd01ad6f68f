/*
 * Builds the common tool dialog and ties its controls to the tool. On each show it switches
 * language if needed, loads the caption, the Executing flag and the parameters, and only then sets
 * ready, so control signals raised while loading change nothing. Once ready, each edit is stored
 * in the tool and offers Restore, and Executing and parameter changes also notify the host. The
 * second button either closes with result 2 or puts back the saved restore state and re-runs.
 * Hiding or destroying the dialog lowers the host's open-dialog count at most once.
 */
#include "plugins/common/tool_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/cp1251.h"
#include "plugins/common/common_tool.h"
#include "ui/help_context.h"
#include "ui/language_module.h"

namespace dorvane {

TToolDialog::TToolDialog(TCommonTool& tool, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint), tool_(tool) {
  auto* layout = new QVBoxLayout(this);
  captionEdit_ = new QLineEdit(this);
  // Caption edits convert to single-byte Windows-1251, so this character limit is also the stored
  // byte length.
  captionEdit_->setMaxLength(static_cast<int>(kToolCaptionLimit));
  executingBox_ = new QCheckBox(this);
  parameterLayout_ = new QVBoxLayout();
  okButton_ = new QPushButton(tr("Add"), this);
  okButton_->setDefault(true);
  secondButton_ = new QPushButton(tr("&Cancel"), this);
  // Stays disabled until SetAdding or a first edit decides what the button does.
  secondButton_->setEnabled(false);
  auto* buttons = new QHBoxLayout();
  buttons->addWidget(okButton_);
  buttons->addWidget(secondButton_);
  layout->addWidget(captionEdit_);
  layout->addWidget(executingBox_);
  layout->addLayout(parameterLayout_);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(captionEdit_, &QLineEdit::textEdited, this, [this] { CaptionEdited(); });
  connect(executingBox_, &QCheckBox::clicked, this, [this] { TakeExecuting(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { done(1); });
  connect(secondButton_, &QPushButton::clicked, this, [this] { SecondButtonClicked(); });
  setProperty(kHelpContextProperty, help::ToolContext(tool.ToolName()));
  // Qualified because a derived RetranslateUi cannot run before the derived dialog is built.
  TToolDialog::RetranslateUi();
}

TToolDialog::~TToolDialog() { ReleaseOpenCount(); }

void TToolDialog::SetClientSize(int width, int height) {
  // Drops the fixed-size constraint set in the constructor so that setFixedSize decides the size.
  layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
  layout()->setContentsMargins(4, 4, 4, 4);
  layout()->setSpacing(2);
  parameterLayout_->setSpacing(2);
  setFixedSize(width, height);
}

void TToolDialog::RetranslateUi() { executingBox_->setText(tr("Executing")); }

void TToolDialog::SetAdding(bool adding) {
  adding_ = adding;
  okButton_->setText(adding ? tr("Add") : tr("Yes"));
  secondButton_->setText(adding ? tr("Cancel") : tr("Restore"));
  secondButton_->setEnabled(adding);
}

void TToolDialog::RunShowSteps() {
  if (SwitchLanguageModule(tool_.Language())) {
    RetranslateUi();
    SetAdding(adding_);
  }
  captionEdit_->setText(QString::fromStdString(Cp1251ToUtf8(tool_.Caption())));
  executingBox_->setChecked(tool_.GetExecuting());
  LoadParameters();
  ready_ = true;
}

void TToolDialog::OfferRestore() {
  secondButton_->setText(tr("Restore"));
  secondButton_->setEnabled(true);
}

void TToolDialog::CaptionEdited() {
  if (!ready_) return;
  tool_.SetCaptionText(Utf8ToCp1251(captionEdit_->text().toStdString()));
  OfferRestore();
}

void TToolDialog::ExecutingClicked() {
  if (!ready_) return;
  tool_.SetExecuting(executingBox_->isChecked());
  OfferRestore();
  // Lets the host handle pending events before Notify blocks while the chain re-runs.
  if (tool_.Profile() != nullptr) tool_.Profile()->ProcessEvents();
  tool_.Notify();
}

void TToolDialog::ParameterChanged() {
  if (!ready_) return;
  OfferRestore();
  tool_.Notify();
}

void TToolDialog::SecondButtonClicked() {
  if (secondButton_->text() == tr("Cancel")) {
    done(2);
    return;
  }
  // Clearing ready keeps controls reloaded by RunShowSteps from being taken as user edits.
  ready_ = false;
  tool_.PutBackRestoreState();
  RunShowSteps();
  // Pushes the restored Executing flag into the tool and re-runs the chain; it also offers
  // Restore, which AfterRestore then undoes.
  ExecutingClicked();
  AfterRestore();
}

void TToolDialog::AfterRestore() {
  if (adding_) {
    secondButton_->setText(tr("Cancel"));
    secondButton_->setEnabled(true);
  } else {
    secondButton_->setEnabled(false);
  }
}

void TToolDialog::PlaceOnScreen() {
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  adjustSize();
  const QRect area = screen->geometry();
  // For a 1920x1080 screen and a 300x200 frame this moves the dialog to (1600, 840).
  move(area.width() - frameGeometry().width() - 20, area.height() - frameGeometry().height() - 40);
}

void TToolDialog::showEvent(QShowEvent* event) {
  // Placed only on the first show; later shows keep the current position.
  if (!placed_) {
    PlaceOnScreen();
    placed_ = true;
  }
  RunShowSteps();
  QDialog::showEvent(event);
}

void TToolDialog::hideEvent(QHideEvent* event) {
  ReleaseOpenCount();
  QDialog::hideEvent(event);
}

void TToolDialog::ReleaseOpenCount() {
  // Both hideEvent and the destructor call this; the flag makes only the first call lower the
  // count.
  if (!countedOpen_) return;
  countedOpen_ = false;
  if (tool_.Profile() != nullptr) {
    tool_.Profile()->HideAreaOverlay();
    tool_.Profile()->DecrementOpenToolDialogs();
  }
}

void TToolDialog::keyPressEvent(QKeyEvent* event) {
  // Escape goes to EscapePressed, which a concrete dialog may override, instead of QDialog's own
  // handling.
  if (event->key() == Qt::Key_Escape) {
    EscapePressed();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace dorvane
