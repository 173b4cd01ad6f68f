/*
 * A fixed-size widget of three labelled lamps. SetLit stores one lamp's state and schedules a
 * repaint, and paintEvent draws each lamp in its own colour when lit and grey otherwise.
 */
#include "shell/annunciator.h"

#include <QPainter>

namespace dorvane {

TAnnunciator::TAnnunciator(QWidget* parent) : QWidget(parent) { setFixedSize(sizeHint()); }

void TAnnunciator::SetLit(TLight light, bool lit) {
  lit_[light] = lit;
  update();
}

void TAnnunciator::paintEvent(QPaintEvent*) {
  static const char* const kNames[] = {"Rx", "Tx", "Bt"};
  static const QColor kLitColours[] = {QColor(0x2e, 0xcc, 0x40), QColor(0xff, 0x85, 0x1b), QColor(0xff, 0x41, 0x36)};
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 3; ++i) {
    // Lamp slots start 44 pixels apart, at 4, 48 and 92; each label sits 15 pixels right of its
    // circle's left edge.
    const int x = 4 + i * 44;
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(lit_[i] ? kLitColours[i] : QColor(0x6a, 0x6a, 0x6a));
    painter.drawEllipse(QRect(x, 5, 12, 12));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRect(x + 15, 0, 26, height()), Qt::AlignVCenter | Qt::AlignLeft, kNames[i]);
  }
}

}  // namespace dorvane
