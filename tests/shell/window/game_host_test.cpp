/*
 * Runs GameHost against fake game windows and checks what opening, restarting and switching games
 * does to them. Windows are registered by form name; OpenGame turns a table position into a title
 * and a window inside main_, and the window's formLoad asks SkipGameLoad whether it may set itself
 * up. The fakes count setups, refusals, exits and destructions in gRecord. A replaced window is
 * stopped through exitGame and deleted only later, so tests that count destructions first run the
 * deferred deletes.
 */
#include "shell/window/caption_status.h"
#include "shell/window/game_host.h"
#include "shell/window/game_registry.h"
#include "shell/window/game_table.h"
#include "shell/window/game_window.h"
#include "shell/window/globals.h"
#include "shell/main/main_menu.h"
#include "shell/window/placeholder_window.h"
#include "shell/window/waits.h"
#include "support/shell_state.h"
#include "support/window_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

namespace shell {

namespace {

struct Record {
  int setups = 0;
  int refusals = 0;
  int exits = 0;
  int destroyed = 0;
  std::vector<int> reloadParams;
};
Record gRecord;

// A game window that records what the shell does to it.
class TestGameWindow : public GameWindow {
 public:
  TestGameWindow(const QString& name, QWidget* parent) : GameWindow(name, parent) {
    addOptionsMenu();
    resize(300, 200);
  }
  ~TestGameWindow() override { ++gRecord.destroyed; }

  void formLoad() override {
    if (SkipGameLoad(objectName())) {
      ++gRecord.refusals;
      return;
    }
    ++gRecord.setups;
    gRecord.reloadParams.push_back(gReloadParam);
    gHelpText = "test help";
  }
  void exitGame() override {
    ++gRecord.exits;
    stop_ = true;
  }

  // Restarts itself from one of its own handlers and goes on using its members afterwards.
  void restartSelf(int param) {
    // Set before OpenGame, since the new window's formLoad reads it during that call. The last
    // line then writes to a member of a window that has already been replaced, which works only
    // while its deletion is still pending.
    gReloadParam = static_cast<std::int16_t>(param);
    OpenGame(gCurPos);
    restarted_ = true;
  }
  // A real-time loop running until the shell stops the game.
  int runLoop() {
    BusyScope busy(this);
    // stop_ is looked at only between frames, so a stop that arrives during the first step still
    // lets the second one run: the window must stay alive until the loop returns. frames_ counts
    // steps, two per pass.
    while (!stop_) {
      // One frame: two paced steps, each drawn.
      for (int step = 0; step < 2; ++step) {
        WaitMs(10);
        ++frames_;
      }
    }
    return frames_;
  }
  bool restarted_ = false;

 private:
  bool stop_ = false;
  int frames_ = 0;
};

const char* const kTestWindows[] = {"frmMahjong", "frmTandry", "frmMonopoly"};

// deleteLater posts an event that the test body, running outside an event loop, would not
// otherwise see handled. A null receiver covers every object.
void RunDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

using shell_test::PositionOfTitle;

class GameHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gRecord = {};
    for (const char* name : kTestWindows)
      RegisterGameWindow(name, [name](QWidget* parent) { return new TestGameWindow(name, parent); });
    main_.resize(800, 600);
    main_.show();
  }
  void TearDown() override {
    for (const char* name : kTestWindows) UnregisterGameWindow(name);
  }
  TestGameWindow* current() const { return dynamic_cast<TestGameWindow*>(host_.current()); }

  // Declaration order matters: main_ and the counters the hooks write to come before host_, so
  // they exist when it is built and outlive it when members are destroyed in reverse.
  shell_test::ShellSandbox sandbox_;
  QWidget main_;
  int helpCloses_ = 0;
  int resizes_ = 0;
  std::vector<bool> gameButton_;
  GameHost host_{&main_, GameHostHooks{
                             [this] {
                               // The layout hook must run while the size is unlocked; OpenGame
                               // leaves gSizeLock set once it is done.
                               EXPECT_FALSE(gSizeLock);
                               ++resizes_;
                             },
                             [this] { ++helpCloses_; },
                             [this](bool enabled) { gameButton_.push_back(enabled); },
                         }};
  const int mahjong_ = PositionOfTitle("Mahjong");
  const int pasqua_ = PositionOfTitle("Pasqua");
};

TEST_F(GameHostTest, OpensTheChosenGameLoadedCentredAndShownInsideTheMainWindow) {
  host_.OpenGame(mahjong_);
  TestGameWindow* window = current();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->parentWidget(), &main_);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->pos(), CenteredGamePos(main_.size(), window->size()));
  EXPECT_TRUE(window->mnuGame()->menuAction()->isVisible());
  EXPECT_TRUE(window->mnuGame()->isEnabled());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(gRecord.setups, 1);
  EXPECT_EQ(gRecord.refusals, 0);
  EXPECT_EQ(gHelpText, "test help");
  EXPECT_EQ(CurrentGameTitle(), "Mahjong");
  EXPECT_EQ(CaptionModel::instance().line().text, "Mahjong");
  EXPECT_EQ(resizes_, 1);
  EXPECT_TRUE(gSizeLock);
  EXPECT_EQ(gameButton_, std::vector<bool>{true});
  EXPECT_TRUE(gGameShown);
  EXPECT_EQ(gStartChoice, 0);
  EXPECT_EQ(gReloadParam, kNoReloadParam);
}

