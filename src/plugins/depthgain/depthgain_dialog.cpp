/*
 * Shows the Depthgain curve in a picture widget that forwards mouse events to the dialog, and
 * keeps the dialog level with the host's radargram. Align resizes the curve to the profile's rows
 * on screen and moves the dialog to match, and each mouse handler calls it before touching the
 * curve. Edits go through the curve-editing functions; Compute then rebuilds the rows, Draw
 * repaints the picture and the tool is notified.
 */
#include "plugins/depthgain/depthgain_dialog.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "base/rounding.h"
#include "plugins/depthgain/curve_editing.h"
#include "plugins/depthgain/depthgain_tool.h"
#include "plugins/depthgain/dialog_alignment.h"

namespace dorvane::depthgain {

namespace {

constexpr int kCurveGap = 5;

// The "MOVE_DEL" cursor: the move arrows with a red cross beside them.
QCursor DeleteCursor() {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 2));
  painter.drawLine(2, 12, 22, 12);
  painter.drawLine(12, 2, 12, 22);
  painter.drawPolyline(QPolygon({QPoint(8, 6), QPoint(12, 2), QPoint(16, 6)}));
  painter.drawPolyline(QPolygon({QPoint(8, 18), QPoint(12, 22), QPoint(16, 18)}));
  painter.drawPolyline(QPolygon({QPoint(6, 8), QPoint(2, 12), QPoint(6, 16)}));
  painter.drawPolyline(QPolygon({QPoint(18, 8), QPoint(22, 12), QPoint(18, 16)}));
  painter.setPen(QPen(Qt::red, 3));
  painter.drawLine(21, 21, 30, 30);
  painter.drawLine(30, 21, 21, 30);
  painter.end();
  // The hot spot is the centre of the arrows, at (12, 12).
  return QCursor(pixmap, 12, 12);
}

}  // namespace

// Mouse tracking delivers moves made without a button, and these drive the hover cursor.
TCurveArea::TCurveArea(TDepthgainDialog& dialog) : QWidget(&dialog), dialog_(dialog) { setMouseTracking(true); }

void TCurveArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, dialog_.Picture());
}

void TCurveArea::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  dialog_.CurvePressed(p.x(), p.y(), event->button(), event->modifiers());
}

void TCurveArea::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  // With no button held the move is a hover; with any button held it is a drag.
  if (event->buttons() == Qt::NoButton) dialog_.CurveHovered(p.x(), p.y(), event->modifiers());
  else dialog_.CurveDragged(p.x(), p.y(), event->buttons());
}

TDepthgainDialog::TDepthgainDialog(TDepthgain& tool, QWidget* parent)
    : TParameterForm(tool, parent), moveCursor_(Qt::SizeAllCursor), deleteCursor_(DeleteCursor()) {
  nullButton_ = new QPushButton(this);
  curveArea_ = new TCurveArea(*this);
  // Without a profile the curve height is 0, so the widget is kept at least one pixel tall.
  curveArea_->setFixedSize(tool.Curve().Width(), std::max(tool.Curve().Height(), 1));
  ParameterLayout()->addWidget(nullButton_, 0, Qt::AlignLeft);
  ParameterLayout()->addSpacing(kCurveGap);
  ParameterLayout()->addWidget(curveArea_);
  ParameterLayout()->addSpacing(kCurveGap);
  connect(nullButton_, &QPushButton::clicked, this, [this] { NullClicked(); });
}

void TDepthgainDialog::RetranslateUi() {
  TToolDialog::RetranslateUi();
  setWindowTitle(tr("DepthgainDialog"));
  nullButton_->setText(tr("Null"));
}

void TDepthgainDialog::LoadParameters() {
  // Align comes first so the curve has the profile's height before Compute runs.
  Align();
  Tool().Curve().Compute();
  Draw();
}

