// The pack store when its file is damaged, replaced by something odd, linked elsewhere, locked
// by another instance, or written by two instances at once.
#include "shell/media/shell_message.h"
#include "shell/store/pack_paths.h"
#include "shell/store/pack_store.h"
#include "shell/store/pack_store_format.h"
#include "shell/store/store_file.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace shell {

namespace {

class HostileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    gDataPath = dir_.path() + "/";
    ForgetPackStoreState();
    gShowShellMessage = [this](const QString& text, const QString&) { reports << text; };
  }
  void TearDown() override {
    gShowShellMessage = nullptr;
    ForgetPackStoreState();
    gDataPath.clear();
  }
  QString path(const char* name) const { return gDataPath + name; }
  QByteArray bytesOf(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  void put(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static bool Contains(const QByteArray& haystack, const QByteArray& line) {
    return haystack.split('\n').contains(line + '\r') || haystack.split('\n').contains(line);
  }

  QTemporaryDir dir_;
  QStringList reports;
};

struct Damage {
  const char* name;
  QByteArray bytes;
  std::vector<QByteArray> readable;  // record lines that must come back byte for byte
  bool damaged;                       // holds lines no reader can use
};

// After one setting is changed, every record that could be read is still there with its bytes,
// and a damaged original is kept beside the store.
TEST_F(HostileStoreTest, DamagedStoresKeepEveryReadableRecordAndTheOriginal) {
  const QByteArray huge(2 * 1024 * 1024, 'x');
  const Damage cases[] = {
      {"carriage return in a text", "\"G\",\"A\",\"one\rtwo\"\r\n", {"\"G\",\"A\",\"one\rtwo\""}, false},
      {"invalid UTF-8", "\"G\",\"B\",\"\xff\xfe\xc3\"\r\n", {"\"G\",\"B\",\"\xff\xfe\xc3\""}, false},
      {"huge exponent", "\"G\",\"C\",1e308\r\n", {"\"G\",\"C\",1e308"}, false},
      {"odd values", "\"G\",\"D\",  -0012 \r\n\"G\",\"E\",#TRUE#\r\n", {"\"G\",\"D\",  -0012 ", "\"G\",\"E\",#TRUE#"}, false},
      {"garbage lines", "\"G\",\"F\",1\r\nnot a record\r\n\"G\",\"H\r\n", {"\"G\",\"F\",1"}, true},
      {"NUL bytes", QByteArray("\"G\",\"I\",2\r\n\0\0\0\r\n", 16), {"\"G\",\"I\",2"}, true},
      {"truncated", "\"G\",\"J\",3\r\n\"G\",\"K\",\"cut", {"\"G\",\"J\",3"}, true},
      {"a huge line", "\"G\",\"L\",4\r\n" + huge + "\r\n", {"\"G\",\"L\",4"}, true},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(gDataPath).removeRecursively();
    QDir().mkpath(gDataPath);
    ForgetPackStoreState();
    put(path("Quendara.nrz"), c.bytes);
    // A write that waited out the lock would answer false; none is reported either.
    ASSERT_TRUE(WritePackValue("G", "New", 5));
    const QByteArray after = bytesOf(path("Quendara.nrz"));
    for (const QByteArray& line : c.readable) EXPECT_TRUE(Contains(after, line)) << line.toStdString();
    EXPECT_TRUE(Contains(after, "\"G\",\"New\",5"));
    EXPECT_EQ(GetPackSetting("G", "Settings", "New", 0), 5);
    if (c.damaged) {
      EXPECT_EQ(bytesOf(path("Quendara.damaged")), c.bytes);
    } else {
      EXPECT_FALSE(QFile::exists(path("Quendara.damaged")));
    }
    EXPECT_TRUE(reports.isEmpty());
  }
}

TEST_F(HostileStoreTest, ADamagedCopyIsNeverOverwrittenByAnotherOne) {
  put(path("Quendara.nrz"), "first damage\r\n");
  ASSERT_TRUE(WritePackValue("G", "A", 1));
  put(path("Quendara.nrz"), "second damage\r\n");
  ASSERT_TRUE(WritePackValue("G", "A", 2));
  EXPECT_EQ(bytesOf(path("Quendara.damaged")), "first damage\r\n");
  EXPECT_EQ(bytesOf(path("Quendara.damaged.2")), "second damage\r\n");
}

// Only plain files are read: a pipe or an endless device in the store's place reads as the
// defaults at once, and a write refuses to replace it and says so once.
TEST_F(HostileStoreTest, APipeOrADeviceInTheStoresPlaceNeverHangs) {
  for (const bool fifo : {true, false}) {
    SCOPED_TRACE(fifo ? "fifo" : "link to /dev/zero");
    QFile::remove(path("Quendara.nrz"));
    ForgetPackStoreState();
    reports.clear();
    if (fifo) {
      ASSERT_EQ(::mkfifo(QFile::encodeName(path("Quendara.nrz")).constData(), 0644), 0);
    } else {
      ASSERT_TRUE(QFile::link("/dev/zero", path("Quendara.nrz")));
    }
    // A read that blocked on the pipe or read the device on and on would never come back.
    EXPECT_EQ(GetPackSetting("G", "Settings", "A", 7), 7);
    EXPECT_FALSE(WritePackValue("G", "A", 1));
    ASSERT_EQ(reports.size(), 1) << "said at the first write";
    EXPECT_TRUE(reports[0].contains("not a plain file")) << reports[0].toStdString();
    EXPECT_FALSE(WritePackValue("G", "B", 1));
    EXPECT_EQ(reports.size(), 1) << "reported once, not once per write";
    EXPECT_FALSE(QFileInfo(path("Quendara.nrz")).isFile());
  }
}

TEST_F(HostileStoreTest, ALinkedStoreIsWrittenThroughTheLink) {
  QTemporaryDir elsewhere;
  const QString target = elsewhere.path() + "/kept.nrz";
  put(target, "\"G\",\"A\",1\r\n");
  ASSERT_TRUE(QFile::link(target, path("Quendara.nrz")));
  ASSERT_TRUE(WritePackValue("G", "B", 2));
  EXPECT_TRUE(QFileInfo(path("Quendara.nrz")).isSymLink());
  EXPECT_EQ(bytesOf(target), "\"G\",\"A\",1\r\n\"G\",\"B\",2\r\n");
  EXPECT_EQ(GetPackSetting("G", "Settings", "B", 0), 2);
}

// A folder where the lock or the temporary file should be is reported at once, never waited on.
TEST_F(HostileStoreTest, AFolderInTheWayOfTheLockOrTheTemporaryFileIsReportedNotWaitedOn) {
  for (const char* blocked : {"Quendara.lock", "Quendara.tmp"}) {
    SCOPED_TRACE(blocked);
    QDir(gDataPath).removeRecursively();
    ForgetPackStoreState();
    reports.clear();
    ASSERT_TRUE(QDir().mkpath(path(blocked)));
    // Only a lock that is waited for and not had is reported as a busy store, and only after
    // its retries; a folder in the way is named at the first write.
    EXPECT_FALSE(WritePackValue("G", "A", 0));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(blocked));
    for (int i = 1; i < 5; ++i) EXPECT_FALSE(WritePackValue("G", "A", i));
    EXPECT_EQ(reports.size(), 1);
    EXPECT_TRUE(PackStoreHasUnsavedWrites());

    QDir(path(blocked)).removeRecursively();  // once the folder is gone the pending write goes through
    ASSERT_TRUE(WritePackValue("G", "B", 1));
    EXPECT_EQ(GetPackSetting("G", "Settings", "A", -1), 4);
    EXPECT_FALSE(PackStoreHasUnsavedWrites());
  }
}

