/*
 * Starts the whole program through StartQuendara and checks the outcome, the window and game, the
 * globals read from the store and the messages. The StartupTest fixture gives each test its own
 * program and data folders; a test prepares those, then passes Env() to the start. System warnings
 * and pack messages land in two separate lists, so a test can tell which channel spoke and how
 * often. HostileStoreStartup repeats the start with damaged or odd things in the store's place. A
 * Startup holds its window and instance lock, so resetting it ends that run.
 */
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_window.h"
#include "shell/store/pack_store.h"
#include "shell/store/store_file.h"
#include "shell/main/screen_sizes.h"
#include "shell/main/startup.h"
#include "support/shell_state.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// Compared as a whole, so that one comparison of lists checks the number, order, text and title of
// the boxes.
struct Shown {
  QString text;
  QString title;
  bool operator==(const Shown&) const = default;
};

// A program folder (with or without the companion library) and a data folder of its own,
// with every box collected instead of shown.
class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override { PutLibrary(true); }

  void PutLibrary(bool present) {
    const QString path = program_.path() + "/" + kCompanionLibrary;
    if (present) {
      // Opening for writing creates an empty file, which is enough for the start to run.
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
      QFile::remove(path);
    }
  }
  void Store(const char* key, const QVariant& value) {
    // The pack store finds its file through this global, which must end in a slash. It is set on
    // each access, so the helpers work before a start as well as after one.
    gDataPath = data_.path() + "/";
    ASSERT_TRUE(WritePackValue(kAppTitle, key, value));
  }
  QVariant Stored(const char* key) {
    gDataPath = data_.path() + "/";
    return ReadPackValue(kAppTitle, key, QVariant());
  }
  // Each start gets a fresh environment, but the boxes of all starts in one test go to the same
  // two lists, so their counts add up.
  StartupEnv Env() {
    StartupEnv env;
    env.programFolder = program_.path();
    env.dataFolder = data_.path() + "/";
    env.systemWarning = [this](const QString& text, const QString& title) { warnings_.push_back({text, title}); };
    env.packMessage = [this](const QString& text, const QString& title) { messages_.push_back({text, title}); };
    // Does nothing, so that a window asking to quit cannot end the test run.
    env.windowHooks.quit = [] {};
    return env;
  }

  shell_test::ShellSandbox sandbox_;
  // The tests keep each Startup in a local, so windows and locks are gone before these folders are
  // removed.
  QTemporaryDir program_;
  QTemporaryDir data_;
  std::vector<Shown> warnings_;
  std::vector<Shown> messages_;
};

TEST_F(StartupTest, ShowsTheMainWindowTitledQuendaraWithAGameOpenInsideIt) {
  Startup started = StartQuendara(Env());
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  MDIfrmMain& main = *started.window;
  EXPECT_TRUE(main.isVisible());
  EXPECT_EQ(main.windowTitle(), "Quendara");
  EXPECT_TRUE(main.windowFlags() & Qt::FramelessWindowHint);
  GameWindow* game = CurrentGameWindow();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->parentWidget(), &main);
  EXPECT_TRUE(game->isVisible());
  // The saved mode 0 sizes the main window around whichever game the start opened.
  const QSize wanted = WindowedMainTwips(0, CurrentGameTitle(), game->size() * kTwipsPerPixel, {});
  EXPECT_EQ(main.size(), QSize(TwipsToPx(wanted.width()), TwipsToPx(wanted.height())));
  EXPECT_EQ(CaptionModel::instance().line().text, CurrentGameTitle());
  // gStartPos holds an index into gTitles, while gCurPos is a position in the game order;
  // gPosToIndex leads from the second to the first.
  EXPECT_EQ(gStartPos, gPosToIndex[gCurPos]);
  EXPECT_TRUE(gStartupDone);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StartupTest, ReadsTheShellKeysIntoTheGlobalsAndTheMenuMarks) {
  // Stored first, because the start itself fills the globals and menu marks. Some keys differ from
  // their globals: SrOn goes to gRounded, ShoDe to gShortDesc, NoYear2 to gHideYear, MDIback to
  // gGreyBack and Ami to gMultiInstance.
  Store("SoundOn", false);
  Store("SrOn", false);
  Store("ShoDe", false);
  Store("SortGames", false);
  Store("NoYear2", false);
  Store("MDIback", false);
  Store("Ami", true);
  Startup started = StartQuendara(Env());
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_FALSE(gSoundOn);
  EXPECT_FALSE(gRounded);
  EXPECT_FALSE(gShortDesc);
  EXPECT_FALSE(gSortGames);
  EXPECT_FALSE(gHideYear);
  EXPECT_FALSE(gGreyBack);
  EXPECT_TRUE(gMultiInstance);
  EXPECT_EQ(gScreenMode, 0);
  MainMenu& menu = started.window->mainMenu();
  for (const char* item : {"mnuSound", "mnuRounded", "mnuShort", "mnuSort", "mnuYear", "mnuGradient"})
    EXPECT_FALSE(menu.item(item)->isChecked()) << item;
  EXPECT_TRUE(menu.item("mnuAmi")->isChecked());
  EXPECT_EQ(menu.gameSubmenus()[0]->title(), "Games #1");  // unsorted
  EXPECT_TRUE(menu.item("stgame0")->isChecked());
  EXPECT_EQ(menu.item("stgame1")->text(), "Selected game (none)");
}

