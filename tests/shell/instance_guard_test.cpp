#include "shell/instance_guard.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include "window_test_support.h"

namespace dorvane {
namespace {

QString TestName(const char* what) { return QString("dorvane-test-%1-%2").arg(what).arg(getpid()); }

TEST(InstanceGuard, SecondCopyHandsItsFilesToTheFirst) {
  const QString name = TestName("pass");
  TInstanceGuard first(name);
  ASSERT_TRUE(first.BecomeFirst());
  TInstanceGuard second(name);
  EXPECT_FALSE(second.BecomeFirst());
  QSignalSpy activated(&first, &TInstanceGuard::Activated);
  first.StartDelivering();
  ASSERT_TRUE(second.PassToFirst({"/data/a.zarn", "/data/b.zarn"}));
  ASSERT_TRUE(activated.wait(30000));
  EXPECT_EQ(activated.front().front().toStringList(), (QStringList{"/data/a.zarn", "/data/b.zarn"}));
}

// A later copy may start while the first one still builds its windows: its files wait for the main window.
TEST(InstanceGuard, FilesHandedOverDuringStartUpWaitForDelivery) {
  const QString name = TestName("early");
  TInstanceGuard first(name);
  ASSERT_TRUE(first.BecomeFirst());
  QSignalSpy activated(&first, &TInstanceGuard::Activated);
  ASSERT_TRUE(TInstanceGuard(name).PassToFirst({"/data/early.zarn"}));
  ASSERT_TRUE(TInstanceGuard(name).PassToFirst({"/data/second.zarn"}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.HeldRequests() == 2; }, 30000));
  EXPECT_EQ(activated.count(), 0);
  first.StartDelivering();
  ASSERT_EQ(activated.count(), 2);
  EXPECT_EQ(activated[0].front().toStringList(), QStringList{"/data/early.zarn"});
  EXPECT_EQ(activated[1].front().toStringList(), QStringList{"/data/second.zarn"});
  EXPECT_EQ(first.HeldRequests(), 0);
}

TEST(InstanceGuard, DifferentNamesDoNotSeeEachOther) {
  TInstanceGuard first(TestName("one"));
  TInstanceGuard other(TestName("two"));
  EXPECT_TRUE(first.BecomeFirst());
  EXPECT_TRUE(other.BecomeFirst());
}

TEST(InstanceGuard, LeftoversOfAKilledCopyDoNotBlock) {
  const QString name = TestName("stale");
  // The lock of a process that no longer runs and the socket file it left.
  QFile lock(QDir(QDir::tempPath()).filePath(name + ".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QString("%1\n%2\n%3\n").arg(999999).arg(QCoreApplication::applicationName(), QSysInfo::machineHostName()).toUtf8());
  lock.close();
  QFile socket(QDir(QDir::tempPath()).filePath(name));
  ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
  socket.close();
  TInstanceGuard guard(name);
  EXPECT_TRUE(guard.BecomeFirst());
}

TEST(InstanceGuard, NameCarriesTheProgramTitleAndTheUser) {
  EXPECT_EQ(TInstanceGuard::ServerNameFor("/opt/bin/Dorvane2"), QString("Dorvane2.OneInstance32.%1").arg(getuid()));
  EXPECT_EQ(TInstanceGuard::ServerNameFor("/opt/bin/slicer3d.bin"), QString("slicer3d.OneInstance32.%1").arg(getuid()));
}

TEST(InstanceGuard, NoFirstCopyMeansNothingToPass) {
  TInstanceGuard lonely(TestName("lonely"));
  EXPECT_FALSE(lonely.PassToFirst({}, 200));
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

TEST(InstanceGuard, SecondStartOfTheProgramHandsOverItsFilesAndEndsWithoutAWindow) {
  const QString name = TestName("program");
  TInstanceGuard first(name);
  ASSERT_TRUE(first.BecomeFirst());
  QSignalSpy activated(&first, &TInstanceGuard::Activated);
  first.StartDelivering();
  QProcess second;
  second.start(QString(DORVANE_BIN_DIR) + "/Dorvane2", {"--instance-name", name, "/data/line 1.zarn"});
  ASSERT_TRUE(second.waitForStarted(30000));
  ASSERT_TRUE(activated.wait(30000));
  EXPECT_EQ(activated.front().front().toStringList(), QStringList{"/data/line 1.zarn"});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
}

}  // namespace
}  // namespace dorvane

namespace dorvane {
namespace {

using ProgramStart = test::WindowTest;

// A file handed to the program while its first copy still builds its windows (the splash pause) is opened by
// the first copy: closing it on SIGTERM puts it at the top of the recent files it writes at exit.
TEST_F(ProgramStart, FileHandedToAStartingFirstCopyIsOpened) {
  const QString name = TestName("starting");
  const QString program = QString(DORVANE_BIN_DIR) + "/Dorvane2";
  const QString configuration = QString::fromStdString(PathOf("dorvane2.ini"));
  const QString file = QString::fromStdString(WriteProfile("handed.zarn"));
  QProcess first;
  first.start(program, {"--instance-name", name, "--config", configuration});
  ASSERT_TRUE(first.waitForStarted(30000));
  // The lock is taken right before the first copy listens, long before its main window exists.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(QDir(QDir::tempPath()).filePath(name + ".lock")); }, 30000));
  QProcess second;
  second.start(program, {"--instance-name", name, "--config", configuration, file});
  ASSERT_TRUE(second.waitForFinished(30000));
  EXPECT_EQ(second.exitCode(), 0);
  first.terminate();
  ASSERT_TRUE(first.waitForFinished(30000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  const std::string written = ReadText("dorvane2.ini");
  EXPECT_NE(written.find("[History]"), std::string::npos) << written;
  EXPECT_NE(written.find(file.toStdString()), std::string::npos) << written;
}

}  // namespace
}  // namespace dorvane
