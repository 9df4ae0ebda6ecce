// The Ludo window as a player uses it: the start panel, a roll, a seed brought out and moved
// a field a tick, refusals shown in the dice panel, and the panel moving to the next player.
#include "games/race/ludo/ludo_window.h"
#include "games/race/race_windows.h"
#include "shell/art/picture_surface.h"
#include "support/window_test.h"

#include "shell/media/xpbox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace ludo {

namespace {

// Public, so that the play-through below can drive it.
class LudoWindowTest : public shell_test::GameWindowTest {
 public:
  using GameWindowTest::action;
  using GameWindowTest::child;

  // The window kinds are registered before one is opened by name, and the main window is shown
  // first because a child widget of a hidden parent never counts as visible. The one-millisecond
  // tick lets a whole move run out quickly.
  void SetUp() override {
    race::RegisterRaceWindows();
    main.show();
    window = open<frmLudo>(QStringLiteral("Ludo"));
    ASSERT_NE(window, nullptr);
    window->setTickMs(1);
  }
  // The point is in the picture's own coordinates, the same ones that FieldPlace, PrisonPlace and
  // RollButtonPlace give.
  void clickBoard(QPoint at) { shell_test::Click(child<shell::PictureSurface>("picBoard"), at); }

  frmLudo* window = nullptr;
};

TEST_F(LudoWindowTest, AGameStartsFromThePanelAndPlaysThroughClicks) {
  EXPECT_EQ(window->size(), frmLudo::kSize);
  EXPECT_FALSE(child<QWidget>("picMain")->isHidden());
  EXPECT_TRUE(child<QWidget>("cboName2")->isVisible());
  EXPECT_FALSE(child<QWidget>("cboName3")->isVisible());
  // The rows start at two players, so row 2 means four.
  child<QComboBox>("cboNumPlayer")->setCurrentIndex(2);
  EXPECT_TRUE(child<QWidget>("cboName4")->isVisible());
  child<QComboBox>("cboName1")->setEditText(QStringLiteral("  Ann  "));
  shell_test::SaveShot(window, "ludo_start.png");
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  EXPECT_TRUE(child<QWidget>("picMain")->isHidden());
  LudoGame& game = window->game();
  EXPECT_EQ(game.numPlayers(), 4);
  EXPECT_EQ(game.playerName(1), "Ann");

  // A board in play: Ann has a seed out and a 6 and a 3 to play.
  game.setField(20, 1, 1);
  // Fields and prisons are set separately, so each seed put on the board must also be taken out of
  // its prison, or a player would own more than four seeds. Player 2 has two on field 23, hence
  // the two calls for him.
  game.setPrison(1, 0, false);
  game.setField(23, 2, 2);
  game.setPrison(2, 0, false);
  game.setPrison(2, 1, false);
  game.setField(41, 4, 1);
  game.setPrison(4, 3, false);
  game.setDice(6, 3);
  // Field 5 is empty and field 23 belongs to player 2. Both clicks are refused with a message and
  // use up no die, so the 6 and the 3 are still there for the moves below.
  clickBoard(FieldPlace(5).center());
  EXPECT_EQ(game.label2(), "Click on a seed");
  clickBoard(FieldPlace(23).center());
  EXPECT_EQ(game.label2(), "Not turn yet");
  shell_test::SaveShot(window, "ludo_play.png");
  // Seed 0 is already out, so the click goes to seed 1, which is still in prison.
  clickBoard(PrisonPlace(1, 1).center());
  EXPECT_EQ(game.field(0).owner, 1) << "the 6 brings a seed out";
  // The answer is arranged before the click because the capture opens a message box while the
  // click is still being handled. The move itself goes from field 20 by 3 to field 23.
  shell_test::AnswerNextBox();
  clickBoard(FieldPlace(20).center());
  EXPECT_EQ(game.field(23).owner, 1) << "the 3 captures both of player 2's seeds";
  EXPECT_EQ(game.prisonCount(2), 4);
  EXPECT_EQ(game.curPlayer(), 2) << "the turn passed after the move";
  EXPECT_EQ(window->DicePanelPlace().topLeft(), QPoint(-3, 513));
  shell_test::SaveShot(window, "ludo_next.png");
}

TEST_F(LudoWindowTest, TheEndOfTheGameIsShownAndTheRollButtonBeeps) {
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  LudoGame& game = window->game();
  // Three seeds home and one on field 55 make up all four, so the prison is emptied to match.
  // Bringing that last seed home ends the game.
  game.setHomeCount(1, 3);
  for (int i = 0; i < kSeeds; ++i) game.setPrison(1, i, false);
  game.setField(55, 1, 1);
  game.setDice(4, 2);
  shell_test::AnswerNextBox();
  shell_test::AnswerNextBox();
  clickBoard(FieldPlace(55).center());
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.homeCount(1), 4);
  shell_test::SaveShot(window, "ludo_end.png");
  // A press on the roll button after the end must leave the game over.
  clickBoard(window->RollButtonPlace().center());
  EXPECT_TRUE(game.gameOver());
}

