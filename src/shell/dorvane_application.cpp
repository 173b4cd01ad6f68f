#include "shell/dorvane_application.h"

#include <exception>

#include "ui/dialog_facade.h"

namespace dorvane {
namespace {

void TellEscapedError(const QString& text) {
  TDialogs::Current().Tell(QApplication::activeWindow(), text, TTellKind::Error);
}

}  // namespace

TDorvaneApplication::TDorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TDorvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    TellEscapedError(QString::fromLocal8Bit(error.what()));
  } catch (...) {
    TellEscapedError(tr("Unknown error"));
  }
  return false;
}

}  // namespace dorvane
