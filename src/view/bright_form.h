// TBrightForm: the Adjustment dialog. Chooses the brightness and contrast of a profile on a reduced preview of
// the whole profile, by two sliders or automatically from the range of the whole profile or of an area framed
// on the preview. It changes nothing itself: the caller applies WorkingBrightness/WorkingContrast after OK.
#pragma once
#include <QDialog>
#include <QImage>

#include "view/render/adjustment_preview.h"
#include "view/render/normalization.h"
#include "view/render/palette.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;

namespace dorvane {

class T2Dview;
class TPreviewBox;

class TBrightForm final : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPreviewWidth = 208;
  static constexpr int kPreviewHeight = 153;

  // `profile` must hold samples and outlive the dialog.
  TBrightForm(const T2Dview& profile, const TPalette& palette, QWidget* parent = nullptr);

  std::int32_t WorkingBrightness() const { return brightness_; }
  std::int32_t WorkingContrast() const { return contrast_; }
  const TPreviewLayout& PreviewLayout() const { return layout_; }
  const QImage& PreviewPicture() const { return picture_; }
  // The selected area in preview pixels.
  QRect Frame() const;
  void SetFrame(const QRect& frame);

  QSlider* BrightTrackBar() const { return brightSlider_; }
  QSlider* ContrTrackBar() const { return contrSlider_; }
  QPushButton* EntireButton() const { return entire_; }
  QPushButton* AreaButton() const { return area_; }
  QPushButton* NullButton() const { return null_; }
  QPushButton* ResetButton() const { return reset_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void RenderPreview();
  void BrightnessMoved(int position);
  void ContrastMoved(int position);
  void SetWorkingValues(std::int32_t brightness, std::int32_t contrast);
  void EntireClick();
  void AreaClick();
  void Normalize(const TRawRange& range);

  const T2Dview& profile_;
  TColorTable colors_;
  std::int32_t brightness_ = 0;
  std::int32_t contrast_ = 100;
  std::int32_t initialBrightness_ = 0;
  std::int32_t initialContrast_ = 100;
  bool previewReady_ = false;
  bool batch_ = false;  // both sliders being set from code
  TPreviewLayout layout_;
  QImage picture_;

  QGroupBox* brightGroup_ = nullptr;
  QGroupBox* contrGroup_ = nullptr;
  QGroupBox* normalizationGroup_ = nullptr;
  QSlider* brightSlider_ = nullptr;
  QSlider* contrSlider_ = nullptr;
  QLabel* previewCaption_ = nullptr;
  QLabel* maxLabels_[2] = {};
  QLabel* minLabels_[2] = {};
  TPreviewBox* preview_ = nullptr;
  QPushButton* entire_ = nullptr;
  QPushButton* area_ = nullptr;
  QPushButton* null_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace dorvane
