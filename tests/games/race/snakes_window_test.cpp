// The Snakes and Ladders window played as a new user plays it: the die clicked against the
// computer and against a second person, with each "Who goes first", and the board picture.
#include "games/race/race_windows.h"
#include "games/race/snakes/snakes_art.h"
#include "games/race/snakes/snakes_board_art.h"
#include "games/race/snakes/snakes_window.h"
#include "shell/art/art.h"
#include "shell/art/picture_surface.h"
#include "shell/core/random.h"
#include "support/window_test.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace snakes {

namespace {

// Seeds the program's generator so that the next roll shows value.
void NextRollIs(int value) {
  // The window's game draws from the shared generator, so that one is seeded, and it must happen
  // just before the click that rolls.
  for (std::uint32_t seed = 1;; ++seed) {
    shell::RandomSource probe(seed);
    if (probe.below(6) + 1 == value) return shell::SharedRandom().seed(seed);
  }
}

class SnakesWindowTest : public shell_test::GameWindowTest {
 protected:
  void SetUp() override {
    // Registration comes first so that the window can be opened by its name below.
    race::RegisterRaceWindows();
    main.show();
    window = open<frmSnakes>(QStringLiteral("Snakes and Ladders"));
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use window
    // without checking it.
    ASSERT_NE(window, nullptr);
    // One millisecond a step keeps whole games quick; tests that must act in the middle of a move
    // raise it again.
    window->setStepMs(1);
  }
  shell::PictureSurface* form() { return child<shell::PictureSurface>("picForm"); }
  shell::PictureSurface* board() { return child<shell::PictureSurface>("PicBox"); }
  QString turnText() { return child<QLabel>("lblTurn")->text(); }
  void clickDie() { shell_test::Click(form(), frmSnakes::kDicePlace.center()); }
  // The count runs from the start of the test, so later checks in the same test add to earlier
  // ones.
  int played(int sound) const { return int(std::count(sounds->played.begin(), sounds->played.end(), sound)); }
  void choose(const char* item) {
    action(item)->trigger();
    // Runs the event loop briefly, so that work queued by the menu item is done before the test
    // goes on.
    QTest::qWait(5);
  }
  // Samples 16 pixels in from the square's corner. Token pictures are read at the same offset,
  // which lets the two pixels be compared directly.
  QRgb boardPixel(int square) { return board()->image().pixel(frmSnakes::SquarePlace(square).topLeft() + QPoint(16, 16)); }

