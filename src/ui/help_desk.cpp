/*
 * An application-wide event filter turns an unmodified F1 into opening the manual page for the
 * widget that received the key. The topic is found by walking up that widget's parents. The filter
 * is installed by the constructor and removed by the destructor.
 */
#include "ui/help_desk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "ui/help_context.h"

namespace dorvane {

int HelpContextOf(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    // A missing property reads as 0 through toInt, so widgets without a context are skipped.
    const int context = widget->property(kHelpContextProperty).toInt();
    if (context > 0) return context;
  }
  return 0;
}

THelpDesk::THelpDesk(QWidget* owner, QString programDir, THelpOpener opener)
    : QObject(owner), owner_(owner), programDir_(std::move(programDir)), opener_(std::move(opener)) {
  qApp->installEventFilter(this);
}

THelpDesk::~THelpDesk() { qApp->removeEventFilter(this); }

void THelpDesk::Show(const QWidget* from) const {
  OpenHelpPage(owner_, opener_, programDir_, helpFile_, HelpContextOf(from));
}

bool THelpDesk::eventFilter(QObject* watched, QEvent* event) {
  // A key no shortcut took reaches the focused widget first: that widget names the topic.
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
  // An auto-repeated F1 is still consumed but opens nothing, so holding the key opens one page.
  if (!key->isAutoRepeat()) Show(static_cast<QWidget*>(watched));
  return true;
}

}  // namespace dorvane
