// The application object of Dorvane2: an error that escapes a command is shown in a message box and the
// program goes on, so an unforeseen fault never takes the unsaved profiles with it.
#pragma once
#include <QApplication>

namespace dorvane {

class TDorvaneApplication final : public QApplication {
  Q_OBJECT
 public:
  TDorvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

 private:
  void TellEscapedError(const QString& text);

  bool tellingError_ = false;
};

}  // namespace dorvane