TEST_F(StartupTest, OpensTheSelectedStartingGame) {
  // Siga set to 1 makes the start go by the title in SGame.
  Store("Siga", 1);
  Store("SGame", "Mahjong");
  Startup started = StartQuendara(Env());
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_EQ(CurrentGameTitle(), "Mahjong");
  EXPECT_EQ(CurrentGameWindow()->objectName(), "frmMahjong");
  EXPECT_EQ(gTitles[gStartPos], "Mahjong");
  EXPECT_EQ(gStartChoice, 0);  // later openings go by position
  EXPECT_TRUE(started.window->mainMenu().item("stgame1")->isChecked());
  EXPECT_EQ(started.window->mainMenu().item("stgame1")->text(), "Selected game (Mahjong)");
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StartupTest, AnUnknownStartingGameIsReportedAndARandomOneOpensWhileTheStoreKeepsTheTitle) {
  Store("Siga", 1);
  Store("SGame", "Nowhere Chess");
  Startup started = StartQuendara(Env());
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_EQ(messages_, (std::vector<Shown>{{"Starting game Nowhere Chess not found.", "Quendara"}}));
  ASSERT_NE(CurrentGameWindow(), nullptr);
  EXPECT_FALSE(CurrentGameTitle().isEmpty());
  // Only the running program falls back on "none". Saving that would lose the user's choice, so
  // both keys are read again from the store to show they are untouched.
  EXPECT_EQ(gStartGame, "none");
  EXPECT_EQ(Stored("SGame").toString(), "Nowhere Chess");
  EXPECT_EQ(Stored("Siga").toInt(), 1);
}

TEST_F(StartupTest, WithoutTheCompanionLibraryTheMessageShowsAndNoWindowIsMade) {
  Store("SoundOn", true);  // a pack store file that exists changes nothing
  PutLibrary(false);
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kLibraryMissing);
  EXPECT_EQ(started.window, nullptr);
  // A missing library is told through packMessage, whereas a second instance is told through
  // systemWarning.
  EXPECT_EQ(messages_, (std::vector<Shown>{{"File 'Quendara.dll' not found, needed to run Quendara!", "Quendara"}}));
  EXPECT_TRUE(warnings_.empty());

  // A development build starts without it.
  StartupEnv dev = Env();
  dev.checkLibrary = false;
  started = {};
  EXPECT_EQ(StartQuendara(std::move(dev)).outcome, StartupOutcome::kRunning);
}

TEST_F(StartupTest, ASecondInstanceIsRefusedUnlessSeveralAreAllowed) {
  Startup first = StartQuendara(Env());
  ASSERT_EQ(first.outcome, StartupOutcome::kRunning);
  ASSERT_NE(first.instanceLock, nullptr);

  // The first run is still alive in this process and holds the lock, so this start is treated like
  // one from another process.
  Startup second = StartQuendara(Env());
  EXPECT_EQ(second.outcome, StartupOutcome::kAlreadyRunning);
  EXPECT_EQ(second.window, nullptr);
  EXPECT_EQ(warnings_, (std::vector<Shown>{{"Previous instance of Quendara is already running!", "Quendara"}}));
  EXPECT_TRUE(messages_.empty());

  // With Ami on, the start goes ahead although the first run still holds the lock. The one warning
  // counted below is left from the refusal above.
  Store("Ami", true);
  second = StartQuendara(Env());
  EXPECT_EQ(second.outcome, StartupOutcome::kRunning);
  EXPECT_NE(second.window, nullptr);
  EXPECT_EQ(warnings_.size(), 1u);

  // Once the first has ended, a new start takes the lock again.
  second = {};
  first = {};
  Store("Ami", false);
  Startup third = StartQuendara(Env());
  EXPECT_EQ(third.outcome, StartupOutcome::kRunning);
  EXPECT_NE(third.instanceLock, nullptr);
}

