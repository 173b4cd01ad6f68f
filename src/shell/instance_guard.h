// One running copy per program name and user. The first copy holds a lock file and listens on a local
// socket; a later copy hands its file arguments to the first one and exits. A lock left behind by a
// killed copy is taken over. The first copy listens from its start and keeps what it is handed until its
// main window can open it.
#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace dorvane {

class TInstanceGuard final : public QObject {
  Q_OBJECT
 public:
  // name: the server's name, built with ServerNameFor for the program; tests pass their own.
  explicit TInstanceGuard(QString name, QObject* parent = nullptr);
  ~TInstanceGuard() override;

  // The program's title (its file name up to the first dot) and the user, so that two users, or two
  // program names, do not see each other.
  static QString ServerNameFor(const QString& programPath);

  // True when this is the only copy: the lock is held and the server listens.
  bool BecomeFirst();
  // Hands the files to the first copy and asks it to come to the front; false if none answered. A first
  // copy that holds the lock but does not listen yet is given until the timeout.
  bool PassToFirst(const QStringList& files, int timeoutMs = 3000);
  // From now on requests are emitted as Activated: first those held since the start, in arrival order.
  void StartDelivering();
  // Requests received and waiting for StartDelivering.
  int HeldRequests() const { return static_cast<int>(held_.size()); }

 signals:
  // The first copy received a later copy's request (only once StartDelivering was called).
  void Activated(const QStringList& files);

 private:
  void Receive(const QStringList& files);
  bool FirstCopyHoldsTheLock() const;

  QString name_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
  bool delivering_ = false;
  std::vector<QStringList> held_;
};

}  // namespace dorvane