TEST_F(GameHostTest, SelfRestartHandsTheReloadParamToTheNextLoadAndKeepsHelpOpen) {
  host_.OpenGame(mahjong_);
  QPointer<TestGameWindow> first = current();
  ASSERT_TRUE(first);
  const int helpClosesBefore = helpCloses_;

  first->restartSelf(7);
  ASSERT_TRUE(first);  // still alive for the rest of its own handler
  EXPECT_TRUE(first->restarted_);
  EXPECT_NE(current(), first.data());
  EXPECT_EQ(gRecord.exits, 1);
  EXPECT_EQ(gRecord.reloadParams, (std::vector<int>{kNoReloadParam, 7}));
  EXPECT_EQ(gReloadParam, kNoReloadParam);
  EXPECT_EQ(helpCloses_, helpClosesBefore);
  EXPECT_FALSE(first->isVisible());

  RunDeferredDeletes();
  EXPECT_FALSE(first);
  EXPECT_EQ(gRecord.destroyed, 1);
  EXPECT_EQ(gRecord.exits, 1);
}

TEST_F(GameHostTest, OpeningAnotherGameClosesHelpAndDropsTheReloadParam) {
  host_.OpenGame(mahjong_);
  const int helpClosesBefore = helpCloses_;
  // A parameter left over from the open game. It is meant only for a reload of that same game, so
  // Pasqua must load with kNoReloadParam.
  gReloadParam = 9;
  host_.OpenGame(pasqua_);
  EXPECT_EQ(helpCloses_, helpClosesBefore + 1);
  EXPECT_EQ(gRecord.reloadParams.back(), kNoReloadParam);
  EXPECT_EQ(gRecord.exits, 1);
  EXPECT_EQ(current()->objectName(), "frmTandry");
  EXPECT_EQ(CurrentGameTitle(), "Pasqua");
}

TEST_F(GameHostTest, SwitchingGameFromInsideARealTimeLoopWaitsForTheLoopToEnd) {
  host_.OpenGame(mahjong_);
  QPointer<TestGameWindow> looping = current();
  // As in the program, the loop runs inside an event handler and the switch comes from a
  // menu command handled while the loop waits.
  int frames = 0;
  QEventLoop outer;
  QTimer::singleShot(0, &host_, [&] {
    frames = looping->runLoop();
    outer.quit();
  });
  // Due 5 ms after the start, usually inside the loop's first 10 ms wait, so OpenGame runs nested
  // within runLoop on the very window it replaces.
  QTimer::singleShot(5, &host_, [this] { host_.OpenGame(pasqua_); });
  outer.exec();
  EXPECT_GE(frames, 1);
  EXPECT_EQ(gRecord.exits, 1);
  EXPECT_EQ(CurrentGameTitle(), "Pasqua");
  ASSERT_NE(current(), nullptr);
  EXPECT_NE(current(), looping.data());
  RunDeferredDeletes();
  EXPECT_FALSE(looping);
  EXPECT_EQ(gRecord.destroyed, 1);
}

TEST_F(GameHostTest, LoadGuardRefusesEveryLoadButTheOneTheShellIsOpening) {
  struct Case {
    const char* curForm;
    bool building, closing, skip;
  } cases[] = {
      {"frmMahjong", false, false, false}, {"frmMahjong", true, false, true}, {"frmMahjong", false, true, true},
      {"", false, false, true},            {"frmTandry", false, false, true},
  };
  for (const Case& c : cases) {
    gCurForm = c.curForm;
    gBuildingTable = c.building;
    gShellClosing = c.closing;
    gLastStatus = "L 3";
    EXPECT_EQ(SkipGameLoad("frmMahjong"), c.skip) << c.curForm << c.building << c.closing;
    EXPECT_EQ(gLastStatus.isEmpty(), !c.skip);
  }
  gBuildingTable = gShellClosing = false;

  // A window loaded only to lend its pictures runs none of its set-up.
  host_.OpenGame(mahjong_);
  // The open game is Mahjong, so the guard refuses frmTandry: refusals rises to 1 while setups
  // stays at the 1 from OpenGame.
  TestGameWindow lender("frmTandry", nullptr);
  lender.formLoad();
  EXPECT_EQ(gRecord.setups, 1);
  EXPECT_EQ(gRecord.refusals, 1);
}