// A lock that cannot be made is no other instance: the program starts, and says once that
// its settings cannot be saved.
TEST_F(StartupTest, AnInstanceLockThatCannotBeMadeStillStartsTheProgram) {
  // A folder under the lock file's name keeps that file from being created, even for the
  // superuser, whom permissions would not stop.
  ASSERT_TRUE(QDir().mkpath(data_.path() + "/" + kInstanceLockFile));
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.startsWith("Settings and best results cannot be saved")) << messages_[0].text.toStdString();
}

// A pipe in the store's place reads as no store: the program starts with every default.
TEST_F(StartupTest, APipeInTheStoresPlaceStillStartsTheProgram) {
  // Opening a pipe for reading normally blocks until a writer appears, so a start that opened it
  // like a plain file would hang here rather than fail.
  ASSERT_EQ(::mkfifo(QFile::encodeName(data_.path() + "/Quendara.nrz").constData(), 0644), 0);
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(StartupTest, AReadOnlyDataFolderStillStartsTheProgram) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser; the folder-in-the-way case covers it";
  // The folder can still be listed and entered, but takes no new files.
  ASSERT_TRUE(QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::ExeOwner));
  Startup started = StartQuendara(Env());
  // Write permission comes back before the checks, so that the temporary folder can be removed
  // whatever they find.
  QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_EQ(messages_.size(), 1u);
}

// A store in the data folder that is damaged, or something else in its place.
struct HostileStart {
  const char* name;
  QByteArray bytes;                   // the store's bytes, when make is empty
  // Given without the line end, which the test adds when it compares.
  std::vector<QByteArray> readable;   // record lines that must come back byte for byte
  bool damaged = false;               // holds lines no reader can use: the original is kept
  // Returns false when the odd thing could not be made, which stops the test before any start.
  std::function<bool(const QString& store)> make = {};  // puts something odd in the store's place
};
// GoogleTest finds this overload and prints the case's name in a failure, instead of the bytes of
// the object.
void PrintTo(const HostileStart& c, std::ostream* os) { *os << c.name; }

std::vector<HostileStart> HostileStarts() {
  // Each line is built from a C string, which ends at its first NUL, so a line holding one cannot
  // be listed this way.
  const auto lines = [](std::initializer_list<const char*> l) { return std::vector<QByteArray>(l.begin(), l.end()); };
  // The NUL case passes its length because the constructor would otherwise stop at the first NUL:
  // 11 bytes of record and line end, 3 NULs and 2 bytes of line end make 16. In the first case the
  // carriage return has no line feed after it, so it belongs to the text and must not end the
  // record.
  return {
      {"carriage return in a text", "\"G\",\"A\",\"one\rtwo\"\r\n\"Quendara\",\"SoundOn\",#TRUE#\r\n",
       lines({"\"G\",\"A\",\"one\rtwo\""})},
      {"invalid UTF-8", "\"G\",\"B\",\"\xff\xfe\xc3\"\r\n", lines({"\"G\",\"B\",\"\xff\xfe\xc3\""})},
      {"huge exponent", "\"G\",\"C\",1e308\r\n", lines({"\"G\",\"C\",1e308"})},
      {"odd values", "\"G\",\"D\",  -0012 \r\n\"Quendara\",\"Siga\",7\r\n", lines({"\"G\",\"D\",  -0012 ", "\"Quendara\",\"Siga\",7"})},
      {"garbage lines", "\"G\",\"F\",1\r\nnot a record\r\n\"G\",\"H\r\n", lines({"\"G\",\"F\",1"}), true},
      {"NUL bytes", QByteArray("\"G\",\"I\",2\r\n\0\0\0\r\n", 16), lines({"\"G\",\"I\",2"}), true},
      {"truncated", "\"G\",\"J\",3\r\n\"Quendara\",\"SoundOn\",#TR", lines({"\"G\",\"J\",3"}), true},
      {"a huge line", "\"G\",\"L\",4\r\n" + QByteArray(4 * 1024 * 1024, 'x') + "\r\n", lines({"\"G\",\"L\",4"}), true},
      {"a pipe", {}, {}, false, [](const QString& store) { return ::mkfifo(QFile::encodeName(store).constData(), 0644) == 0; }},
      {"a link to an endless device", {}, {}, false, [](const QString& store) { return QFile::link("/dev/zero", store); }},
      {"a folder", {}, {}, false, [](const QString& store) { return QDir().mkpath(store); }},
      {"a link to nowhere", {}, {}, false, [](const QString& store) { return QFile::link(store + ".gone", store); }},
      {"larger than a store can be", {}, {}, false,
       [](const QString& store) {
         // Begins with a valid record and then grows to one byte past kMaxStoreBytes, so a good
         // first line does not make it a store.
         QFile file(store);
         return file.open(QIODevice::WriteOnly) && file.write("\"G\",\"A\",1\r\n") > 0 && file.resize(kMaxStoreBytes + 1);
       }},
  };
}

