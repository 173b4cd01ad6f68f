/*
 * Builds the Comparator's dialog: a threshold label above a row holding a vertical slider and the
 * histogram picture. LoadParameters draws the histogram, which also refreshes the tool's largest
 * magnitude, then places the slider from that magnitude and the current threshold. Moving the
 * slider writes a new threshold back to the tool, refreshes the label and re-runs the tool while
 * it is executing.
 */
#include "plugins/comparator/comparator_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QVBoxLayout>

#include "plugins/comparator/comparator.h"
#include "plugins/comparator/comparator_tool.h"
#include "plugins/comparator/histogram.h"

namespace dorvane::comparator {

TComparatorForm::TComparatorForm(TComparatorTool& tool, QWidget* parent) : TParameterForm(tool, parent) {
  label_ = new QLabel(tr("Treshold= 1"), this);
  slider_ = new QSlider(Qt::Vertical, this);
  slider_->setRange(1, 1000);
  slider_->setPageStep(50);
  slider_->setTickPosition(QSlider::NoTicks);
  // The smallest position at the top: raising the thumb raises the threshold.
  slider_->setInvertedAppearance(true);
  slider_->setInvertedControls(true);
  // The slider is as tall as the histogram picture beside it.
  slider_->setFixedHeight(kHistogramHeight);
  image_ = new QLabel(this);
  image_->setFixedSize(kHistogramWidth, kHistogramHeight);
  auto* row = new QHBoxLayout();
  row->addWidget(slider_);
  row->addWidget(image_);
  ParameterLayout()->addWidget(label_);
  ParameterLayout()->addLayout(row);
  SetClientSize(206, 303);
  connect(slider_, &QSlider::valueChanged, this, [this] { SliderMoved(); });
}

void TComparatorForm::RetranslateUi() {
  TToolDialog::RetranslateUi();
  setWindowTitle(tr("Enter Tool Caption"));
}

void TComparatorForm::LoadParameters() {
  // This must come before the next line, because BuildHistogram sets MaxAmplitude, which SliderFor
  // reads.
  image_->setPixmap(QPixmap::fromImage(Tool().BuildHistogram()));
  const TThresholdSlider rules = SliderFor(Tool().MaxAmplitude(), Tool().Threshold());
  // The maximum is set first because setValue clamps to the current range.
  slider_->setMaximum(rules.maximum);
  // setValue emits valueChanged when the position changes, so SliderMoved runs here too unless
  // Ready() returns false.
  slider_->setValue(rules.position);
  ShowThreshold();
}

void TComparatorForm::ShowThreshold() {
  label_->setText(
      tr("Treshold= %1 (max=%2)").arg(RoundToInt(Tool().Threshold())).arg(RoundToInt(Tool().MaxAmplitude())));
}

void TComparatorForm::SliderMoved() {
  if (!Ready()) return;
  Tool().SetThreshold(ThresholdAt({slider_->minimum(), slider_->maximum(), slider_->value()}));
  ShowThreshold();
  OfferRestore();
  if (Tool().GetExecuting()) Tool().Notify();
}

}  // namespace dorvane::comparator
