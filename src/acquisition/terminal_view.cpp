/*
 * Draws a VT100 screen model in a widget and turns key presses into the bytes a VT100 sends.
 * Incoming bytes go through Receive into the parser, which updates the screen. The parser's
 * answers and the typed keys both leave through Typed. A repaint is requested only when the
 * screen's revision differs from the one paintEvent last recorded.
 */
#include "acquisition/terminal_view.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>

#include <optional>

#include "acquisition/terminal/vt_keyboard.h"

namespace dorvane {
namespace {

const QColor kBackground = Qt::black;
const QColor kText(192, 192, 192);  // silver
const QColor kBoldText = Qt::white;
constexpr int kMargin = 2;

// These are keys whose bytes depend on terminal modes, so EncodeKey encodes them from the screen
// state. Return and Enter are the same key, and any other key gives nullopt.
std::optional<TVtKey> SpecialKey(int key) {
  switch (key) {
    case Qt::Key_Up:
      return TVtKey::Up;
    case Qt::Key_Down:
      return TVtKey::Down;
    case Qt::Key_Right:
      return TVtKey::Right;
    case Qt::Key_Left:
      return TVtKey::Left;
    case Qt::Key_F1:
      return TVtKey::Pf1;
    case Qt::Key_F2:
      return TVtKey::Pf2;
    case Qt::Key_F3:
      return TVtKey::Pf3;
    case Qt::Key_F4:
      return TVtKey::Pf4;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TVtKey::Return;
    case Qt::Key_Backspace:
      return TVtKey::Backspace;
    case Qt::Key_Delete:
      return TVtKey::Delete;
    case Qt::Key_Tab:
      return TVtKey::Tab;
    case Qt::Key_Escape:
      return TVtKey::Escape;
    default:
      return std::nullopt;
  }
}

}  // namespace

TTerminalView::TTerminalView(QWidget* parent) : QWidget(parent), parser_(screen_) {
  font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font_.setStyleHint(QFont::TypeWriter);
  font_.setPixelSize(kFontPixels);
  boldFont_ = font_;
  boldFont_.setBold(true);
  const QFontMetrics metrics(font_);
  // A cell is the advance of 'M' by the line height, at least 1 pixel each way; with 7-by-14 cells
  // a 10-column screen is 10*7 + 2*2 = 74 pixels wide.
  cell_ = QSize(std::max(1, metrics.horizontalAdvance(QLatin1Char('M'))), std::max(1, metrics.height()));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers the whole rectangle, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setMinimumSize(sizeHint());
}

QSize TTerminalView::sizeHint() const {
  return {screen_.Columns() * cell_.width() + 2 * kMargin, screen_.Rows() * cell_.height() + 2 * kMargin};
}

void TTerminalView::Receive(std::span<const std::uint8_t> bytes) {
  parser_.Feed(bytes);
  const std::string answers = parser_.TakeAnswers();
  if (!answers.empty()) emit Typed(QByteArray::fromStdString(answers));
  // update() only schedules a repaint, so several Receive calls before painting are drawn once.
  if (screen_.Revision() != drawnRevision_) update();
  // Bells is a running count, so several bells in one batch give one beep.
  if (parser_.Bells() != bellsRung_) {
    bellsRung_ = parser_.Bells();
    QApplication::beep();
  }
}

void TTerminalView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const bool showCursor = screen_.cursorVisible;
  for (int row = 0; row < screen_.Rows(); ++row)
    for (int column = 0; column < screen_.Columns(); ++column)
      DrawCell(painter, row, column,
               showCursor && row == screen_.CursorRow() && column == screen_.CursorColumn());
  drawnRevision_ = screen_.Revision();
}

// Cell by cell, so that line-drawing characters from a fallback font keep the grid.
void TTerminalView::DrawCell(QPainter& painter, int row, int column, bool cursorHere) {
  const TVtCell& cell = screen_.Cell(row, column);
  const QRect box(kMargin + column * cell_.width(), kMargin + row * cell_.height(), cell_.width(), cell_.height());
  const QColor ink = cell.attributes.bold ? kBoldText : kText;
  bool inverted = cell.attributes.reverse;
  // With focus the cursor swaps the cell's colours, so a reverse cell under it shows plain;
  // without focus it gets a silver outline kept inside the box.
  if (cursorHere && hasFocus()) inverted = !inverted;
  if (inverted) painter.fillRect(box, ink);
  if (cursorHere && !hasFocus()) {
    painter.setPen(kText);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
  }
  // Plain spaces are already background, but an underlined space still needs its line.
  if (cell.ch == U' ' && !cell.attributes.underline) return;
  QFont& font = cell.attributes.bold ? boldFont_ : font_;
  // The font is shared by all cells, so underline is set on every draw, not only when it is on.
  font.setUnderline(cell.attributes.underline);
  painter.setFont(font);
  painter.setPen(inverted ? kBackground : ink);
  const char32_t ch = cell.ch;
  painter.drawText(box, Qt::AlignCenter, QString::fromUcs4(&ch, 1));
}

bool TTerminalView::event(QEvent* event) {
  // Tab would otherwise move the focus before keyPressEvent sees it.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

// Special keys are tried first. Then Ctrl with a letter gives its control code (Ctrl+C: 'C' - 'A'
// + 1 = 3). Last comes the key's text, keeping only 7-bit characters other than 0.
QByteArray TTerminalView::KeyBytes(const QKeyEvent& event) const {
  if (const auto key = SpecialKey(event.key())) return QByteArray::fromStdString(EncodeKey(*key, screen_));
  const bool control = event.modifiers().testFlag(Qt::ControlModifier);
  if (control && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z)
    return QByteArray(1, static_cast<char>(event.key() - Qt::Key_A + 1));
  QByteArray bytes;
  for (const QChar c : event.text())
    if (c.unicode() > 0 && c.unicode() < 0x80) bytes += static_cast<char>(c.unicode());
  return bytes;
}

void TTerminalView::keyPressEvent(QKeyEvent* event) {
  const QByteArray bytes = KeyBytes(*event);
  // Keys with no bytes for the unit go to the base class, which leaves them to the parent.
  if (bytes.isEmpty()) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  emit Typed(bytes);
}

}  // namespace dorvane