class HostileStoreStartup : public StartupTest, public ::testing::WithParamInterface<HostileStart> {};

// Whatever stands in the store's place, the program starts to its window. A damaged store keeps
// every record it could read, byte for byte, through the next saved setting, and its original
// beside it; something that is no store is left as it is, and that settings cannot be saved is
// said once.
TEST_P(HostileStoreStartup, StartsToItsWindowAndASavedSettingLosesNothing) {
  const HostileStart& c = GetParam();
  const QString store = data_.path() + "/Quendara.nrz";
  if (c.make) {
    ASSERT_TRUE(c.make(store));
  } else {
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(c.bytes);
  }
  QElapsedTimer clock;
  clock.start();
  Startup started = StartQuendara(Env());
  RecordProperty("start_ms", static_cast<int>(clock.elapsed()));  // looked at, never asserted
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  ASSERT_NE(started.window, nullptr);
  EXPECT_TRUE(started.window->isVisible());
  EXPECT_NE(CurrentGameWindow(), nullptr);
  EXPECT_TRUE(warnings_.empty());

  QAction* sound = started.window->mainMenu().item("mnuSound");
  ASSERT_NE(sound, nullptr);
  // Two triggers switch the sound over and back, so there are two saves and the setting ends as it
  // began. In the cases that keep a store it began as on, stored or by default, hence the #TRUE#
  // expected below.
  sound->trigger();
  sound->trigger();
  // QFileInfo keeps what it has read, so it is made only after both saves.
  const QFileInfo info(store);
  if (c.make) {
    ASSERT_EQ(messages_.size(), 1u) << "said once, not once per write";
    EXPECT_TRUE(messages_[0].text.startsWith("Settings and best results cannot be saved")) << messages_[0].text.toStdString();
    // The expression is true only for an ordinary file below the size limit, which is what a new
    // store written over the pipe, folder or oversized file would be.
    EXPECT_FALSE(info.isFile() && !info.isSymLink() && info.size() < kMaxStoreBytes) << "left as it was";
    return;
  }
  EXPECT_TRUE(messages_.empty());
  QFile file(store);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Splitting at line feeds alone leaves the carriage return at the end of each line, hence the
  // '\r' added below. It also keeps the text with a carriage return inside it in one piece.
  const QList<QByteArray> after = file.readAll().split('\n');
  for (const QByteArray& line : c.readable) EXPECT_TRUE(after.contains(line + '\r')) << line.toStdString();
  EXPECT_TRUE(after.contains("\"Quendara\",\"SoundOn\",#TRUE#\r"));
  QFile damaged(data_.path() + "/Quendara.damaged");
  // The original is set aside only when part of it could not be read. The copy must then equal the
  // bytes written at the beginning, garbage included.
  if (c.damaged) {
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_EQ(damaged.readAll(), c.bytes);
  } else {
    EXPECT_FALSE(damaged.exists());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileStoreStartup, ::testing::ValuesIn(HostileStarts()),
                         [](const ::testing::TestParamInfo<HostileStart>& info) {
                           std::string name;
                           // GoogleTest wants letters, digits and underscores in these names, so
                           // "a pipe" becomes a_pipe. Names must stay distinct after this change.
                           // The cast is needed because std::isalnum is undefined for negative
                           // values other than EOF.
                           for (const char ch : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

// The audio output and the sounds come with the first sound played, not with the start.
TEST_F(StartupTest, TheStartOpensNoAudioOutput) {
  Startup started = StartQuendara(Env());
  ASSERT_EQ(started.outcome, StartupOutcome::kRunning);
  // Lets work posted during the start run first, so that audio opened a moment later would be
  // noticed too.
  QCoreApplication::processEvents();
  // Linux lists here the files mapped into the process, so a loaded library shows up by name. The
  // list covers the whole process, so the test program itself must not link either library.
  QFile maps(QStringLiteral("/proc/self/maps"));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  EXPECT_FALSE(mapped.contains("quendara_audio"));
  EXPECT_FALSE(mapped.contains("libQt6Multimedia"));
}

TEST_F(StartupTest, ALockLeftByAnEndedRunDoesNotBlockTheStart) {
  // A lock file naming a process that no longer runs, as a crash leaves it.
  QFile stale(data_.path() + "/" + kInstanceLockFile);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // The layout QLockFile reads: process id, program name, host name. The id is higher than Linux
  // hands out, and the host name must be this machine's, because QLockFile can check for a live
  // process only on its own host.
  stale.write("999999999\nquendara\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  // Closing writes the buffered text out before the start reads the file.
  stale.close();
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
}

}  // namespace

}  // namespace shell
