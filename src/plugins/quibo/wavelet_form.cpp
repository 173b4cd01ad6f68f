/*
 * Runs the Wavelet Filter's dialog: a fixed-size picture label above the parameter layout, with a
 * time-scale spin box below it. Every load or edit posts at most one queued rebuild. The rebuild
 * asks the tool to build the wavelet at the box's value, which also stores the coefficients in the
 * tool, and draws the envelope, the cut rows and the coefficient curve over a copy of the
 * background. It then either takes the value through TakeExecuting or only notifies the tool.
 * ShowPickedSegment repaints the background with the picked segment, so later rebuilds draw over
 * it.
 */
#include "plugins/quibo/wavelet_form.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QSpinBox>

#include "plugins/quibo/wavelet_tool.h"

namespace dorvane::quibo {

namespace {

const QColor kEnvelopeColour(0x80, 0x80, 0x80);

QPolygon Polyline(const std::vector<TPixel>& pixels) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(pixels.size()));
  for (const TPixel& p : pixels) polygon << QPoint(p.x, p.y);
  return polygon;
}

}  // namespace

TDlgForm::TDlgForm(TWavelet& tool, QWidget* parent) : TParameterForm(tool, parent) {
  // The background takes the tool's picture size, and the label is fixed to that size, so the
  // drawn pixels map one to one onto the label.
  background_ = QImage(tool.PictureWidth(), tool.PictureHeight(), QImage::Format_RGB32);
  background_.fill(palette().color(QPalette::Window));
  picture_ = background_;
  image_ = new QLabel(this);
  image_->setFixedSize(background_.size());
  image_->setPixmap(QPixmap::fromImage(picture_));
  timeScaleLabel_ = new QLabel(this);
  timeScaleBox_ = new QSpinBox(this);
  timeScaleBox_->setRange(kMinTimeScale, kMaxTimeScale);
  auto* row = new QHBoxLayout();
  row->addWidget(timeScaleLabel_);
  row->addWidget(timeScaleBox_);
  ParameterLayout()->insertWidget(0, image_, 0, Qt::AlignHCenter);
  ParameterLayout()->addLayout(row);

  connect(timeScaleBox_, &QSpinBox::textChanged, this, [this](const QString& text) {
    // An empty text is skipped, so only a value actually in the box posts a rebuild.
    if (!text.isEmpty()) TimeScaleEdited();
  });
  // The tool keeps this pointer to reach ShowPickedSegment; the destructor sets it back to null.
  Tool().AttachDialog(this);
}

TDlgForm::~TDlgForm() { Tool().AttachDialog(nullptr); }

void TDlgForm::RetranslateUi() {
  TToolDialog::RetranslateUi();
  setWindowTitle(tr("DlgForm"));
  timeScaleLabel_->setText(tr("TimeScale"));
}

void TDlgForm::LoadParameters() {
  timeScaleBox_->setValue(Tool().Parameters().timeScale);
  // Showing the value counts as a change, also when the box held it already.
  PostRebuild();
}

void TDlgForm::TimeScaleEdited() {
  // Edits made while the form is not Ready leave the flag clear, so their rebuild only notifies
  // the tool.
  if (Ready()) userChangedTimeScale_ = true;
  PostRebuild();
}

void TDlgForm::PostRebuild() {
  // Coalesces bursts of changes: while a rebuild is posted, further calls do nothing, and the
  // queued lambda runs once control returns to the event loop.
  if (rebuildPosted_) return;
  rebuildPosted_ = true;
  QMetaObject::invokeMethod(
      this, [this] {
        if (rebuildPosted_) RebuildWavelet();
      },
      Qt::QueuedConnection);
}

void TDlgForm::RebuildWavelet() {
  // Cleared before building, so a queued call still pending after a direct rebuild from done or
  // ShowPickedSegment finds the flag false and skips.
  rebuildPosted_ = false;
  const TBuiltWavelet built = Tool().BuildWavelet(timeScaleBox_->value());
  const int width = background_.width();
  // Each rebuild starts from the unmarked background, so earlier curves never accumulate.
  picture_ = background_;
  QPainter painter(&picture_);
  painter.setPen(QPen(kEnvelopeColour, 1, Qt::DotLine));
  painter.drawPolyline(Polyline(built.envelopeRight));
  painter.drawPolyline(Polyline(built.envelopeLeft));
  // Full-width lines mark the first and last kept rows.
  painter.drawLine(0, built.firstRow, width, built.firstRow);
  painter.drawLine(0, built.lastRow, width, built.lastRow);
  painter.setPen(QPen(Qt::blue, 1));
  painter.drawPolyline(Polyline(built.coefficientLine));
  painter.end();
  image_->setPixmap(QPixmap::fromImage(picture_));
  // The flag is read and cleared before the early return, so a build that does not run the chain
  // still drops it.
  const bool userChange = userChangedTimeScale_;
  userChangedTimeScale_ = false;
  if (!Ready() || !ExecutingBox()->isChecked()) return;
  // A user's change offers Restore; the build after showing or restoring only re-runs the chain.
  if (userChange) TakeExecuting();
  else Tool().Notify();
}

void TDlgForm::ShowPickedSegment() {
  background_.fill(palette().color(QPalette::Window));
  const auto& segment = Tool().PickedSegment();
  // This is the centre column; for the default width of 100 it is 50.
  const int centre = RoundToPixel(background_.width() / 2.0L);
  QPolygon line;
  line << QPoint(centre, 0);
  for (std::size_t g = 0; g < segment.size(); ++g)
    line << QPoint(RoundToPixel(segment[g] * Tool().PickScale() / 100.0L + centre), static_cast<int>(g));
  QPainter painter(&background_);
  painter.setPen(QPen(Qt::red, 1));
  painter.drawPolyline(line);
  painter.end();
  RebuildWavelet();
}

void TDlgForm::done(int result) {
  // Building here clears rebuildPosted_, so the queued call that arrives later does nothing.
  if (rebuildPosted_) RebuildWavelet();
  TToolDialog::done(result);
}

// The time scale is taken from the box before the chain re-runs.
void TDlgForm::TakeExecuting() {
  if (!Ready()) return;
  Tool().SetTimeScale(timeScaleBox_->value());
  ExecutingClicked();
}

void TDlgForm::EscapePressed() {
  // Escape acts as the second button and closes the dialog with result 2.
  SecondButtonClicked();
  done(2);
}

}  // namespace dorvane::quibo