void TDepthgainDialog::showEvent(QShowEvent* event) {
  TToolDialog::showEvent(event);
  FitOnShow();
  // The curve as shown is copied to RestoreCurve.
  Tool().RestoreCurve() = Tool().Curve();
  Draw();
  // Once the window manager has framed the dialog its title height is known; level the curve again.
  QMetaObject::invokeMethod(this, [this] { Align(); }, Qt::QueuedConnection);
}

void TDepthgainDialog::hideEvent(QHideEvent* event) {
  // A selection does not outlive the window, and the curve at hide time is copied to RestoreCurve.
  selected_ = -1;
  Tool().RestoreCurve() = Tool().Curve();
  TToolDialog::hideEvent(event);
}

void TDepthgainDialog::Align() {
  plugin::IHostProfile* profile = Tool().Profile();
  if (profile == nullptr) return;
  TListOfDots& curve = Tool().Curve();
  const int height = CurveHeightFor(profile->LongTrace(), profile->VerticalZoomPerMille());
  // Compute runs only when the height has changed.
  if (height != curve.Height()) {
    curve.SetHeight(height);
    curve.Compute();
  }
  curveArea_->setFixedSize(curve.Width(), std::max(height, 1));
  // Activating the layout applies the new size now, so mapTo below reports the curve's current
  // position.
  layout()->activate();
  const QPoint curveOrigin = curveArea_->mapTo(this, QPoint(0, 0));
  // The curve's left and top are in dialog coordinates, taken from the curve widget's origin.
  curve.SetLeft(curveOrigin.x());
  curve.SetTop(curveOrigin.y());
  const plugin::TRect32 client = profile->ClientScreenRect();
  const int clientTop = AlignedClientTop(client.top, profile->PlotAreaTop(), curveOrigin.y());
  // The client area's top minus the frame's top is the title bar height, so moving the frame by it
  // puts the client top at clientTop.
  const int titleHeight = geometry().y() - frameGeometry().y();
  move(pos().x(), clientTop - titleHeight);
  if (ReachesBelowScreen()) profile->MoveWindowToScreenTop();
}

bool TDepthgainDialog::ReachesBelowScreen() const {
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  // QRect::bottom is the last row, so this holds when the frame extends past the screen's last
  // row.
  return screen != nullptr && frameGeometry().bottom() >= screen->geometry().bottom() + 1;
}

void TDepthgainDialog::FitOnShow() {
  plugin::IHostProfile* profile = Tool().Profile();
  if (profile == nullptr) return;
  // This takes two steps: first the host window moves to the screen top, and only if the dialog
  // still hangs below is the host fitted to the height; Align follows each step.
  if (ReachesBelowScreen()) {
    profile->MoveWindowToScreenTop();
    Align();
  }
  if (ReachesBelowScreen()) {
    profile->FitToHeight();
    Align();
  }
  const plugin::TRect32 client = profile->ClientScreenRect();
  const QScreen* screen = this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
  // Without any screen, the width is taken as just enough for the dialog to the right of the
  // client area.
  const int screenWidth = screen != nullptr ? screen->geometry().width() : client.right + frameGeometry().width();
  move(AlignedLeft(client.left, client.right - client.left, frameGeometry().width(), screenWidth), pos().y());
}

void TDepthgainDialog::Draw() {
  const TListOfDots& curve = Tool().Curve();
  const int width = curve.Width();
  const int height = std::max(curve.Height(), 1);
  picture_ = QImage(width, height, QImage::Format_RGB32);
  picture_.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter painter(&picture_);
  // The white vertical line marks the centre column, where GainOfColumn is 1.
  const int centre = static_cast<int>(RoundHalfEven(width / 2.0L));
  painter.setPen(QPen(Qt::white, 1));
  painter.drawLine(centre, 0, centre, curve.Height());
  painter.setPen(QPen(Qt::black, 1));
  const auto& rowX = curve.RowX();
  QPolygon line;
  line.reserve(static_cast<int>(rowX.size()));
  for (std::size_t row = 0; row < rowX.size(); ++row) line << QPoint(rowX[row], static_cast<int>(row));
  painter.drawPolyline(line);
  const auto& points = curve.Points();
  for (int i = 0; i < curve.Count(); ++i) {
    const QPoint p(points[i].x, points[i].y);
    // The selected point is drawn as an 8 x 8 yellow square; the others are 6 x 6 grey circles.
    if (i == selected_) {
      painter.setBrush(Qt::yellow);
      painter.drawRect(QRect(p - QPoint(4, 4), p + QPoint(3, 3)));
    } else {
      painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
      painter.drawEllipse(QRect(p - QPoint(3, 3), p + QPoint(2, 2)));
    }
  }
  painter.end();
  curveArea_->update();
}

