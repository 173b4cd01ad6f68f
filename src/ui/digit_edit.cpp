/*
 * A QLineEdit that filters keystrokes so its text stays a number of the allowed kind, then clamps
 * it to minVal_..maxVal_ when the focus leaves. keyPressEvent passes editing keys and digits to
 * QLineEdit, turns either '.' or ',' into the locale's separator, and lets one '-' through.
 * DropInnerMinusSigns then strips any minus after the first character. focusOutEvent runs Clamp
 * before the base handler and emits Left last, so a listener reads the clamped text.
 */
#include "ui/digit_edit.h"

#include <QKeyEvent>
#include <QLocale>

namespace dorvane {

TDigitEdit::TDigitEdit(QWidget* parent) : QLineEdit(parent) {}

QChar TDigitEdit::DecimalSeparator() { return QLocale().decimalPoint().front(); }

double TDigitEdit::Value() const {
  QString text = this->text();
  text.replace(',', '.');
  bool ok = false;
  const double value = text.toDouble(&ok);
  return ok ? value : minVal_;
}

QString TDigitEdit::Format(double value) const {
  // 'g' with 15 significant digits drops trailing zeros, so 2.50 shows as '2.5'. Without decimals
  // the value is rounded, so 2.5 shows as '3'.
  QString text = availableDecimal_ ? QString::number(value, 'g', 15) : QString::number(qRound64(value));
  return text.replace('.', DecimalSeparator());
}

void TDigitEdit::SetValue(double value) { setText(Format(value)); }

void TDigitEdit::Clamp() {
  const QString text = this->text().trimmed();
  const double value = Value();
  // Empty or unparseable text counts as the minimum. With min 0 and max 300, '-5' becomes '0' and
  // '450' becomes '300'; text in range keeps its typed form.
  if (text.isEmpty() || value <= minVal_) setText(Format(minVal_));
  else if (value >= maxVal_) setText(Format(maxVal_));
}

void TDigitEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const QString typed = event->text();
  const bool editingKey = key == Qt::Key_Backspace || key == Qt::Key_Escape || key == Qt::Key_Delete ||
                          key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home || key == Qt::Key_End ||
                          key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                          key == Qt::Key_Enter || (event->modifiers() & Qt::ControlModifier);
  if (editingKey || typed.isEmpty()) {
    QLineEdit::keyPressEvent(event);
  } else if (typed.size() == 1 && typed[0].isDigit()) {
    QLineEdit::keyPressEvent(event);
  } else if (availableDecimal_ && (typed == "." || typed == ",") && !text().contains(DecimalSeparator())) {
    insert(QString(DecimalSeparator()));
  } else if (availableSign_ && typed == "-" && !text().contains('-')) {
    QLineEdit::keyPressEvent(event);
  }
  // Runs after every key, Ctrl+V included, because pasted text can put a minus anywhere.
  DropInnerMinusSigns();
}

void TDigitEdit::DropInnerMinusSigns() {
  const QString current = text();
  // lastIndexOf gives -1 with no minus and 0 when the only one leads, so only a minus past the
  // first character needs cleanup.
  if (current.lastIndexOf('-') <= 0) return;
  const int cursor = cursorPosition();
  // The first character stays as it is: '-1-2' becomes '-12' and '1-2' becomes '12'.
  QString cleaned = current.left(1) + current.mid(1).remove('-');
  setText(cleaned);
  // The cursor keeps its index, cut back to the end of the shorter text.
  setCursorPosition(std::min(cursor, static_cast<int>(cleaned.size())));
}

void TDigitEdit::focusOutEvent(QFocusEvent* event) {
  Clamp();
  QLineEdit::focusOutEvent(event);
  emit Left();
}

}  // namespace dorvane
