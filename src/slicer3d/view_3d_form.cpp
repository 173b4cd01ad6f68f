/*
 * Implements one 3D project window. On the left is a foldable panel with the distance between
 * profiles, a tree of the project's files and a property table; on the right is the slice view
 * with a palette box, zoom buttons and a vertical depth slider. The root node's children always
 * follow the project's profile order, so a child's index is the profile index used by removal,
 * moves and the property rows. Adding, removing or moving profiles ends in AfterChange, which
 * rebuilds the volume, the slider range, the summary and the slice. While busy_ is set, adding,
 * removing, moving and closing are refused.
 */
#include "slicer3d/view_3d_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragMoveEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "base/number_format.h"
#include "base/rounding.h"
#include "profile/profile_environment.h"
#include "slicer3d/depth_slice.h"
#include "slicer3d/property_rows.h"
#include "slicer3d/slice_view.h"
#include "ui/busy_cursor.h"
#include "ui/digit_edit.h"
#include "ui/help_context.h"
#include "ui/translated_text.h"

namespace dorvane {
namespace {

constexpr int kPanelWidth = 300;
constexpr int kPanelStep = 10;
// Only profile nodes carry this role set to true; the root node does not.
constexpr int kProfileRole = Qt::UserRole + 1;  // marks a profile node

char DecimalSeparator() { return QLocale().decimalPoint().at(0).toLatin1(); }

// A zero-sized or failed allocation gives a null image, which is returned as an empty QImage.
// Pixels are copied with the row stride counted in 32-bit pixels.
QImage ToQImage(const TDisplayImage& display) {
  QImage image(display.width, display.height, QImage::Format_RGB32);
  if (image.isNull()) return {};
  CopyDisplayRect(display, 0, 0, display.width, display.height, reinterpret_cast<std::uint32_t*>(image.bits()),
                  static_cast<int>(image.bytesPerLine() / 4));
  return image;
}

bool IsProfileNode(const QTreeWidgetItem* item) { return item && item->data(0, kProfileRole).toBool(); }

}  // namespace

QIcon ProjectNodeIcon(int image) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Project icons are a striped rectangle and file icons a small rounded bar. Both mismatch kinds
  // turn red with a white stroke; otherwise projects are blue and files green.
  const bool project = image == kNodeProject || image == kNodeProjectMismatch;
  const bool bad = image == kNodeProjectMismatch || image == kNodeMismatch;
  painter.setPen(QPen(QColor(40, 40, 40), 1));
  painter.setBrush(bad ? QColor(220, 50, 40) : (project ? QColor(70, 110, 200) : QColor(90, 170, 90)));
  if (project) {
    painter.drawRect(QRectF(1.5, 3.5, 13, 10));
    painter.drawLine(QPointF(1.5, 7), QPointF(14.5, 7));
    painter.drawLine(QPointF(1.5, 10.5), QPointF(14.5, 10.5));
  } else {
    painter.drawRoundedRect(QRectF(2.5, 5.5, 11, 5), 2, 2);
  }
  if (bad) {
    painter.setPen(QPen(Qt::white, 1.5));
    painter.drawLine(QPointF(8, 4), QPointF(8, 9));
  }
  return QIcon(pixmap);
}

TFilesTree::TFilesTree(QWidget* parent) : QTreeWidget(parent) {
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  // Dragging is enabled, but the drop itself is handled in dropEvent.
  setDragDropMode(QAbstractItemView::InternalMove);
}

QTreeWidgetItem* TFilesTree::DropTarget(const QPoint& pos) const {
  QTreeWidgetItem* item = itemAt(pos);
  if (!item) return nullptr;
  // A point below the middle of a row targets the next row. Only profile nodes are accepted, so
  // the root and the space after the last profile refuse the drop.
  if (pos.y() > visualItemRect(item).center().y()) item = itemBelow(item);
  return IsProfileNode(item) ? item : nullptr;
}

