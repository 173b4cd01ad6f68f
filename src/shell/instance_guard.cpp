/*
 * Keeps one running copy per server name. BecomeFirst takes a QLockFile in the temporary folder
 * and listens on a QLocalServer under the same name. PassToFirst connects to that server and
 * writes the file paths, one UTF-8 line each. Requests the server receives wait in held_ until
 * StartDelivering, and from then on each is emitted as Activated.
 */
#include "shell/instance_guard.h"

#include <QDir>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QStandardPaths>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <utility>

namespace dorvane {
namespace {

constexpr char kSeparator = '\n';
constexpr int kRetryMs = 20;

QString LockPath(const QString& name) { return QDir(QDir::tempPath()).filePath(name + ".lock"); }

}  // namespace

// Reads the owner's pid from the lock file and probes it with signal 0. Success, or EPERM (the
// process exists but belongs to another user), counts as a live holder. An unreadable lock file
// counts as no holder.
bool TInstanceGuard::FirstCopyHoldsTheLock() const {
  qint64 pid = 0;
  QString host, application;
  if (!QLockFile(LockPath(name_)).getLockInfo(&pid, &host, &application)) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

TInstanceGuard::TInstanceGuard(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
  connect(&server_, &QLocalServer::newConnection, this, [this] {
    while (auto* socket = server_.nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // The request is parsed only when the writer has finished sending, so a request that comes
      // in several reads is still whole. Empty lines are dropped.
      connect(socket, &QLocalSocket::readChannelFinished, this, [this, socket] {
        const QByteArray request = socket->readAll();
        QStringList files;
        for (const auto& line : request.split(kSeparator)) {
          if (!line.isEmpty()) files << QString::fromUtf8(line);
        }
        Receive(files);
      });
    }
  });
}

TInstanceGuard::~TInstanceGuard() {
  server_.close();
  if (lock_) lock_->unlock();
}

QString TInstanceGuard::ServerNameFor(const QString& programPath) {
  const QString title = QFileInfo(programPath).fileName().section('.', 0, 0);
  return QString("%1.OneInstance32.%2").arg(title).arg(getuid());
}

bool TInstanceGuard::BecomeFirst() {
  lock_ = std::make_unique<QLockFile>(LockPath(name_));
  lock_->setStaleLockTime(0);  // only a lock whose process is gone counts as stale
  // A timeout of 0 does not wait, so a lock held by a live copy fails at once.
  if (!lock_->tryLock(0)) return false;
  QLocalServer::removeServer(name_);  // a socket left by a killed copy
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  return server_.listen(name_);
}

void TInstanceGuard::Receive(const QStringList& files) {
  if (delivering_) {
    emit Activated(files);
  } else {
    held_.push_back(files);
  }
}

void TInstanceGuard::StartDelivering() {
  delivering_ = true;
  for (const auto& files : std::exchange(held_, {})) emit Activated(files);
}

bool TInstanceGuard::PassToFirst(const QStringList& files, int timeoutMs) {
  QLocalSocket socket;
  QElapsedTimer waited;
  waited.start();
  // The first copy takes the lock a moment before it listens; without the lock nobody will listen.
  for (;;) {
    socket.connectToServer(name_);
    // Ends when connected, or returns false once the total time is used up or the lock has no live
    // holder. Each failed attempt waits 20 ms before it tries again.
    if (socket.waitForConnected(timeoutMs)) break;
    if (waited.elapsed() >= timeoutMs || !FirstCopyHoldsTheLock()) return false;
    QThread::msleep(kRetryMs);
  }
  QByteArray request;
  // Paths are made absolute here because the first copy resolves them from its own working folder.
  for (const auto& file : files) request += QFileInfo(file).absoluteFilePath().toUtf8() + kSeparator;
  socket.write(request);
  socket.flush();
  socket.disconnectFromServer();
  // Waits for the first copy to take the data, bounded by the same timeout.
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMs);
  return true;
}

}  // namespace dorvane
