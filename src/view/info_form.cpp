/*
 * Builds the Info tool window: caption and value rows for brightness, contrast and zoom, an
 * editable zoom box, and a group of position read-outs with their units. The shown window is held
 * in a QPointer, so once that window is destroyed the form acts as if none were set. ShowViewState
 * reads the window's zoom, contrast and brightness into the labels and mirrors the zoom into the
 * box. A list choice goes to ChooseZoomItem, while Enter in the box, Enter in the window or a
 * click on the window applies the typed text through ApplyTypedZoom. Both zoom paths end in
 * ApplyZoomPercent, which sets the scale and shows the state again.
 */
#include "view/info_form.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "base/ini_file.h"
#include "profile/profile_container.h"
#include "ui/dialog_facade.h"
#include "ui/help_context.h"
#include "view/render/view_geometry.h"
#include "view/view2d_form.h"

namespace dorvane {
namespace {

// Initial client size in pixels, applied at the end of the constructor once the layout is built.
constexpr int kClientWidth = 119;
constexpr int kClientHeight = 162;
// The two fit entries are the first two items of the zoom box; every percentage item follows them,
// from index 2 on.
constexpr int kFitHeightItem = 0;
constexpr int kFitWidthItem = 1;
// ChooseZoomItem reads an item back with toInt, so each entry must be a plain whole number.
const char* const kPercentItems[] = {"400", "300", "200", "100", "75", "50", "25", "12"};

// Right-aligned so the read-out numbers end flush against their unit labels in the next column.
QLabel* ValueLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return label;
}

}  // namespace

TInfoForm::TInfoForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setProperty(kHelpContextProperty, help::kInfoWindow);
  setObjectName("InfoForm");
  // Closing this tool window does not count toward quitting the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  // A small tool window: the texts of the chart's axes.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  brightnessCaption_ = new QLabel(this);
  contrastCaption_ = new QLabel(this);
  zoomCaption_ = new QLabel(this);
  brightness_ = new QLabel(this);
  contrast_ = new QLabel(this);
  zoom_ = new QLabel(this);
  // Grid rows 0 to 2 hold caption and value; the zoom box takes row 3 and the position group row
  // 4, both across two columns.
  const QLabel* rows[][2] = {{brightnessCaption_, brightness_}, {contrastCaption_, contrast_}, {zoomCaption_, zoom_}};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(const_cast<QLabel*>(rows[row][0]), row, 0);
    grid->addWidget(const_cast<QLabel*>(rows[row][1]), row, 1);
  }
  zoomBox_ = new QComboBox(this);
  zoomBox_->setEditable(true);
  zoomBox_->setInsertPolicy(QComboBox::NoInsert);
  // Two placeholders at kFitHeightItem and kFitWidthItem; RetranslateUi gives them their texts, so
  // they follow language changes.
  zoomBox_->addItems({QString(), QString()});
  for (const char* item : kPercentItems) zoomBox_->addItem(QString::fromLatin1(item));
  zoomBox_->setCurrentText("100");
  // Enter typed into the box's edit is caught by eventFilter and applied as a typed zoom.
  zoomBox_->lineEdit()->installEventFilter(this);
  // activated fires only on a user's choice, so ShowViewState setting the box text does not lead
  // back here.
  connect(zoomBox_, &QComboBox::activated, this, &TInfoForm::ChooseZoomItem);
  grid->addWidget(zoomBox_, 3, 0, 1, 2);

  position_ = new QGroupBox(this);
  auto* positions = new QGridLayout(position_);
  positions->setContentsMargins(4, 2, 4, 2);
  positions->setSpacing(1);
  xMetres_ = ValueLabel({}, position_);
  xTraces_ = ValueLabel({}, position_);
  yMetres_ = ValueLabel({}, position_);
  yNanoseconds_ = ValueLabel({}, position_);
  xMetresUnit_ = new QLabel(position_);
  xTracesUnit_ = new QLabel(position_);
  yMetresUnit_ = new QLabel(position_);
  yNanosecondsUnit_ = new QLabel(position_);
  int row = 0;
  // Each read-out sits on its own row with its unit beside it; column 0 takes the spare width.
  for (auto [value, unit] : {std::pair{xMetres_, xMetresUnit_}, std::pair{xTraces_, xTracesUnit_},
                             std::pair{yMetres_, yMetresUnit_}, std::pair{yNanoseconds_, yNanosecondsUnit_}}) {
    positions->addWidget(value, row, 0);
    positions->addWidget(unit, row++, 1);
  }
  positions->setColumnStretch(0, 1);
  grid->addWidget(position_, 4, 0, 1, 2);
  RetranslateUi();
  // With no view set yet this shows the defaults: zoom 100 %, contrast 100, brightness 0.
  ShowViewState();
  resize(kClientWidth, kClientHeight);
}

void TInfoForm::RetranslateUi() {
  setWindowTitle(tr("Info"));
  brightnessCaption_->setText(tr("Brightness"));
  contrastCaption_->setText(tr("Contrast"));
  zoomCaption_->setText(tr("Zoom"));
  zoomBox_->setItemText(kFitHeightItem, tr("Fit Height"));
  zoomBox_->setItemText(kFitWidthItem, tr("Fit Width"));
  position_->setTitle(tr("X/Y"));
  xMetresUnit_->setText(tr(", m"));
  xTracesUnit_->setText(tr(", trace"));
  yMetresUnit_->setText(tr(", m"));
  yNanosecondsUnit_->setText(tr(", ns"));
}

void TInfoForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QWidget::changeEvent(event);
}

// The zoom box's edit loses the focus as the window goes and reports its item: no longer ours to apply.
TInfoForm::~TInfoForm() { disconnect(zoomBox_, nullptr, this, nullptr); }

void TInfoForm::SetView(TView2DForm* view) {
  view_ = view;
  ShowViewState();
}

void TInfoForm::ShowViewState() {
  if (!view_) {
    zoom_->setText(tr("= %1 %").arg(100));
    contrast_->setText(tr("= %1").arg(100));
    brightness_->setText(tr("= %1").arg(0));
    return;
  }
  // One percent feeds both the label and the box text, so the two agree after this call.
  const int percent = ZoomPercent(view_->ZoomScale());
  zoom_->setText(tr("= %1 %").arg(percent));
  contrast_->setText(tr("= %1").arg(ContrastSliderValue(view_->Profile().Contrast())));
  brightness_->setText(tr("= %1").arg(view_->Profile().Brightness()));
  zoomBox_->setCurrentText(QString::number(percent));
}

void TInfoForm::ShowReadOut(const TPointerReadOut& readOut) {
  xMetres_->setText(QString::fromStdString(readOut.xMetres));
  xTraces_->setText(QString::fromStdString(readOut.xTraces));
  yMetres_->setText(QString::fromStdString(readOut.yMetres));
  yNanoseconds_->setText(QString::fromStdString(readOut.yNanoseconds));
}

// Index 0 fits the height and index 1 the width; any other index is a percentage item, e.g. index
// 5 holds "100" and applies 100 %. A negative index means no item and is ignored.
void TInfoForm::ChooseZoomItem(int index) {
  if (!view_ || index < 0) return;
  if (index == kFitHeightItem || index == kFitWidthItem) {
    view_->FitWindow(index == kFitHeightItem);
    return;
  }
  ApplyZoomPercent(zoomBox_->itemText(index).toInt());
}

void TInfoForm::ApplyTypedZoom() {
  if (!view_) return;
  bool number = false;
  // Surrounding blanks are dropped, so " 150 " applies 150 %; "abc" fails the number check and "0"
  // or "-5" fails the range check, each with a message and no change.
  const QString text = zoomBox_->currentText().trimmed();
  const int percent = text.toInt(&number);
  if (!number) {
    TDialogs::Current().Tell(this, tr("'%1' is not a valid integer value").arg(text), TTellKind::Error);
    return;
  }
  // A zoom of 0 or less has no scale.
  if (percent < 1) {
    TDialogs::Current().Tell(this, tr("The zoom must be a positive percentage"), TTellKind::Error);
    return;
  }
  ApplyZoomPercent(percent);
}

void TInfoForm::ApplyZoomPercent(int percent) {
  if (!view_) return;
  // The state is read back from the view after setting, so labels and box show the scale the view
  // now holds.
  view_->SetZoomScale(ZoomScaleOfPercent(percent));
  ShowViewState();
}

bool TInfoForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == zoomBox_->lineEdit() && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Returning true consumes the key, so the editable box does not handle the Enter as well.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ApplyTypedZoom();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void TInfoForm::keyPressEvent(QKeyEvent* event) {
  // Enter with the focus elsewhere in the window applies the text in the zoom box too.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    ApplyTypedZoom();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TInfoForm::mousePressEvent(QMouseEvent* event) {
  // A click on the window itself, outside child controls that take their own clicks, applies the
  // typed zoom before the normal handling.
  ApplyTypedZoom();
  QWidget::mousePressEvent(event);
}

void TInfoForm::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit closed();
}

TWindowPlacement TInfoForm::LoadPlacement(const TIniFile& ini, const TWindowPlacement& mainWindow) {
  // Only the position is restored; the size stays as the constructor set it. The placement is
  // returned so the caller can use its Visible flag.
  const TWindowPlacement placement =
      ReadWindowPlacement(ini, kInfoWindowSection.name, InfoWindowDefaults(mainWindow), kInfoWindowSection.keys);
  move(placement.left, placement.top);
  return placement;
}

void TInfoForm::SavePlacement(TIniFile& ini, bool visible) const {
  // Only left, top and the caller's visibility are filled in here.
  TWindowPlacement placement;
  placement.left = x();
  placement.top = y();
  placement.visible = visible;
  WriteWindowPlacement(ini, kInfoWindowSection.name, placement, kInfoWindowSection.keys);
}

// These return the label texts as shown, including their "= " prefix.
QString TInfoForm::BrightnessText() const { return brightness_->text(); }
QString TInfoForm::ContrastText() const { return contrast_->text(); }
QString TInfoForm::ZoomText() const { return zoom_->text(); }

QStringList TInfoForm::PositionTexts() const {
  return {xMetres_->text(), xTraces_->text(), yMetres_->text(), yNanoseconds_->text()};
}

}  // namespace dorvane
