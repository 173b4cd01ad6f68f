/*
 * Builds the open dialog for profile and settings files. Execute fills a TFileChoice from the
 * public fields and hands it to TDialogs, whose prepare hook calls AttachPreview. AttachPreview
 * adds a TZarnPreviewPanel to the file dialog and feeds it the current or typed selection. The
 * panel reads each new file through MakeZarnPreview and shows its texts, radar model picture, and
 * either a thumbnail or a gain-curve drawing. The folder of the last chosen file is kept between
 * calls.
 */
#include "shell/open_zarn_dialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include "shell/pictures.h"
#include "shell/zarn_preview.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {
namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  return label;
}

// Turns row-major pixel values into an opaque image. The alpha byte is forced to 0xFF whatever the
// data holds. For example, pixel x=2, y=1 of a 10-wide thumbnail is pixels[12]. Pixels must hold
// at least width*height values.
QImage ThumbnailImage(const TThumbnail& thumbnail) {
  QImage image(thumbnail.width, thumbnail.height, QImage::Format_RGB32);
  for (int y = 0; y < thumbnail.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < thumbnail.width; ++x) line[x] = 0xFF000000u | thumbnail.pixels[y * thumbnail.width + x];
  }
  return image;
}

// Joins consecutive polyline points with red segments on a white canvas of fixed size. A polyline
// of fewer than two points leaves the canvas blank.
QImage GainCurveImage(const TGainCurveImage& curve) {
  QImage image(TGainCurveImage::kWidth, TGainCurveImage::kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QPen(Qt::red));
  for (std::size_t i = 1; i < curve.polyline.size(); ++i) {
    const auto& [x0, y0] = curve.polyline[i - 1];
    const auto& [x1, y1] = curve.polyline[i];
    painter.drawLine(x0, y0, x1, y1);
  }
  return image;
}

}  // namespace

TZarnPreviewPanel::TZarnPreviewPanel(QWidget* parent) : QFrame(parent) {
  setObjectName("PicturePanel");
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(2);
  // As wide as the thumbnail frame, whatever the file: the file list beside it keeps its width.
  setFixedWidth(TThumbnail::kFrameWidth + 12);
  setMinimumHeight(169);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* model = new QGroupBox(tr("Type of GPR"), this);
  auto* modelRow = new QHBoxLayout(model);
  typeGPRPicture = MakeLabel(model, "TypeGPRPicture");
  typeGPRPicture->setFixedSize(80, 50);
  typeGPRLabel = MakeLabel(model, "TypeGPRLabel");
  QFont big = typeGPRLabel->font();
  big.setPointSize(12);
  typeGPRLabel->setFont(big);
  modelRow->addWidget(typeGPRPicture);
  modelRow->addWidget(typeGPRLabel, 1);
  layout->addWidget(model);
  nameLabel = MakeLabel(this, "NameLabel");
  nameLabel->setWordWrap(true);
  layout->addWidget(nameLabel);
  previewImage = MakeLabel(this, "PreviewImage");
  previewImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addWidget(previewImage);
  startLabel = MakeLabel(this, "StartLabel");
  stopLabel = MakeLabel(this, "StopLabel");
  sumLabel = MakeLabel(this, "SumLabel");
  overStapLabel = MakeLabel(this, "OverStapLabel");
  spanLabel = MakeLabel(this, "SpanLabel");
  for (auto* label : {startLabel, stopLabel, sumLabel, overStapLabel, spanLabel}) layout->addWidget(label);
  layout->addStretch(1);
}