// A store another instance keeps locked longer than a write waits: the write is tried again a
// little later and lands, without a report.
TEST_F(HostileStoreTest, AWriteThatFindsTheStoreBusyIsRetriedAndLands) {
  ASSERT_TRUE(WritePackValue("G", "A", 1));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    StoreLock lock(path("Quendara.lock"));
    const bool held = !lock.acquire(1000);
    const char signal = held ? 'y' : 'n';
    [[maybe_unused]] auto n = ::write(ready[1], &signal, 1);
    ::usleep(3500 * 1000);
    ::_exit(0);
  }
  char signal = 0;
  ASSERT_EQ(::read(ready[0], &signal, 1), 1);
  ASSERT_EQ(signal, 'y');
  EXPECT_FALSE(WritePackValue("G", "A", 2)) << "busy for longer than a write waits";
  EXPECT_TRUE(PackStoreHasUnsavedWrites());
  int status = 0;
  ::waitpid(holder, &status, 0);
  QElapsedTimer clock;
  clock.start();
  while (PackStoreHasUnsavedWrites() && clock.elapsed() < 8000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(PackStoreHasUnsavedWrites());
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 2);
  EXPECT_TRUE(reports.isEmpty());
  ::close(ready[0]);
  ::close(ready[1]);
}

// Two instances rewrite the store back to back; every write one of them was told had landed
// is still there at the end, and none was lost without a word. Every write goes to the disk,
// so the test keeps to a few hundred each; QUENDARA_STORE_WRITES sets more for a long run.
TEST_F(HostileStoreTest, TwoInstancesWritingBackToBackLoseNoWrite) {
  const int kWrites = qEnvironmentVariableIntValue("QUENDARA_STORE_WRITES") > 0 ? qEnvironmentVariableIntValue("QUENDARA_STORE_WRITES") : 300;
  constexpr int kKeys = 40;
  pid_t children[2];
  for (int child = 0; child < 2; ++child) {
    children[child] = ::fork();
    if (children[child] == 0) {
      ForgetPackStoreState();
      int unsaved = 0, lost = 0;
      for (int i = 1; i <= kWrites; ++i) {
        const QString key = QStringLiteral("P%1-%2").arg(child).arg(i % kKeys);
        if (!WritePackValue("G", key, i)) {
          ++unsaved;
          continue;
        }
        if (GetPackSetting("G", "Settings", key, 0) != i) ++lost;
      }
      ::_exit(lost > 0 ? 2 : unsaved > 0 && PackStoreHasUnsavedWrites() ? 3 : 0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: a write was lost, 3: a write never landed";
  }
  ForgetPackStoreState();
  for (int child = 0; child < 2; ++child)
    for (int k = 0; k < kKeys; ++k) {
      const int last = kWrites - ((kWrites - k) % kKeys);  // the last i with i % kKeys == k
      EXPECT_EQ(GetPackSetting("G", "Settings", QStringLiteral("P%1-%2").arg(child).arg(k), 0), last)
          << "P" << child << "-" << k;
    }
}

// Reads are served from what was read last, and see what another instance wrote at once.
TEST_F(HostileStoreTest, ReadsSeeAnotherInstancesWrite) {
  ASSERT_TRUE(WritePackValue("G", "A", 1));
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 1);
  put(path("other.tmp"), "\"G\",\"A\",9\r\n");  // the same size, written as an instance does
  ASSERT_EQ(::rename(QFile::encodeName(path("other.tmp")).constData(), QFile::encodeName(path("Quendara.nrz")).constData()), 0);
  EXPECT_EQ(GetPackSetting("G", "Settings", "A", 0), 9);
}

}  // namespace

}  // namespace shell