void TFilesTree::dragMoveEvent(QDragMoveEvent* event) {
  if (DropTarget(event->position().toPoint())) event->acceptProposedAction();
  else event->ignore();
}

void TFilesTree::dropEvent(QDropEvent* event) {
  QTreeWidgetItem* target = DropTarget(event->position().toPoint());
  QTreeWidgetItem* dragged = currentItem();
  event->ignore();  // the form moves the node and the profile together
  if (!target || !IsProfileNode(dragged) || target == dragged) return;
  QTreeWidgetItem* root = dragged->parent();
  // Both indices are among the root's children; the target is the profile the dragged one should
  // land in front of.
  emit MoveRequested(root->indexOfChild(dragged), root->indexOfChild(target));
}

TView3DForm::TView3DForm(const TListOfTools& registry, std::function<QStringList()> chooseFiles, QWidget* parent)
    : QWidget(parent), messages_(std::make_unique<TFacadeMessages>(this)),
      project_(std::make_unique<T3Dview>(registry, messages_.get())), chooseFiles_(std::move(chooseFiles)),
      slicePalette_(project_->ProjectPalette()) {
  setProperty(kHelpContextProperty, help::kProjectWindow);
  setWindowTitle(tr("3D View"));
  resize(838, 611);
  // The project calls this during long work so the window keeps repainting.
  project_->processEvents = [] { QCoreApplication::processEvents(); };
  BuildLayout();
  BuildPopupMenu();
  FillPalettes();
  // YShift is held in millimetres and edited in metres with three decimals.
  GetYShiftDigitEdit->setText(QString::fromStdString(FormatFixed(project_->YShift() / 1000.0L, 3, DecimalSeparator())));
  RootNode = new QTreeWidgetItem(FilesTreeView, QStringList{tr("3D Project")});
  RootNode->setIcon(0, ProjectNodeIcon(kNodeProject));
  // Starts with an empty slice, that is the button-face background.
  Image321->SetSlice({}, {});
}

TView3DForm::~TView3DForm() = default;

