// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread, so that a program asked
// to end by the system closes its main window the ordinary way (questions, configuration) instead of dying.
#pragma once
#include <QObject>
#include <QSocketNotifier>
#include <memory>

namespace dorvane {

class TTerminationWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit TTerminationWatcher(QObject* parent = nullptr);
  // Puts the default handlers back.
  ~TTerminationWatcher() override;

 signals:
  void TerminationRequested(int signalNumber);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace dorvane