void TDepthgainDialog::ProcessEvents() {
  if (Tool().Profile() != nullptr) Tool().Profile()->ProcessEvents();
}

void TDepthgainDialog::CurvePressed(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  if (!Ready()) return;
  Align();
  TListOfDots& curve = Tool().Curve();
  const int hit = PointAt(curve, x, y);
  if (button == Qt::RightButton && hit < 0) AddPointAt(curve, x, y);
  // Ctrl+click deletes the point under the pointer, and DeletePointAt refuses end points.
  if (modifiers.testFlag(Qt::ControlModifier) && hit >= 0) DeletePointAt(curve, hit);
  // The point is looked up again after the edit: an added point becomes selected, while a deleted
  // one leaves -1 unless another point lies within reach.
  selected_ = PointAt(curve, x, y);
  curve.Compute();
  ProcessEvents();
  if (Tool().GetExecuting()) Tool().Notify();
  Draw();
  OfferRestore();
}

void TDepthgainDialog::CurveDragged(int x, int y, Qt::MouseButtons buttons) {
  if (!Ready()) return;
  Align();
  // Align has already run even when the move is ignored; only a left-button drag of a selected
  // point edits the curve.
  if (!buttons.testFlag(Qt::LeftButton) || selected_ < 0) return;
  TListOfDots& curve = Tool().Curve();
  DragPoint(curve, selected_, x, y);
  curve.Compute();
  Draw();
  OfferRestore();
  ProcessEvents();
  if (ExecutingBox()->isChecked()) ExecutingClicked();
}

void TDepthgainDialog::CurveHovered(int x, int y, Qt::KeyboardModifiers modifiers) {
  if (!Ready()) return;
  Align();
  // The position is kept so that key presses can update the cursor without a mouse move.
  lastHover_ = QPoint(x, y);
  UpdateCursor(x, y, modifiers);
}

void TDepthgainDialog::UpdateCursor(int x, int y, Qt::KeyboardModifiers modifiers) {
  if (PointAt(Tool().Curve(), x, y) < 0) curveArea_->unsetCursor();
  else curveArea_->setCursor(modifiers.testFlag(Qt::ControlModifier) ? deleteCursor_ : moveCursor_);
}

void TDepthgainDialog::NullClicked() {
  if (!Ready()) return;
  TListOfDots& curve = Tool().Curve();
  curve.Reset();
  curve.Compute();
  selected_ = -1;
  // Unlike a press, Null notifies the tool whether or not it is executing.
  Tool().Notify();
  Draw();
  OfferRestore();
}

void TDepthgainDialog::EscapePressed() {
  SecondButtonClicked();
  done(2);
}

void TDepthgainDialog::keyPressEvent(QKeyEvent* event) {
  // Only the Ctrl key changes the cursor on press; any key release returns it to the non-Ctrl
  // cursor.
  if (event->key() == Qt::Key_Control) UpdateCursor(lastHover_.x(), lastHover_.y(), Qt::ControlModifier);
  TToolDialog::keyPressEvent(event);
}

void TDepthgainDialog::keyReleaseEvent(QKeyEvent* event) {
  UpdateCursor(lastHover_.x(), lastHover_.y(), Qt::NoModifier);
  TToolDialog::keyReleaseEvent(event);
}

}  // namespace dorvane::depthgain