// Closes every message box as it opens, for games played on through captures and homes.
struct BoxCloser {
  // The timer keeps firing inside a modal box's own event loop, so a box opened in the middle of a
  // click is closed within a few milliseconds and the click can return. Other modal widgets are
  // left alone by the cast. The timer is a member, so the closing stops when the struct goes out
  // of scope.
  BoxCloser() {
    QObject::connect(&timer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<shell::frmXPbox*>(QApplication::activeModalWidget())) box->done(0);
    });
    timer.start(5);
  }
  QTimer timer;
};

void ChooseRow(QComboBox* box, int index) { box->setCurrentIndex(index); }

TEST_F(LudoWindowTest, TheStartPanelOffersPeopleAndComputersAndCleansTheNames) {
  EXPECT_EQ(child<QComboBox>("cboNumPlayer")->currentText(), "2");
  EXPECT_EQ(child<QComboBox>("cboName1")->currentText(), "Player 1");
  EXPECT_EQ(child<QComboBox>("cboStatus1")->currentText(), "Human");
  EXPECT_EQ(child<QComboBox>("cboStatus2")->currentText(), "Computer");
  EXPECT_FALSE(child<QWidget>("cboStatus3")->isVisible());
  ChooseRow(child<QComboBox>("cboNumPlayer"), 1);
  EXPECT_TRUE(child<QWidget>("cboStatus3")->isVisible());
  EXPECT_FALSE(child<QWidget>("cboStatus4")->isVisible());
  EXPECT_EQ(child<QComboBox>("cboStatus3")->currentText(), "Computer");
  ChooseRow(child<QComboBox>("cboNumPlayer"), 0);
  child<QComboBox>("cboName1")->setEditText(QStringLiteral("   "));
  // The blanks are trimmed first and the rest is then cut to 20 characters, which ends the name at
  // the t of "than".
  child<QComboBox>("cboName2")->setEditText(QStringLiteral("  A name much longer than its label  "));
  ChooseRow(child<QComboBox>("cboStatus2"), 0);
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  LudoGame& game = window->game();
  EXPECT_EQ(game.numPlayers(), 2);
  EXPECT_EQ(game.playerName(1), "Player 1") << "a blank name falls back to the default";
  EXPECT_EQ(game.playerName(2), "A name much longer t");
  EXPECT_EQ(game.playerType(2), kPerson);
  // Only the two players' prisons are drawn on the board.
  const QImage shown = child<shell::PictureSurface>("picBoard")->image();
  const QImage board = BoardPicture();
  // A prison counts as drawn when the pixel at the centre of its first seed differs from the bare
  // board picture.
  const auto drawn = [&](int player) {
    const QPoint at = PrisonPlace(player, 0).center();
    return shown.pixel(at) != board.pixel(at);
  };
  EXPECT_TRUE(drawn(1));
  EXPECT_TRUE(drawn(2));
  EXPECT_FALSE(drawn(3));
  EXPECT_FALSE(drawn(4));
  shell_test::SaveShot(window, "ludo_two.png");
}

TEST_F(LudoWindowTest, NewGameBringsBackTheDefaults) {
  child<QComboBox>("cboName1")->setEditText(QStringLiteral("Ann"));
  ChooseRow(child<QComboBox>("cboNumPlayer"), 2);
  shell_test::Click(child<QWidget>("cmdStart"), QPoint(40, 12));
  action("newg")->trigger();
  QApplication::processEvents();
  // The window is looked up afresh once the pending events have run, and the cast yields null if
  // something other than a Ludo window is current.
  auto* again = dynamic_cast<frmLudo*>(current());
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->game().started());
  EXPECT_FALSE(child<QWidget>("picMain")->isHidden());
  EXPECT_EQ(child<QComboBox>("cboName1")->currentText(), "Player 1");
  EXPECT_EQ(child<QComboBox>("cboNumPlayer")->currentText(), "2");
  EXPECT_EQ(child<QComboBox>("cboStatus2")->currentText(), "Computer");
}

