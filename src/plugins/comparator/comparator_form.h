// TComparatorForm: the Comparator's dialog. A vertical slider sets the threshold beside the histogram of the
// input's magnitudes; the label shows the threshold and the largest magnitude.
#pragma once
#include "plugins/common/parameter_form.h"

class QLabel;
class QSlider;

namespace dorvane::comparator {

class TComparatorTool;

class TComparatorForm final : public TParameterForm<TComparatorTool> {
  Q_OBJECT

 public:
  TComparatorForm(TComparatorTool& tool, QWidget* parent);

  QSlider* ThresholdSlider() const { return slider_; }
  QLabel* ThresholdLabel() const { return label_; }
  QLabel* HistogramImage() const { return image_; }

 protected:
  void LoadParameters() override;
  void RetranslateUi() override;

 private:
  void SliderMoved();
  void ShowThreshold();

  QLabel* label_;
  QSlider* slider_;
  QLabel* image_;
};

}  // namespace dorvane::comparator