  frmSnakes* window = nullptr;
};

TEST_F(SnakesWindowTest, OpensWithFaceOneAndTheTokensBelowTheBoard) {
  EXPECT_EQ(window->size(), frmSnakes::kSize);
  EXPECT_TRUE(action("sp1")->isChecked());
  EXPECT_TRUE(action("wgf2")->isChecked());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(window->game().dieFace(), 1);
  // With wgf2 checked either player may begin, so only the end of the text is fixed.
  EXPECT_TRUE(turnText().endsWith(QStringLiteral("\nClick on dice for start")));
  const QImage face = shell::ArtPicture(QStringLiteral("monopoly/Zuta_kocka/1"));
  EXPECT_EQ(form()->image().pixel(frmSnakes::kDicePlace.topLeft() + QPoint(11, 11)), face.pixel(11, 11));
  EXPECT_EQ(form()->image().pixel(frmSnakes::kStartPlaces[0].topLeft() + QPoint(16, 16)), BossToken().pixel(16, 16));
  EXPECT_EQ(status(), "");
  shell_test::SaveShot(window, "snakes_start.png");
}

TEST_F(SnakesWindowTest, AgainstTheComputerEveryClickIsAnsweredByItsRoll) {
  choose("wgf0");
  // Neither the board nor the form away from the die may start a roll.
  shell_test::Click(board(), {200, 200});
  shell_test::Click(form(), {300, 500});
  EXPECT_EQ(window->game().targetSquare(0), 0) << "only the die rolls";
  clickDie();
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  // These checks follow the click directly, so they count on both moves having been played out by
  // the time it returns.
  EXPECT_GT(window->game().shownSquare(0), 0);
  EXPECT_GT(window->game().shownSquare(1), 0) << "the computer rolled without a click";
  EXPECT_EQ(window->game().turnPlayer(), 1);
  EXPECT_EQ(turnText(), "Player 1's turn");
  EXPECT_EQ(played(shell::SND_ROLL), 2);
  EXPECT_EQ(played(shell::SND_CLICK), 2);
  // Each click plays a round of two rolls, or fewer if somebody wins; the limit only stops a game
  // that would not end.
  for (int click = 0; click < 500 && !window->game().gameOver(); ++click) clickDie();
  ASSERT_TRUE(window->game().gameOver());
  EXPECT_TRUE(turnText() == "Player 1 won" || turnText() == "Player 2 won");
  EXPECT_EQ(played(shell::SND_OVER), 1);
  const auto rolls = played(shell::SND_ROLL);
  clickDie();
  EXPECT_EQ(played(shell::SND_ROLL), rolls) << "the die rests after a win";
  EXPECT_FALSE(window->mnuOptions()->isEnabled());
  shell_test::SaveShot(window, "snakes_won.png");
  choose("newg");
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  EXPECT_EQ(window->game().shownSquare(0), 0);
  EXPECT_FALSE(window->game().gameOver());
}

TEST_F(SnakesWindowTest, PlayerTwoFirstTheFirstClickRollsForTheComputer) {
  choose("wgf1");
  EXPECT_EQ(turnText(), "Player 2's turn\nClick on dice for start");
  clickDie();
  EXPECT_EQ(window->game().turnPlayer(), 1);
  EXPECT_EQ(window->game().shownSquare(0), 0) << "player 1 has not rolled";
  EXPECT_EQ(turnText(), "Player 1's turn");
  clickDie();
  EXPECT_EQ(window->game().turnPlayer(), 1) << "the computer followed player 1";
  // One roll opened for the computer, the second click rolled for player 1, and the computer
  // answered with the third.
  EXPECT_EQ(played(shell::SND_ROLL), 3);
}

TEST_F(SnakesWindowTest, TwoPeopleEachClickForTheirOwnRoll) {
  choose("sp0");
  EXPECT_TRUE(action("sp0")->isChecked());
  choose("wgf2");
  // The player about to roll is the one turnPlayer does not name. Reading it here lets the test
  // follow whichever player the random choice picked.
  const int first = 1 - window->game().turnPlayer();
  for (int click = 0; click < 4; ++click) {
    clickDie();
    EXPECT_EQ(window->game().turnPlayer(), (first + click) % 2);
  }
  EXPECT_EQ(played(shell::SND_ROLL), 4);
}

TEST_F(SnakesWindowTest, TheDieIsRefusedWhileATokenStepsOrPausesBeforeAJump) {
  choose("sp0");
  choose("wgf0");
  // Slower steps leave time for the second click to arrive while the token is still moving or
  // pausing.
  window->setStepMs(15);
  // The same attempt is made in both phases of a move; each entry is the game's query that tells
  // when that phase is on.
  const struct {
    bool (SnakesGame::*busy)() const;
  } phases[] = {{&SnakesGame::moving}, {&SnakesGame::jumpPausing}};
  for (const auto& phase : phases) {
    choose("newg");
    window->game().placeToken(0, 30);
    NextRollIs(2);
    // The last function starts the move, the first tells when the phase has come, and the middle
    // one clicks the die during it.
    EXPECT_TRUE(shell_test::TryWhileBusy([&] { return (window->game().*phase.busy)(); }, [&] { clickDie(); },
                                         [&] { clickDie(); }));
    EXPECT_EQ(window->game().turnPlayer(), 0) << "player 2's roll was refused";
    EXPECT_EQ(window->game().shownSquare(0), 30) << "down the snake from 32";
    // Sounds add up over both passes, so one roll is expected after the first pass and two after
    // the second. A refused click adds none.
    EXPECT_EQ(played(shell::SND_ROLL), &phase == phases ? 1 : 2);
  }
  EXPECT_EQ(sounds->beeps, 0);
}

TEST_F(SnakesWindowTest, NewGameStopsAMoveAndStartsAgain) {
  window->setStepMs(15);
  EXPECT_TRUE(shell_test::TryWhileBusy([&] { return window->game().moving(); }, [&] { action("newg")->trigger(); },
                                       [&] { clickDie(); }));
  QTest::qWait(5);
  EXPECT_FALSE(window->game().moving());
  EXPECT_TRUE(window->mnuOptions()->isEnabled());
  // Start places count as square 0, so a sum of 0 means that both tokens are back there.
  EXPECT_EQ(window->game().shownSquare(0) + window->game().shownSquare(1), 0);
  EXPECT_TRUE(turnText().endsWith(QStringLiteral("Click on dice for start")));
}

TEST_F(SnakesWindowTest, TheTokenThatMovedLastIsDrawnOnTop) {
  choose("sp0");
  choose("wgf0");
  window->game().placeToken(0, 42);
  window->game().placeToken(1, 44);
  // 42 + 2 brings player 1 onto 44, where player 2's token already stands.
  NextRollIs(2);
  clickDie();
  ASSERT_EQ(window->game().shownSquare(0), 44);
  EXPECT_EQ(boardPixel(44), BossToken().pixel(16, 16));
  shell_test::SaveShot(window, "snakes_shared_square.png");
  NextRollIs(6);
  clickDie();  // player 2 goes on to 50
  // Player 1 is moved up to 50 by hand so that a roll of 6 ends on 56; player 2 then makes the
  // same move and must cover player 1's token there.
  window->game().placeToken(0, 50);
  NextRollIs(6);
  clickDie();  // and player 1 to 56
  NextRollIs(6);
  window->game().placeToken(1, 50);
  clickDie();
  ASSERT_EQ(window->game().shownSquare(1), 56);
  EXPECT_EQ(boardPixel(56), shell::ArtPicture(QStringLiteral("snakes/imgHero")).pixel(16, 16));
}

TEST_F(SnakesWindowTest, ABoardThatCannotBeReadLeavesTheGradientAndTheGamePlays) {
  // These bytes are not a picture, so the gradient has to remain and the window must go on
  // working.
  window->drawBoard(QByteArray(200, 'x'));
  const QImage gradient = board()->picture();
  EXPECT_NE(gradient.pixel(24, 24), DrawSnakesBoard().pixel(24, 24));
  clickDie();
  // The default lets either player begin, so the two targets are added instead of checking one
  // player.
  EXPECT_GT(window->game().targetSquare(0) + window->game().targetSquare(1), 0);
}

TEST(SnakesBoardPicture, TheStoredBoardIsWhatTheJumpTableDraws) {
  const QImage stored(QStringLiteral(QUENDARA_SOURCE_DIR "/data/snakes/PNG_SNAKES.png"));
  ASSERT_FALSE(stored.isNull()) << "draw it with tools/snakes_board data/snakes";
  // QImage takes the pixel format into account when comparing, so the stored picture is brought to
  // the drawn one's format first.
  EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), DrawSnakesBoard())
      << "the board no longer matches the rules: draw it again with tools/snakes_board data/snakes";
}

TEST_F(SnakesWindowTest, TheWindowShowsTheStoredBoard) {
  const QImage shown = board()->picture();
  const QImage drawn = DrawSnakesBoard();
  // Three points along the diagonal are enough here, since the test above compares the stored
  // picture as a whole.
  for (QPoint at : {QPoint(5, 5), QPoint(240, 240), QPoint(470, 470)}) EXPECT_EQ(shown.pixel(at), drawn.pixel(at));
}

}  // namespace

}  // namespace snakes