void TView3DForm::BuildLayout() {
  PropertyPanel = new QWidget(this);
  PropertyPanel->setFixedWidth(kPanelWidth);
  auto* panelLayout = new QVBoxLayout(PropertyPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  auto* distance = new QGroupBox(tr("Distance betvin echogrames"), PropertyPanel);
  distance->setFixedHeight(52);
  auto* distanceLayout = new QHBoxLayout(distance);
  GetYShiftDigitEdit = new TDigitEdit(distance);
  GetYShiftDigitEdit->SetMinVal(-100000);
  GetYShiftDigitEdit->SetMaxVal(100000);
  GetYShiftDigitEdit->SetAvailableDecimal(true);
  GetYShiftDigitEdit->SetAvailableSign(true);
  distanceLayout->addWidget(GetYShiftDigitEdit);
  distanceLayout->addWidget(new QLabel(tr(", m"), distance));
  panelLayout->addWidget(distance);

  FilesTreeView = new TFilesTree(PropertyPanel);
  FilesTreeView->setHeaderHidden(true);
  FilesTreeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FilesTreeView->setSelectionBehavior(QAbstractItemView::SelectRows);
  FilesTreeView->setContextMenuPolicy(Qt::CustomContextMenu);
  panelLayout->addWidget(FilesTreeView, 1);

  ValueListEditor = new QTableWidget(0, 2, PropertyPanel);
  ValueListEditor->setHorizontalHeaderLabels({tr("Parameters"), tr("Values")});
  // The keys are whole in either language; the values take the rest.
  ValueListEditor->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  ValueListEditor->horizontalHeader()->setStretchLastSection(true);
  ValueListEditor->setSelectionBehavior(QAbstractItemView::SelectRows);
  ValueListEditor->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ValueListEditor->verticalHeader()->hide();
  ValueListEditor->setFixedHeight(235);
  panelLayout->addWidget(ValueListEditor);

  PanelButton = new QPushButton("<", this);
  PanelButton->setFixedWidth(12);
  PanelButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  QFont bold = PanelButton->font();
  bold.setBold(true);
  PanelButton->setFont(bold);

  auto* viewSide = new QWidget(this);
  auto* viewLayout = new QVBoxLayout(viewSide);
  viewLayout->setContentsMargins(0, 0, 0, 0);
  auto* strip = new QHBoxLayout;
  strip->addWidget(new QLabel(tr("Palette:"), viewSide));
  PaletteBox = new QComboBox(viewSide);
  strip->addWidget(PaletteBox);
  strip->addStretch(1);
  Image321 = new TSliceView(viewSide);
  for (const auto& [text, slot] : std::initializer_list<std::pair<const char*, void (TSliceView::*)()>>{
           {QT_TRANSLATE_NOOP("dorvane::TView3DForm", "Zoom out"), &TSliceView::ZoomOut},
           {QT_TRANSLATE_NOOP("dorvane::TView3DForm", "Fit"), &TSliceView::ZoomToFit},
           {QT_TRANSLATE_NOOP("dorvane::TView3DForm", "Zoom in"), &TSliceView::ZoomIn}}) {
    auto* button = new QToolButton(viewSide);
    button->setText(tr(text));
    connect(button, &QToolButton::clicked, Image321, slot);
    strip->addWidget(button);
  }
  viewLayout->addLayout(strip);
  auto* imageRow = new QHBoxLayout;
  imageRow->addWidget(Image321, 1);
  TrackBar = new QSlider(Qt::Vertical, viewSide);
  TrackBar->setFixedWidth(30);
  TrackBar->setPageStep(10);
  TrackBar->setTickPosition(QSlider::NoTicks);
  // Inverted appearance and controls put depth 0 at the top and make the keys move the same way as
  // the handle.
  TrackBar->setInvertedAppearance(true);  // the top is depth 0
  TrackBar->setInvertedControls(true);
  // The slider stays disabled until AfterChange finds profiles; SetSlicePalette, YShiftEdited and
  // MoveProfile use this state as "a slice can be drawn".
  TrackBar->setEnabled(false);
  imageRow->addWidget(TrackBar);
  viewLayout->addLayout(imageRow, 1);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(PropertyPanel);
  layout->addWidget(PanelButton);
  layout->addWidget(viewSide, 1);

  connect(PanelButton, &QPushButton::clicked, this, &TView3DForm::TogglePropertyPanel);
  connect(TrackBar, &QSlider::valueChanged, this, &TView3DForm::ShowSlice);
  connect(GetYShiftDigitEdit, &QLineEdit::textEdited, this, &TView3DForm::YShiftEdited);
  // The value is also applied on TDigitEdit::Left. YShiftEdited returns early when the value has
  // not changed, so the two signals do not redraw twice.
  connect(GetYShiftDigitEdit, &TDigitEdit::Left, this, &TView3DForm::YShiftEdited);
  connect(FilesTreeView, &QTreeWidget::itemSelectionChanged, this, &TView3DForm::ShowProperties);
  connect(FilesTreeView, &TFilesTree::MoveRequested, this, &TView3DForm::MoveProfile);
  // An empty path stands for the project's own palette. If a file cannot be loaded the error is
  // shown and the previous slice palette stays.
  connect(PaletteBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    const QString path = PaletteBox->itemData(index).toString();
    try {
      SetSlicePalette(path.isEmpty() ? project_->ProjectPalette() : LoadPalette(path.toStdString()));
    } catch (const std::exception& error) {
      TDialogs::Current().Tell(this, ErrorText(error), TTellKind::Error);
    }
  });
}

