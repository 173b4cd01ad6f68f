#include "shell/dorvane_application.h"

#include <QScopeGuard>
#include <exception>

#include "ui/dialog_facade.h"
#include "ui/translated_text.h"

namespace dorvane {

TDorvaneApplication::TDorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TDorvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    TellEscapedError(ErrorText(error));
  } catch (...) {
    TellEscapedError(tr("Unknown error"));
  }
  return false;
}

void TDorvaneApplication::TellEscapedError(const QString& text) {
  // A fault that repeats while its box is open (a failing repaint) would open boxes without end.
  if (tellingError_) return;
  tellingError_ = true;
  const auto done = qScopeGuard([this] { tellingError_ = false; });
  TDialogs::Current().Tell(activeWindow(), text, TTellKind::Error);
}

}  // namespace dorvane