TEST_F(GameHostTest, MissingStartingGameIsReportedAndOneRandomGameOpens) {
  gStartChoice = 1;
  // A starting game missing from the table is reported, forgotten by setting gStartGame to "none",
  // and replaced by a random one; gameOpened fires once, not for the failed try as well.
  gStartGame = "Nosuch";
  int opened = 0;
  QObject::connect(&host_, &GameHost::gameOpened, [&opened] { ++opened; });
  host_.OpenGame(0);
  EXPECT_EQ(sandbox_.messages, QStringList{"Starting game Nosuch not found."});
  EXPECT_EQ(gStartGame, "none");
  EXPECT_EQ(opened, 1);
  EXPECT_NE(current(), nullptr) << "one of the built windows, not the placeholder";
  EXPECT_EQ(gStartChoice, 0);
  EXPECT_FALSE(gShellClosing);
}

TEST_F(GameHostTest, TheTwoLateLayoutWindowsLoadAgainAtTheirFinalSize) {
  host_.OpenGame(PositionOfTitle("Monopoly INT"));
  EXPECT_EQ(gRecord.setups, 2);
  host_.OpenGame(mahjong_);
  EXPECT_EQ(gRecord.setups, 3);
}

TEST_F(GameHostTest, StartingAndLastGameReopenTheFirstAndTheOpenGame) {
  host_.OpenGame(mahjong_);
  host_.OpenGame(pasqua_);
  mnuLast();  // restarts the open game
  EXPECT_EQ(CurrentGameTitle(), "Pasqua");
  EXPECT_EQ(gRecord.exits, 2);
  mnuStarting();
  EXPECT_EQ(CurrentGameTitle(), "Mahjong");
  playRandom();
  EXPECT_GE(gCurPos, 0);
  EXPECT_LT(gCurPos, gGameCount);
  EXPECT_EQ(CurrentGameTitle(), gTitles[gPosToIndex[gCurPos]]);
  // One exit for each change: to Pasqua, its restart, back to Mahjong, and the random pick, which
  // counts even if it lands on Mahjong again.
  EXPECT_EQ(gRecord.exits, 4);
}

TEST_F(GameHostTest, RandomGameLandsOnBuiltTitlesOnlyWhileOthersAreUnbuilt) {
  const QStringList built{"Mahjong", "Tandry", "Pasqua", "Gallendo", "Vossel", "Monopoly INT"};
  QStringList landed;
  for (int pick = 0; pick < 40; ++pick) {
    playRandom();
    ASSERT_NE(current(), nullptr) << CurrentGameTitle().toStdString();
    EXPECT_TRUE(built.contains(CurrentGameTitle())) << CurrentGameTitle().toStdString();
    if (!landed.contains(CurrentGameTitle())) landed << CurrentGameTitle();
    RunDeferredDeletes();
  }
  // With six titles chosen evenly and independently, 40 picks that stay within three of them have
  // a chance of about 2 in 100 billion, so a failure points to a skewed choice.
  EXPECT_GE(landed.size(), 4) << "the choice spreads over the built titles";
}

TEST_F(GameHostTest, PositionsOutsideTheTableAreIgnored) {
  host_.OpenGame(mahjong_);
  TestGameWindow* open = current();
  // The valid positions run from 0 to gGameCount - 1. These two are refused before the open game
  // is stopped, hence no exit.
  host_.OpenGame(-1);
  host_.OpenGame(gGameCount);
  EXPECT_EQ(current(), open);
  EXPECT_EQ(gRecord.exits, 0);
}

TEST_F(GameHostTest, AGameNotBuiltYetOpensThePlaceholderThatSaysSo) {
  host_.OpenGame(PositionOfTitle("Harvesk"));
  QPointer<PlaceholderGameWindow> placeholder = dynamic_cast<PlaceholderGameWindow*>(host_.current());
  ASSERT_TRUE(placeholder);
  EXPECT_EQ(placeholder->notice(), "Harvesk is not built yet.");
  EXPECT_EQ(placeholder->size(), QSize(640, 480));
  EXPECT_EQ(PlaceholderWindowSize("frmYamb"), QSize(640, 480)) << "a built window gives its own size";
  const QList<QAction*> items = placeholder->mnuGame()->actions();
  ASSERT_EQ(items.size(), 1);
  EXPECT_EQ(items[0]->text(), "New Game");

  // The action belongs to the window being replaced, so that window must outlive the trigger call;
  // it goes with the deferred deletes.
  items[0]->trigger();  // restarts from its own menu
  EXPECT_NE(host_.current(), placeholder.data());
  RunDeferredDeletes();
  EXPECT_FALSE(placeholder);
}

TEST(CenterGame, PlacesTheWindowOnePixelLeftAndNineBelowTheCentre) {
  // Half the size difference, less 1 across and plus 9 down: (800-600)/2-1 = 99 and (600-400)/2+9
  // = 109. When the game is larger the half must round down: (640-783)/2 is -71.5, taken as -72,
  // giving -73. Plain C++ integer division would give -71 and place the window at -72.
  struct Case {
    QSize main, game;
    QPoint pos;
  } cases[] = {
      {{800, 600}, {600, 400}, {99, 109}},
      {{300, 200}, {300, 200}, {-1, 9}},
      {{640, 480}, {783, 568}, {-73, -35}},
  };
  for (const Case& c : cases) EXPECT_EQ(CenteredGamePos(c.main, c.game), c.pos);
}

}  // namespace

}  // namespace shell
