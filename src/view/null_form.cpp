/*
 * Builds the null-depth dialog around a vertical slider whose value is the profile's NullShift.
 * Each slider move writes NullShift straight into the settings and calls the showNullShift
 * callback so the radargram redraws, while the label shows the matching depth. The constructor
 * records the starting NullShift and NeedForSave flag; reject puts both back when the shift
 * changed, and accept restores only the flag when the shift is back where it started. The
 * Automatic button just moves the slider, so its result takes the same path.
 */
#include "view/null_form.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "profile/profile_container.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"
#include "view/render/null_search.h"

namespace dorvane {

TNullForm::TNullForm(T2Dview& profile, std::function<void()> showNullShift, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      profile_(profile),
      showNullShift_(std::move(showNullShift)),
      initialNullShift_(profile.Settings().NullShift()),
      initialNeedForSave_(profile.Settings().NeedForSave()) {
  setProperty(kHelpContextProperty, help::kNullDepth);
  setObjectName("NullForm");
  caption_ = new QLabel(this);
  depth_ = new QLabel("0", this);
  depth_->setObjectName("LabelNullDepth");
  QFont bold = depth_->font();
  bold.setBold(true);
  depth_->setFont(bold);
  slider_ = new QSlider(Qt::Vertical, this);
  slider_->setObjectName("TrackBarNullDepth");
  slider_->setPageStep(20);
  slider_->setTickInterval(110);
  slider_->setTickPosition(QSlider::TicksLeft);
  // Minimum at the top: a deeper zero lies lower, as on the radargram.
  slider_->setInvertedAppearance(true);
  slider_->setInvertedControls(true);
  automatic_ = new QPushButton(this);
  automatic_->setObjectName("BitBtnAutomatic");
  ok_ = new QPushButton(this);
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(caption_, 0, 0);
  layout->addWidget(depth_, 1, 0);
  layout->addWidget(automatic_, 3, 0);
  layout->addWidget(ok_, 4, 0);
  layout->addWidget(cancel_, 5, 0);
  // The slider spans all six rows of column 1; stretching the empty row 2 pushes the three buttons
  // down.
  layout->addWidget(slider_, 0, 1, 6, 1);
  layout->setRowStretch(2, 1);
  RetranslateUi();
  resize(205, 197);

  // Range 0 to LongTrace, e.g. 0 to 512; a negative LongTrace gives 0 to 0 rather than an inverted
  // range.
  slider_->setRange(0, std::max(profile.Settings().LongTrace(), 0));
  // Set before the valueChanged connection below, so opening the dialog neither writes NullShift
  // nor calls the redraw; a stored shift above the range shows clamped.
  slider_->setValue(profile.Settings().NullShift());
  ShowDepth(slider_->value());
  automatic_->setEnabled(profile.RawSize() > 0);
  connect(slider_, &QSlider::valueChanged, this, &TNullForm::SliderMoved);
  connect(automatic_, &QPushButton::clicked, this, &TNullForm::AutomaticClick);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TNullForm::RetranslateUi() {
  setWindowTitle(tr("Adjusting Null of Depth"));
  caption_->setText(tr("Null Depth, m"));
  automatic_->setText(tr("Automatically"));
  ok_->setText(tr("OK"));
  cancel_->setText(tr("Cancel"));
}

void TNullForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void TNullForm::ShowDepth(int position) {
  try {
    depth_->setText(QString::fromStdString(
        NullDepthText(profile_.Settings(), position, TDigitEdit::DecimalSeparator().toLatin1())));
  } catch (const std::exception&) {
    depth_->setText("?");  // a survey window the span table cannot convert: no depth to show
  }
}

void TNullForm::SliderMoved(int position) {
  // The label first, then the settings, then the redraw, which reads the NullShift just set.
  ShowDepth(position);
  profile_.Settings().SetNullShift(position);
  if (showNullShift_) showNullShift_();
}

void TNullForm::AutomaticClick() {
  const std::optional<int> shift = FindNullShift(profile_.RawData(), profile_.Settings().LongTrace());
  // No result leaves everything as is; a result goes through valueChanged to SliderMoved, and one
  // equal to the current position changes nothing.
  if (shift) slider_->setValue(*shift);
}

// Back at the depth zero it had, the profile is as unchanged as before the dialog.
void TNullForm::accept() {
  if (profile_.Settings().NullShift() == initialNullShift_) profile_.Settings().SetNeedForSave(initialNeedForSave_);
  QDialog::accept();
}

void TNullForm::reject() {
  if (profile_.Settings().NullShift() != initialNullShift_) {
    profile_.Settings().SetNullShift(initialNullShift_);
    profile_.Settings().SetNeedForSave(initialNeedForSave_);
    if (showNullShift_) showNullShift_();
  }
  QDialog::reject();
}

}  // namespace dorvane