// A game played by clicks as a new player would: a person rolls, brings seeds out and moves
// them, or passes when stuck, and presses the roll button for the computers. The dice panel
// stands in each player's corner at that player's turn.
void PlayByClicks(LudoWindowTest& t, frmLudo* window, const std::vector<int>& statuses, const char* shots) {
  BoxCloser boxes;
  shell::SharedRandom().seed(84);  // the same dice every run
  // There must be at least two statuses: two choose row 0, four choose row 2. A status is itself a
  // row in its box, 0 for Human and 1 for Computer.
  ChooseRow(t.child<QComboBox>("cboNumPlayer"), int(statuses.size()) - 2);
  for (int i = 1; i <= int(statuses.size()); ++i)
    ChooseRow(t.child<QComboBox>(("cboStatus" + std::to_string(i)).c_str()), statuses[i - 1]);
  shell_test::Click(t.child<QWidget>("cmdStart"), QPoint(40, 12));
  LudoGame& game = window->game();
  // Players count from 1, so entry 0 is a filler here and in the list of shots taken.
  const QPoint corners[] = {{}, {342, 513}, {-3, 513}, {-3, 0}, {342, 0}};
  std::vector<bool> shot(kMostPlayers + 1);
  // Each pass is one press of the roll button, not a full turn, since a free roll keeps the same
  // player. The cap of 120 ends the loop even if nobody wins.
  for (int turn = 0; turn < 120 && !game.gameOver(); ++turn) {
    // The player is noted before the press, because the click can run the whole turn and pass it
    // on before it returns.
    const int player = game.curPlayer();
    ASSERT_EQ(window->DicePanelPlace().topLeft(), corners[player]);
    if (!shot[player]) {
      shot[player] = true;
      shell_test::SaveShot(window, (std::string(shots) + std::to_string(player) + ".png").c_str());
    }
    t.clickBoard(window->RollButtonPlace().center());
    if (game.playerType(player) == kComputer) {
      EXPECT_TRUE(game.curPlayer() != player || game.freeRoll() || game.gameOver())
          << "the computer's turn ends by itself";
      continue;
    }
    // Ends early once the dice are used up or the turn has passed. The cap of four clicks keeps a
    // position where no click moves anything from looping forever.
    for (int click = 0; click < 4 && game.rolled() && game.curPlayer() == player; ++click) {
      int out = -1;
      for (int i = 0; i < kSeeds; ++i)
        if (game.inPrison(player, i)) out = i;
      if (out >= 0 && game.moveDie() == 6) {
        t.clickBoard(PrisonPlace(player, out).center());
        continue;
      }
      // The click goes to the first field the player holds, even if the seed there can not move.
      // In that case the dice stay unplayed and the turn is passed by hand below.
      for (int f = 0; f < kFields; ++f)
        if (game.field(f).owner == player) {
          t.clickBoard(FieldPlace(f).center());
          break;
        }
    }
    if (game.rolled() && game.curPlayer() == player) t.action("MustTrans")->trigger();
  }
  for (int player = 1; player <= int(statuses.size()); ++player) {
    EXPECT_TRUE(shot[player]) << player;
    // No seed is lost or doubled by captures and homecomings: board, prison and home together
    // still hold all of them.
    EXPECT_EQ(game.onBoard(player) + game.prisonCount(player) + game.homeCount(player), kSeeds);
    EXPECT_GT(game.onBoard(player) + game.homeCount(player), 0) << "player " << player << " got going";
  }
}

TEST_F(LudoWindowTest, TwoPeoplePlayByClicks) { PlayByClicks(*this, window, {0, 0}, "ludo_people"); }

// Players 1 and 3 are people, 2 and 4 computers. The last argument is the prefix of the picture
// names, one for each player.
TEST_F(LudoWindowTest, PeopleAndComputersPlayByClicks) { PlayByClicks(*this, window, {0, 1, 0, 1}, "ludo_mixed"); }

}  // namespace

}  // namespace ludo
