/*
 * Shows a profile as a scrollable greyscale picture. OpenProfile loads the file, and Render turns
 * the raw samples into an image with one column per trace and one row per sample. ShowScaled then
 * puts the image into the label, either stretched to the window or at zoomPercent_. ZoomStep and
 * FitWindow switch off the stretching and set the zoom. Closing goes through MayClose, which
 * records the file in the host's history and, for changed data, asks whether to save.
 */
#include "shell/basic_profile_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <algorithm>
#include <cstdlib>

#include "ui/dialog_facade.h"

namespace dorvane {
namespace {

constexpr int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 300, 400};

// The amplitude that maps to black and white: the 98th percentile of the magnitudes, so that the strong
// direct wave does not grey out the rest of the picture.
int ContrastPeak(const std::vector<std::int16_t>& raw) {
  std::vector<int> magnitudes;
  magnitudes.reserve(raw.size());
  for (auto value : raw) magnitudes.push_back(std::abs(static_cast<int>(value)));
  if (magnitudes.empty()) return 1;
  // Example: 1000 magnitudes give index 980, so the 19 larger ones exceed the peak and clip to
  // black or white.
  auto at = magnitudes.begin() + static_cast<std::ptrdiff_t>(magnitudes.size() * 98 / 100);
  std::nth_element(magnitudes.begin(), at, magnitudes.end());
  // At least 1, so Render never divides by zero on an all-zero profile.
  return std::max(1, *at);
}

QString FileNameOnly(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

}  // namespace

TBasicProfileWindow::TBasicProfileWindow(QWidget* parent, TProfileWindowHost& host)
    : QScrollArea(parent), host_(host), profile_(&TProfileEnvironment::Current()), picture_(new QLabel(this)) {
  setAttribute(Qt::WA_DeleteOnClose);
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture_->setScaledContents(true);
  setWidget(picture_);
  // While resizable, the picture stretches to the viewport; ZoomStep and FitWindow turn this off.
  setWidgetResizable(true);  // the whole profile in the window until the user zooms
  resize(640, 420);
}

void TBasicProfileWindow::OpenProfile(const QString& path) {
  profile_.LoadFromFile(path.toStdString());
  setWindowTitle(FileNameOnly(profile_.Settings().FileName()));
  Render();
}

bool TBasicProfileWindow::SaveProfile(const QString& path) {
  // Files of version 9 or higher are saved only after the user agrees; declining returns false and
  // writes nothing.
  if (profile_.Settings().Version() >= 9 &&
      TDialogs::Current().Ask(this, tr("The file has a later version. When you save a piece of data will be lost. Save?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
    return false;
  }
  profile_.SaveToFile(path.toStdString());
  setWindowTitle(FileNameOnly(profile_.Settings().FileName()));
  return true;
}

void TBasicProfileWindow::SaveToolList(const QString&) {}

void TBasicProfileWindow::UpdateAxes() { setWindowTitle(FileNameOnly(profile_.Settings().FileName())); }

void TBasicProfileWindow::ZoomStep(bool zoomIn) {
  setWidgetResizable(false);
  // Moves one entry along kZoomSteps and stays put at either end: from 100, zoom in gives 150 and
  // zoom out gives 75.
  const auto* at = std::find(std::begin(kZoomSteps), std::end(kZoomSteps), zoomPercent_);
  if (zoomIn && at + 1 < std::end(kZoomSteps)) zoomPercent_ = *(at + 1);
  if (!zoomIn && at != std::begin(kZoomSteps)) zoomPercent_ = *(at - 1);
  ShowScaled();
}

void TBasicProfileWindow::FitWindow(bool toHeight) {
  if (image_.isNull()) return;
  const int available = toHeight ? viewport()->height() : viewport()->width();
  const int size = toHeight ? image_.height() : image_.width();
  // Example: an 800-pixel-wide viewport and a 400-trace image give 200%; the result is never below
  // 1.
  zoomPercent_ = std::max(1, available * 100 / std::max(1, size));
  setWidgetResizable(false);
  ShowScaled();
}

void TBasicProfileWindow::Render() {
  const int samples = profile_.Settings().LongTrace();
  const int traces = profile_.NumTraces();
  // An empty profile clears the image so no earlier picture stays shown.
  if (samples <= 0 || traces <= 0) {
    image_ = QImage();
    ShowScaled();
    return;
  }
  const auto& raw = profile_.RawData();
  const int peak = ContrastPeak(raw);
  image_ = QImage(traces, samples, QImage::Format_Grayscale8);
  for (int s = 0; s < samples; ++s) {
    auto* line = image_.scanLine(s);
    for (int t = 0; t < traces; ++t) {
      // Raw data is stored trace by trace: sample s of trace t sits at t * samples + s.
      const int value = raw[static_cast<std::size_t>(t) * samples + s];
      // Maps -peak..peak onto 1..255 around grey 128: with peak 2000, a sample of 1000 gives 191,
      // and larger magnitudes clamp.
      line[t] = static_cast<uchar>(std::clamp(128 + value * 127 / peak, 0, 255));
    }
  }
  ShowScaled();
}

void TBasicProfileWindow::ShowScaled() {
  picture_->setPixmap(QPixmap::fromImage(image_));
  // Example: a 500 × 300 image at 150% shows at 750 × 450.
  if (!widgetResizable()) picture_->resize(image_.size() * zoomPercent_ / 100);
}

bool TBasicProfileWindow::MayClose() {
  const auto& settings = profile_.Settings();
  // Any profile with raw data enters the host's history, whether or not it is then saved.
  if (profile_.RawSize() > 0) host_.AddToHistory(QString::fromStdString(settings.FileName()));
  if (!profile_.DataChanged() && !settings.NeedForSave()) return true;
  const auto answer =
      TDialogs::Current().Ask(this, tr("Save the %1 file before closed?").arg(FileNameOnly(settings.FileName())),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
  if (answer == QMessageBox::Cancel) return false;
  if (answer == QMessageBox::No) return true;
  QString path = QString::fromStdString(settings.FileName());
  // When HasData is false a path is asked for; an empty answer keeps the window open.
  if (!profile_.HasData()) {
    path = host_.ChooseSaveFile(path);
    if (path.isEmpty()) return false;
  }
  try {
    SaveProfile(path);
  } catch (const std::exception& error) {
    // A failed save is shown, and the window stays open.
    TDialogs::Current().Tell(this, QString::fromStdString(error.what()), TTellKind::Error);
    return false;
  }
  return true;
}

void TBasicProfileWindow::closeEvent(QCloseEvent* event) {
  if (MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace dorvane
