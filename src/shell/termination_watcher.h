// Turns SIGTERM, SIGINT and SIGHUP into a Qt signal on the user-interface thread, so that a program asked
// to end by the system closes its main window the ordinary way (questions, configuration) instead of dying.
// Created at the program's start, it keeps a request that comes while the windows are being built.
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
  // From now on requests are emitted, first those that came before.
  void StartDelivering();

 signals:
  void TerminationRequested(int signalNumber);

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace dorvane