void TView3DForm::BuildPopupMenu() {
  popupMenu_ = new QMenu(this);
  ShowPropertyAction = popupMenu_->addAction(tr("Show Property"), this, [this] {
    // Root selection gives -1, so nothing is emitted for it.
    if (SelectedProfile() >= 0) emit ShowPropertyRequested(SelectedProfile());
  });
  RemoveAction = popupMenu_->addAction(tr("Remove file from project"), this, &TView3DForm::RemoveSelectedProfile);
  // Remove is re-enabled each time the menu opens, only while a profile node is current.
  connect(popupMenu_, &QMenu::aboutToShow, this, [this] { RemoveAction->setEnabled(SelectedProfile() >= 0); });
  connect(FilesTreeView, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // A right-click first makes the clicked item current, so the menu acts on that item; on empty
    // space the current item stays.
    if (QTreeWidgetItem* item = FilesTreeView->itemAt(pos)) FilesTreeView->setCurrentItem(item);
    popupMenu_->popup(FilesTreeView->viewport()->mapToGlobal(pos));
  });
}

void TView3DForm::FillPalettes() {
  PaletteBox->addItem(tr("Grey ramp"), QString());
  // Palettes come from the "pal" folder in the program directory, sorted by name, with the grey
  // ramp always first.
  const QDir folder(QString::fromStdString(TProfileEnvironment::Current().programDir) + "/pal");
  for (const QString& name : folder.entryList({"*.pal"}, QDir::Files, QDir::Name))
    PaletteBox->addItem(QFileInfo(name).completeBaseName(), folder.filePath(name));
}

void TView3DForm::SetSlicePalette(const TPalette& palette) {
  slicePalette_ = palette;
  if (TrackBar->isEnabled()) ShowSlice();
}

int TView3DForm::SliceDepth() const { return TrackBar->value(); }

int TView3DForm::SelectedProfile() const {
  QTreeWidgetItem* item = FilesTreeView->currentItem();
  return IsProfileNode(item) ? RootNode->indexOfChild(item) : -1;
}

void TView3DForm::AddZarnFiles() {
  // busy_ prevents a second add while profiles still load, since the project processes events
  // meanwhile.
  if (busy_) return;
  const QStringList files = chooseFiles_ ? chooseFiles_() : QStringList{};
  if (!files.isEmpty()) AddFiles(files);
}

void TView3DForm::AddFiles(const QStringList& files) {
  busy_ = true;
  std::vector<std::string> names;
  for (const QString& file : files) names.push_back(file.toStdString());
  std::vector<TAddedProfile> added;
  {
    // The cursor scope ends before the tree is updated and any message is shown.
    TBusyCursor cursor(Qt::BusyCursor);  // busy arrow for as long as the profiles load
    added = project_->AddProfiles(names);
  }
  // Each added profile becomes a child node in the order returned, which keeps the tree in the
  // project's order.
  for (const TAddedProfile& profile : added) {
    auto* node = new QTreeWidgetItem(RootNode, QStringList{QFileInfo(QString::fromStdString(profile.fileName)).fileName()});
    node->setIcon(0, ProjectNodeIcon(profile.image));
    node->setData(0, kProfileRole, true);
  }
  RootNode->setIcon(0, ProjectNodeIcon(project_->ProjectImage()));
  FilesTreeView->expandAll();
  busy_ = false;
  // On a mismatch the nodes stay with their icons, the slider is disabled and no slice is built.
  if (!project_->MismatchMessage().Empty()) {
    TrackBar->setEnabled(false);
    TDialogs::Current().Tell(this, Translated(project_->MismatchMessage()).replace("\r\n", "\n"),
                             TTellKind::Error);
    return;
  }
  AfterChange();
}

// After a successful add, a removal or a move: the volume again, the slider's range, the summary, the slice.
void TView3DForm::AfterChange() {
  // The volume comes first because the slider range, the summary and the slice all read it.
  project_->BuildVolume();
  // A trace of LongTrace samples gives depths 0 … LongTrace − 1; the maximum is clamped to 0 when
  // there are none.
  TrackBar->setMaximum(std::max(0, project_->LongTrace() - 1));
  // Selecting the root also triggers ShowProperties; the summary is then shown explicitly.
  FilesTreeView->setCurrentItem(RootNode);
  ShowRows(ProjectRows(*project_, DecimalSeparator()));
  TrackBar->setEnabled(project_->ProfileCount() > 0);
  ShowSlice();
}

