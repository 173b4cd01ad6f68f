/*
 * Builds the Adjustment dialog: two inverted vertical sliders for brightness and contrast, a
 * preview with a selectable frame, four normalisation buttons, and OK and Cancel. Moving a slider
 * sets the matching working value and renders the preview again from the profile's raw samples.
 * The buttons compute values and pass them to SetWorkingValues, which sets both sliders under
 * batch_ so that only one preview is rendered. TPreviewBox keeps the frame in preview pixels, and
 * AreaClick scales it to trace and sample units with the preview layout's steps.
 */
#include "view/bright_form.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "profile/profile_container.h"
#include "ui/busy_cursor.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"

namespace dorvane {

// The preview picture, drawn unscaled from its top-left corner, with the red frame of the selected area; the
// frame is drawn by pressing a mouse button and dragging right and down.
class TPreviewBox final : public QWidget {
 public:
  // The fixed size equals the preview area, so the frame's coordinates are always preview pixels.
  explicit TPreviewBox(QWidget* parent) : QWidget(parent) {
    setObjectName("PreviewImage");
    setFixedSize(TBrightForm::kPreviewWidth, TBrightForm::kPreviewHeight);
  }
  void SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
  }
  QRect Frame() const { return frame_; }
  void SetFrame(const QRect& frame) {
    frame_ = frame;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The picture is drawn unscaled, so one widget pixel is one preview pixel.
    painter.drawImage(0, 0, picture_);
    constexpr int kPen = 3;
    painter.setPen(QPen(Qt::red, kPen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Inside the frame's bounds.
    painter.drawRect(QRectF(frame_).adjusted(kPen / 2.0, kPen / 2.0, -kPen / 2.0, -kPen / 2.0));
  }
  void mousePressEvent(QMouseEvent* event) override {
    start_ = event->position().toPoint();
    selecting_ = true;
    // A press starts a new 1 × 1 frame at the pointer, replacing the previous frame.
    SetFrame(QRect(start_, QSize(1, 1)));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!selecting_) return;
    const QPoint at = event->position().toPoint();
    QRect frame = frame_;
    // The frame grows only right and down, and only while the pointer stays inside the widget.
    // Pressing at (10, 10) and moving to (60, 30) gives a 50 × 20 frame; moving left of or above
    // the start, or past the edge, leaves that side as it was.
    if (at.x() < width() && at.x() > start_.x()) frame.setWidth(at.x() - start_.x());
    if (at.y() < height() && at.y() > start_.y()) frame.setHeight(at.y() - start_.y());
    SetFrame(frame);
  }
  void mouseReleaseEvent(QMouseEvent*) override { selecting_ = false; }

 private:
  QImage picture_;
  QRect frame_;
  QPoint start_;
  bool selecting_ = false;
};

namespace {

// A vertical slider with its minimum at the top, ticks at both ends and the middle, and "Max", "0", "Min"
// beside it.
QSlider* MakeSlider(QGroupBox* group, int range, int page, QLabel*& maxLabel, QLabel*& minLabel) {
  auto* slider = new QSlider(Qt::Vertical, group);
  slider->setRange(-range, range);
  slider->setPageStep(page);
  // The slider holds the negated brightness, so its top end, value -range, is brightness +range,
  // which matches the Max label placed there.
  slider->setInvertedAppearance(true);
  // Keys and the mouse wheel then move the handle in the direction in which it is drawn.
  slider->setInvertedControls(true);
  slider->setTickPosition(QSlider::TicksBothSides);
  // An interval equal to the range places ticks only at -range, 0 and +range.
  slider->setTickInterval(range);
  maxLabel = new QLabel(group);
  minLabel = new QLabel(group);
  auto* zero = new QLabel("0", group);
  auto* labels = new QVBoxLayout;
  labels->addWidget(maxLabel, 0, Qt::AlignTop);
  labels->addStretch();
  labels->addWidget(zero);
  labels->addStretch();
  labels->addWidget(minLabel, 0, Qt::AlignBottom);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(slider);
  layout->addLayout(labels);
  return slider;
}

}  // namespace

TBrightForm::TBrightForm(const T2Dview& profile, const TPalette& palette, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      profile_(profile),
      colors_(ColorTable(palette)) {
  setProperty(kHelpContextProperty, help::kBrightness);
  setObjectName("BrightForm");
  brightGroup_ = new QGroupBox(this);
  brightSlider_ = MakeSlider(brightGroup_, kBrightnessSliderMax, 8, maxLabels_[0], minLabels_[0]);
  brightSlider_->setObjectName("BrightTrackBar");
  contrGroup_ = new QGroupBox(this);
  contrSlider_ = MakeSlider(contrGroup_, kContrastSliderMax, 14, maxLabels_[1], minLabels_[1]);
  contrSlider_->setObjectName("ContrTrackBar");

  previewCaption_ = new QLabel(this);
  preview_ = new TPreviewBox(this);
  normalizationGroup_ = new QGroupBox(this);
  entire_ = new QPushButton(normalizationGroup_);
  area_ = new QPushButton(normalizationGroup_);
  null_ = new QPushButton(normalizationGroup_);
  reset_ = new QPushButton(normalizationGroup_);
  auto* buttons = new QGridLayout(normalizationGroup_);
  buttons->addWidget(entire_, 0, 0);
  buttons->addWidget(area_, 0, 1);
  buttons->addWidget(null_, 1, 0);
  buttons->addWidget(reset_, 1, 1);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  ok_ = box->button(QDialogButtonBox::Ok);
  cancel_ = box->button(QDialogButtonBox::Cancel);

  auto* right = new QVBoxLayout;
  right->addWidget(previewCaption_);
  right->addWidget(preview_);
  right->addWidget(normalizationGroup_);
  right->addStretch();
  right->addWidget(box);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(brightGroup_);
  layout->addWidget(contrGroup_);
  layout->addLayout(right);
  RetranslateUi();
  resize(381, 428);

  // The sliders first, then the working values, so the profile's exact values stand until a slider moves.
  brightSlider_->setValue(-profile.Brightness());
  contrSlider_->setValue(PositionOfContrast(profile.Contrast()));
  brightness_ = initialBrightness_ = profile.Brightness();
  contrast_ = initialContrast_ = profile.Contrast();
  // RenderPreview must run before SetFrame, because the frame is sized to picture_. With no
  // samples the picture stays null and the frame is 0 × 0.
  RenderPreview();
  SetFrame(QRect(0, 0, picture_.width(), picture_.height()));

  connect(brightSlider_, &QSlider::valueChanged, this, &TBrightForm::BrightnessMoved);
  connect(contrSlider_, &QSlider::valueChanged, this, &TBrightForm::ContrastMoved);
  connect(entire_, &QPushButton::clicked, this, &TBrightForm::EntireClick);
  connect(area_, &QPushButton::clicked, this, &TBrightForm::AreaClick);
  // Null sets brightness 0 and contrast 100, the same values the working fields start with.
  connect(null_, &QPushButton::clicked, this, [this] { SetWorkingValues(0, 100); });
  connect(reset_, &QPushButton::clicked, this,
          [this] { SetWorkingValues(initialBrightness_, initialContrast_); });
  connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TBrightForm::RetranslateUi() {
  setWindowTitle(tr("Adjustment"));
  brightGroup_->setTitle(tr("Brightness"));
  contrGroup_->setTitle(tr("Contrast"));
  for (int i = 0; i < 2; ++i) {
    maxLabels_[i]->setText(tr("Max"));
    minLabels_[i]->setText(tr("Min"));
  }
  previewCaption_->setText(tr("Preview"));
  normalizationGroup_->setTitle(tr("Normalization"));
  entire_->setText(tr("Entire"));
  area_->setText(tr("Area"));
  null_->setText(tr("Null"));
  reset_->setText(tr("Reset"));
  ok_->setText(tr("OK"));
  cancel_->setText(tr("Cancel"));
}

void TBrightForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

QRect TBrightForm::Frame() const { return preview_->Frame(); }

void TBrightForm::SetFrame(const QRect& frame) { preview_->SetFrame(frame); }

void TBrightForm::RenderPreview() {
  previewReady_ = false;
  const int longTrace = profile_.Settings().LongTrace();
  // With no samples, previewReady_ stays false. BrightnessMoved and SetWorkingValues check it
  // before rendering again.
  if (profile_.RawSize() < 1 || longTrace < 1) return;
  // The layout fixes the picture size and the trace and sample steps that AreaClick uses later.
  layout_ = PreviewLayoutFor(profile_.RawSize(), longTrace, kPreviewWidth, kPreviewHeight);
  const TIndexMapping mapping{brightness_, contrast_, profile_.Settings().Sum()};
  const TPreviewImage image = BuildAdjustmentPreview(profile_.RawData(), longTrace, layout_, mapping);
  QImage picture(layout_.width, layout_.height, QImage::Format_Indexed8);
  // Each byte of the preview is an index into the palette's colour table.
  picture.setColorTable(QList<QRgb>(colors_.begin(), colors_.end()));
  for (int y = 0; y < layout_.height; ++y)
    std::copy_n(image.pixels.data() + static_cast<std::size_t>(y) * layout_.width, layout_.width, picture.scanLine(y));
  picture_ = picture;
  preview_->SetPicture(picture_);
  previewReady_ = true;
}

void TBrightForm::BrightnessMoved(int position) {
  // Negated again, so slider value -20 gives brightness 20.
  brightness_ = -position;
  if (previewReady_ && !batch_) RenderPreview();
}

void TBrightForm::ContrastMoved(int position) {
  contrast_ = ContrastOfPosition(position);
  // Unlike BrightnessMoved, this does not check previewReady_; RenderPreview itself returns early
  // when there are no samples.
  if (!batch_) RenderPreview();
}

// The computed values stand unless a slider moves, which then takes the slider's (rounded, clamped) value.
void TBrightForm::SetWorkingValues(std::int32_t brightness, std::int32_t contrast) {
  batch_ = true;  // one preview at the end, not one per slider
  contrast_ = contrast;
  // When the position differs from the slider's current one, valueChanged reaches ContrastMoved,
  // which replaces contrast_ with the position's value. When it is the same, no signal fires and
  // the exact computed contrast stays.
  contrSlider_->setValue(PositionOfContrast(contrast));
  brightness_ = brightness;
  brightSlider_->setValue(-brightness);
  batch_ = false;
  // The single preview for both values.
  if (previewReady_) RenderPreview();
}

void TBrightForm::EntireClick() {
  std::optional<TRawRange> range;
  {
    TBusyCursor busy;
    // The busy cursor ends with this block, before Normalize can show its warning. Without a
    // range, nothing changes.
    range = EntireRange(profile_.RawData());
  }
  if (range) Normalize(*range);
}

void TBrightForm::AreaClick() {
  const QRect frame = Frame();
  // The frame is in preview pixels; the layout's steps turn it into profile units. With traceStep
  // 4, a frame at left 10 and width 50 covers traces 40 to 239.
  const int across = layout_.traceStep;
  const int down = layout_.sampleStep;
  TRawRange range;
  {
    TBusyCursor busy;
    range = AreaRange(profile_.RawData(), profile_.Settings().LongTrace(),
                      {frame.left() * across, frame.width() * across, frame.top() * down, frame.height() * down});
  }
  Normalize(range);
}

void TBrightForm::Normalize(const TRawRange& range) {
  // The qualified call reaches the free function of the same name, not this member.
  const std::optional<TBrightContrast> values = dorvane::Normalize(range, profile_.Settings().Sum());
  if (!values) {
    // The free function gives no values when the range is flat.
    TDialogs::Current().Tell(this, tr("All values in the chosen part are equal: there is no range to spread "
                                      "over the palette."),
                             TTellKind::Warning);
    return;
  }
  SetWorkingValues(values->brightness, values->contrast);
}

}  // namespace dorvane
