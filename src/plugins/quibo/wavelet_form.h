// The Wavelet Filter's dialog: the picture of the wavelet under its envelope and the "TimeScale" box. A
// change of the box rebuilds the wavelet once pending events have run, then re-runs the chain.
#pragma once
#include <QImage>

#include "plugins/common/parameter_form.h"

class QLabel;
class QSpinBox;

namespace dorvane::quibo {

class TWavelet;

class TDlgForm final : public TParameterForm<TWavelet> {
  Q_OBJECT

 public:
  TDlgForm(TWavelet& tool, QWidget* parent);
  ~TDlgForm() override;

  QSpinBox* TimeScaleBox() const { return timeScaleBox_; }
  QLabel* WaveletImage() const { return image_; }
  const QImage& Picture() const { return picture_; }
  // The deferred rebuild: the wavelet from the box's time scale, drawn over the background; then, when
  // ready and "Executing" is checked, the chain re-runs.
  void RebuildWavelet();
  // Draws the tool's picked trace segment as the background, then rebuilds the wavelet.
  void ShowPickedSegment();
  // A rebuild still pending when the dialog closes runs first, so the tool keeps the coefficients of the
  // time scale the dialog ended with.
  void done(int result) override;

 protected:
  void LoadParameters() override;
  void RetranslateUi() override;
  void EscapePressed() override;
  void TakeExecuting() override;

 private:
  void TimeScaleEdited();
  void PostRebuild();

  QLabel* image_;
  QLabel* timeScaleLabel_;
  QSpinBox* timeScaleBox_;
  QImage background_;
  QImage picture_;
  bool rebuildPosted_ = false;
  bool userChangedTimeScale_ = false;  // the posted rebuild follows the user, not the show or a restore
};

}  // namespace dorvane::quibo