void TView3DForm::RemoveSelectedProfile() {
  const int index = SelectedProfile();
  if (index < 0 || busy_) return;
  project_->RemoveProfile(index);
  // The node index equals the profile index because the tree mirrors the project.
  delete RootNode->takeChild(index);
  AfterChange();
}

void TView3DForm::MoveProfile(int from, int target) {
  if (busy_) return;
  project_->MoveProfile(from, target);
  QTreeWidgetItem* node = RootNode->takeChild(from);
  // After taking the node out, later rows shift up by one. Moving 0 in front of 3 therefore
  // inserts at 2, which is in front of the former row 3.
  RootNode->insertChild(target > from ? target - 1 : target, node);
  // The node is selected again after AfterChange has selected the root.
  if (TrackBar->isEnabled()) AfterChange();
  FilesTreeView->setCurrentItem(node);
}

void TView3DForm::ShowSlice() {
  const int count = project_->ProfileCount();
  const QImage image = ToQImage(MakeSlice(*project_, TrackBar->value(), slicePalette_));
  // ProjectStep converts from millimetres to metres per column; 0 or a negative step makes the
  // bottom axis count traces.
  const double step = project_->ProjectStep() > 0 ? project_->ProjectStep() / 1000.0 : 0;
  // The distance across is (count − 1) gaps of |YShift|: 4 profiles at 500 give 1.5 m.
  Image321->SetSlice(image, {step, count > 1 ? (count - 1) * std::abs(project_->YShift()) / 1000.0 : 0});
  emit SliceShown();
}

void TView3DForm::YShiftEdited() {
  // Metres are rounded half to even into millimetres: 0.5005 gives 500.5, which becomes 500.
  const std::int32_t yShift = static_cast<std::int32_t>(RoundHalfEven(GetYShiftDigitEdit->Value() * 1000.0L));
  if (yShift == project_->YShift()) return;
  project_->SetYShift(yShift);
  if (TrackBar->isEnabled()) ShowSlice();
}

void TView3DForm::ShowProperties() {
  const int index = SelectedProfile();
  // A profile shows its rows and the root shows the summary; any other selection leaves the table
  // as it is.
  if (index >= 0 && index < project_->ProfileCount()) ShowRows(ProfileRows(*project_, index, DecimalSeparator()));
  else if (FilesTreeView->currentItem() == RootNode) ShowRows(ProjectRows(*project_, DecimalSeparator()));
}

void TView3DForm::ShowRows(const TPropertyRows& rows) {
  ValueListEditor->setRowCount(0);
  for (const TPropertyRow& property : rows) {
    const int row = ValueListEditor->rowCount();
    ValueListEditor->insertRow(row);
    ValueListEditor->setItem(row, 0, new QTableWidgetItem(Translated(TUserText(property.key))));
    ValueListEditor->setItem(row, 1, new QTableWidgetItem(Translated(property.value)));
  }
}

void TView3DForm::closeEvent(QCloseEvent* event) {
  // Closing is refused while profiles load.
  if (busy_) event->ignore();
  else QWidget::closeEvent(event);
}

void TView3DForm::TogglePropertyPanel() {
  // The panel folds only when it is fully open; at any other width it unfolds. Either way it moves
  // in steps of 10 pixels and processes events between steps so the motion is painted.
  const bool fold = PropertyPanel->width() == kPanelWidth;
  PanelButton->setText(fold ? ">" : "<");
  if (fold) {
    for (int width = kPanelWidth; width >= 0; width -= kPanelStep) {
      PropertyPanel->setFixedWidth(width);
      QCoreApplication::processEvents();
    }
  } else {
    // Unfolding starts from the current width rounded down to a multiple of 10, so from 0 it goes
    // 0, 10, … 300.
    for (int width = PropertyPanel->width() / kPanelStep * kPanelStep; width <= kPanelWidth; width += kPanelStep) {
      PropertyPanel->setFixedWidth(width);
      QCoreApplication::processEvents();
    }
  }
}

}  // namespace dorvane
