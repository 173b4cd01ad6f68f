/*
 * The Adaptive Filter's parameter dialog. The constructor lays out a label and edit box row above
 * a slider and links them both ways. Each valid edit moves the slider and, while the executing box
 * is checked, applies the base at once. TakeExecuting writes the parsed base into the tool before
 * ExecutingClicked re-runs the chain. It also relabels the second button "Restore", which
 * OfferRestore and AfterRestore enable and disable.
 */
#include "plugins/likener/likener_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "plugins/likener/adaptive_filter.h"
#include "plugins/likener/likener_tool.h"
#include "ui/dialog_facade.h"

namespace dorvane::likener {

TDlgForm::TDlgForm(TLikener& tool, QWidget* parent) : TParameterForm(tool, parent) {
  label_ = new QLabel(this);
  edit_ = new QLineEdit(this);
  slider_ = new QSlider(Qt::Horizontal, this);
  // QSlider clamps setValue to 0..30. A larger typed number still reaches the tool as a byte.
  slider_->setRange(0, kMaxSliderBase);
  slider_->setTickPosition(QSlider::NoTicks);
  auto* row = new QHBoxLayout();
  row->addWidget(label_);
  row->addWidget(edit_);
  ParameterLayout()->addLayout(row);
  ParameterLayout()->addWidget(slider_);
  SetClientSize(210, 150);

  // The two connections form a loop that ends because QSlider emits valueChanged only on an actual
  // change. For example, the slider at 7 writes "7", the edit parses 7, and setValue(7) emits
  // nothing.
  connect(slider_, &QSlider::valueChanged, this, [this](int value) { edit_->setText(QString::number(value)); });
  connect(edit_, &QLineEdit::textChanged, this, [this] { BaseEdited(); });
}

void TDlgForm::RetranslateUi() {
  TToolDialog::RetranslateUi();
  setWindowTitle(tr("Enter Tool Property"));
  label_->setText(tr("Vertical Base"));
}

// Setting the text fires textChanged, so BaseEdited also moves the slider to the loaded base.
void TDlgForm::LoadParameters() { edit_->setText(QString::number(Tool().VerticalBase())); }

void TDlgForm::BaseEdited() {
  const QString text = edit_->text();
  const std::optional<std::int32_t> number = ParseWholeNumber(text.toStdString());
  if (!number) {
    // An emptied box is a number still being typed.
    if (!text.trimmed().isEmpty())
      TDialogs::Current().Tell(this, tr("'%1' is not a valid integer value").arg(text), TTellKind::Error);
    return;
  }
  slider_->setValue(*number);
  // While the executing box is checked, every valid edit applies the base and re-runs at once.
  if (ExecutingBox()->isChecked()) TakeExecuting();
}

// The base is taken from the edit box before the chain re-runs.
void TDlgForm::TakeExecuting() {
  if (!Ready()) return;
  // Invalid text leaves the tool's base as it was, yet execution still goes ahead.
  if (const auto number = ParseWholeNumber(edit_->text().toStdString()))
    Tool().SetVerticalBase(VerticalBaseFromNumber(*number));
  SecondButton()->setText(tr("Restore"));
  ExecutingClicked();
}

// Editing the caption only enables the second button; it keeps its text.
void TDlgForm::OfferRestore() { SecondButton()->setEnabled(true); }

void TDlgForm::AfterRestore() { SecondButton()->setEnabled(false); }

}  // namespace dorvane::likener
