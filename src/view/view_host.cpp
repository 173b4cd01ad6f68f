/*
 * Default behaviour of TViewHost: Workspace climbs from the window through its parents to the
 * first QMdiArea and gives that area's viewport size. Failing that it gives the window's screen's
 * available size, and otherwise 1280x960. Default returns one static host.
 */
#include "view/view_host.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

namespace dorvane {

QSize TViewHost::Workspace(const QWidget* window) const {
  for (const QWidget* w = window; w; w = w->parentWidget())
    if (const auto* area = qobject_cast<const QMdiArea*>(w)) return area->viewport()->size();
  const QScreen* screen = window ? window->screen() : nullptr;
  return screen ? screen->availableSize() : QSize(1280, 960);
}

void TViewHost::ProcessEvents() { QCoreApplication::processEvents(); }

TViewHost& TViewHost::Default() {
  static TViewHost host;
  return host;
}

}  // namespace dorvane