void TZarnPreviewPanel::ShowFile(const QString& path) {
  // A file whose content cannot be read still clears the panel and reads "Not Valid".
  if (!QFileInfo(path).isFile()) return;
  // The dialog reports one selection through several signals; the file is read once.
  if (path == shownPath_) return;
  // Recorded before reading, so a file that fails to read is not read again when the next signal
  // repeats its path.
  shownPath_ = path;
  previewImage->clear();
  const auto preview = MakeZarnPreview(path.toStdString(), TProfileEnvironment::Current());
  // An invalid preview clears the labels. A preview of kind None then stops with only the picture
  // cleared, while other kinds still show their comment text.
  if (!preview.valid) ClearLabels();
  if (preview.kind == TPreviewKind::None) return;
  nameLabel->setText(Translated(preview.comment));
  if (!preview.valid) return;
  startLabel->setText(Translated(preview.start));
  stopLabel->setText(Translated(preview.stop));
  sumLabel->setText(Translated(preview.sum));
  overStapLabel->setText(Translated(preview.overStep));
  spanLabel->setText(Translated(preview.span));
  if (preview.typeGPR) {
    typeGPRLabel->setText(Translated(preview.typeGPRName));
    typeGPRPicture->setPixmap(Picture(TypeGPRPictureName(*preview.typeGPR, true), typeGPRPicture->size()));
  }
  // Profiles show their thumbnail; every other valid kind shows the gain curve.
  const QImage image = preview.kind == TPreviewKind::Profile ? ThumbnailImage(preview.thumbnail)
                                                             : GainCurveImage(preview.gainCurve);
  previewImage->setPixmap(QPixmap::fromImage(image));
  // Fixing the label to the image's size stops the layout from stretching or squeezing the
  // picture.
  previewImage->setFixedSize(image.size());
}

// Nothing of the previous file stays beside a file that cannot be shown.
void TZarnPreviewPanel::ClearLabels() {
  for (auto* label : {typeGPRLabel, nameLabel, startLabel, stopLabel, sumLabel, overStapLabel, spanLabel}) label->clear();
  typeGPRPicture->clear();
}

TOpenZarnDialog::TOpenZarnDialog(QWidget* owner) : QObject(owner), owner_(owner) {}

QString TOpenZarnDialog::Execute() {
  TFileChoice choice;
  // The defaults are translated on each call, so the texts follow a language change between calls.
  choice.title = title.isEmpty() ? tr("Open Zarn File") : title;
  choice.filter = filter.isEmpty() ? tr("Radar Data Files (*.zarn);;Radar Settings Files (*.stt)") : filter;
  choice.defaultSuffix = defaultExt;
  // A set initialDir always wins over the remembered folder.
  choice.directory = initialDir.isEmpty() ? lastDir_ : initialDir;
  choice.prepare = [](QFileDialog& dialog) { AttachPreview(dialog); };
  choice.helpContext = help::kOpenProfile;
  fileName_ = TDialogs::Current().ChooseFile(owner_, choice);
  // Only a chosen file moves the remembered folder; cancelling keeps it.
  if (!fileName_.isEmpty()) lastDir_ = QFileInfo(fileName_).absolutePath();
  return fileName_;
}

void TOpenZarnDialog::AttachPreview(QFileDialog& dialog) {
  auto* panel = new TZarnPreviewPanel(&dialog);
  // Qt's own dialog lays out in a grid, so the panel gets a new column spanning every row. For
  // example, a grid of 4 rows and 3 columns gets it at column 3, rows 0 to 3.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
  } else {
    dialog.layout()->addWidget(panel);
  }
  QObject::connect(&dialog, &QFileDialog::currentChanged, panel, &TZarnPreviewPanel::ShowFile);
  // Typing a name selects the file in the views without making it current.
  for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
    // Views without a selection model are skipped.
    if (!view->selectionModel()) continue;
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, panel, [panel, &dialog] {
      const auto files = dialog.selectedFiles();
      if (!files.isEmpty()) panel->ShowFile(files.front());
    });
  }
  // Widened to make room for the fixed-width panel beside the file list.
  dialog.resize(860, 500);
  // Hides any tooltip still showing when the dialog closes.
  QObject::connect(&dialog, &QDialog::finished, panel, [] { QToolTip::hideText(); });
}

}  // namespace dorvane
