#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_table.h"
#include "shell/window/globals.h"
#include "shell/main/main_window.h"
#include "shell/store/pack_store.h"
#include "shell/main/screen_sizes.h"
#include "shell/main/startup.h"
#include "support/shell_state.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

using namespace shell;

namespace {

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
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    } else {
      QFile::remove(path);
    }
  }
  void Store(const char* key, const QVariant& value) {
    gDataPath = data_.path() + "/";
    ASSERT_TRUE(WritePackValue(kAppTitle, key, value));
  }
  QVariant Stored(const char* key) {
    gDataPath = data_.path() + "/";
    return ReadPackValue(kAppTitle, key, QVariant());
  }
  StartupEnv Env() {
    StartupEnv env;
    env.programFolder = program_.path();
    env.dataFolder = data_.path() + "/";
    env.systemWarning = [this](const QString& text, const QString& title) { warnings_.push_back({text, title}); };
    env.packMessage = [this](const QString& text, const QString& title) { messages_.push_back({text, title}); };
    env.windowHooks.quit = [] {};
    return env;
  }

  shell_test::ShellSandbox sandbox_;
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
  EXPECT_EQ(gStartPos, gPosToIndex[gCurPos]);
  EXPECT_TRUE(gStartupDone);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(StartupTest, ReadsTheShellKeysIntoTheGlobalsAndTheMenuMarks) {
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

  Startup second = StartQuendara(Env());
  EXPECT_EQ(second.outcome, StartupOutcome::kAlreadyRunning);
  EXPECT_EQ(second.window, nullptr);
  EXPECT_EQ(warnings_, (std::vector<Shown>{{"Previous instance of Quendara is already running!", "Quendara"}}));
  EXPECT_TRUE(messages_.empty());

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
  ASSERT_TRUE(QDir().mkpath(data_.path() + "/" + kInstanceLockFile));
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].text.startsWith("Settings and best results cannot be saved")) << messages_[0].text.toStdString();
}

// A pipe in the store's place reads as no store: the program starts with every default.
TEST_F(StartupTest, APipeInTheStoresPlaceStillStartsTheProgram) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(data_.path() + "/Quendara.nrz").constData(), 0644), 0);
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(StartupTest, AReadOnlyDataFolderStillStartsTheProgram) {
  if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop the superuser; the folder-in-the-way case covers it";
  ASSERT_TRUE(QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::ExeOwner));
  Startup started = StartQuendara(Env());
  QFile::setPermissions(data_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
  EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(StartupTest, ALockLeftByAnEndedRunDoesNotBlockTheStart) {
  // A lock file naming a process that no longer runs, as a crash leaves it.
  QFile stale(data_.path() + "/" + kInstanceLockFile);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("999999999\nquendara\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  stale.close();
  Startup started = StartQuendara(Env());
  EXPECT_EQ(started.outcome, StartupOutcome::kRunning);
  EXPECT_TRUE(warnings_.empty());
}

}  // namespace
