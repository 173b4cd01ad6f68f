// One running copy per program name and user. The first copy holds a lock file and listens on a local
// socket; a later copy hands its file arguments to the first one and exits. A lock left behind by a
// killed copy is taken over.
#pragma once
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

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
  // Hands the files to the first copy and asks it to come to the front; false if none answered.
  bool PassToFirst(const QStringList& files, int timeoutMs = 3000);

 signals:
  // The first copy received a later copy's request.
  void Activated(const QStringList& files);

 private:
  void ReadRequest();

  QString name_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer server_;
};

}  // namespace dorvane
