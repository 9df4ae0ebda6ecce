// The Tavrolin window played as a player would: opened from the table, its options chosen,
// the board clicked on both sizes against a person and the computer, the "Moves" menu used.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTimer>

#include "games/board/board_windows.h"
#include "games/board/tavrolin/tavrolin_computer.h"
#include "games/board/tavrolin/tavrolin_window.h"
#include "shell/art/picture_surface.h"
#include "shell/media/skinable_button.h"
#include "shell/window/globals.h"
#include "support/window_test.h"

namespace tavrolin {
namespace {

// These tests drive the window through its menu actions and simulated clicks, then read the
// outcome from the game object, the caption and the recorded sounds. A round sets options, presses
// Continue and then clicks moves, because the board ignores clicks until Continue is pressed. With
// the computer's pause set to zero its answer is already on the board when the click or Continue
// returns, so results are checked on the next line without waiting. The last test sets a pause
// again to look at what happens while the computer is choosing.
class TavrolinWindowTest : public shell_test::GameWindowTest {
 protected:
  // Registration has to come first, because openTavrolin asks for the window by its name.
  void SetUp() override { board::RegisterBoardWindows(); }

  // A null window is handed on as it is, so each test asserts on the pointer before using it.
  frmTavrolin* openTavrolin() {
    frmTavrolin* w = open<frmTavrolin>(QStringLiteral("Tavrolin"));
    if (w) w->setComputerPauseMs(0);
    return w;
  }
  void choose(const char* item) { action(item)->trigger(); }
  // squarePoint turns the square into a point on the picture, so the same helper serves both board
  // sizes.
  static void clickSquare(frmTavrolin* w, Square at) { shell_test::Click(w->picBoard(), w->squarePoint(at)); }
  // The first click selects the piece and the second sends it to its target.
  static void clickMove(frmTavrolin* w, const Move& m) {
    clickSquare(w, m.from);
    clickSquare(w, m.to);
  }
  static void pressContinue(frmTavrolin* w) { shell_test::Click(w->cmdCont(), QPoint(20, 10)); }
  // isHidden tells whether the button itself was hidden, whether or not its parent is on screen.
  static bool continueShown(frmTavrolin* w) { return !w->cmdCont()->isHidden(); }
  bool optionsEnabled() const { return current()->mnuOptions()->isEnabled(); }
  // A move for the side to move, as a player might choose it.
  Move pick(frmTavrolin* w) {
    // The player's moves come from the computer's own chooser, fed with the live board, side,
    // history and move number. Callers ask only while the game is running, since value() needs a
    // move to be there.
    const TavrolinGame& g = w->game();
    return PickBestMove(g.board(), g.sideToMove(), g.history(), g.moveNumber(), player).value();
  }
  // The four captions with which a finished game may end. Which one appears depends on the moves
  // drawn, so the long games accept any of them.
  static bool ended(const QString& caption) {
    return caption == "Black won" || caption == "White won" || caption == "Stalemate" ||
           caption == "Stalemate, max moves";
  }

  // The fixed seed gives pick the same sequence of draws at the start of each test.
  shell::RandomSource player{8};
};

TEST_F(TavrolinWindowTest, OpensOnNineByNineWithContinueShownAndTheDesignedOptions) {
  frmTavrolin* w = openTavrolin();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->size(), frmTavrolin::kSize);
  EXPECT_EQ(shell::gHelpText, QString::fromLatin1(kHelpText));
  EXPECT_TRUE(continueShown(w));
  EXPECT_EQ(w->cmdCont()->geometry(), QRect(142, 174, 89, 25));
  EXPECT_TRUE(optionsEnabled());
  EXPECT_EQ(status(), "");
  // The checked items are the 9x9 board, Black for the user, the computer as opponent and a random
  // first mover.
  for (const char* item : {"va0", "wp1", "bp1", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  const std::pair<const char*, const char*> menus[] = {{"rf2324", "Moves"},
                                                       {"mnuvariant", "Variant"},
                                                       {"dededee", "Your pieces"},
                                                       {"edrfrfrfgr", "Your opponent"},
                                                       {"deededfr", "Who goes first"}};
  for (const auto& [name, title] : menus) EXPECT_EQ(child<QMenu>(name)->title(), title);
  const std::pair<const char*, const char*> items[] = {{"va0", "9x9 board"},        {"va1", "11x11 board"},
                                                       {"wp0", "White pieces"},     {"wp1", "Black pieces"},
                                                       {"bp0", "Human"},            {"bp1", "Computer"},
                                                       {"wgf0", "You"},             {"wgf1", "Opponent"},
                                                       {"wgf2", "Random"},          {"mvs0", "Back up one move"},
                                                       {"mvs1", "Forward one move"}, {"mvs2", "Move now"}};
  for (const auto& [name, text] : items) EXPECT_EQ(action(name)->text(), text);
  EXPECT_EQ(action("mvs0")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_B));
  EXPECT_EQ(action("mvs1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  EXPECT_EQ(action("mvs2")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(34, 34, 306, 306)) << "the outer ring of the grid hidden";
  EXPECT_EQ(w->game().board(), StartBoard(9, 1));
  shell_test::SaveShot(w, "tavrolin_9x9_start.png");

  // Cleared here so that the last check proves the refused click and the three menu items silent,
  // whatever sounded on opening.
  sounds->played.clear();
  // An attacker stands on this square, so once the game runs the same click would select it.
  clickSquare(w, {3, 0});
  EXPECT_FALSE(w->game().selected()) << "the board waits for Continue";
  for (const char* move : {"mvs0", "mvs1", "mvs2"}) choose(move);
  EXPECT_EQ(w->game().moveNumber(), 0);
  EXPECT_TRUE(continueShown(w));
  EXPECT_TRUE(sounds->played.empty());
}

TEST_F(TavrolinWindowTest, SizeAndColourStartANewGameAtOnceOpponentAndFirstMoverWaitForContinue) {
  frmTavrolin* w = openTavrolin();
  ASSERT_NE(w, nullptr);
  choose("va1");
  // A square takes 34 pixels: 11 x 34 = 374 fills the whole grid, while 9 x 34 = 306 starts one
  // square in, at 34.
  EXPECT_EQ(w->picBoard()->geometry(), QRect(0, 0, 374, 374));
  EXPECT_EQ(w->game().board(), StartBoard(11, 0)) << "the second game of the window: the 3 x 3 block";
  choose("bp0");
  choose("wgf0");
  pressContinue(w);
  EXPECT_FALSE(continueShown(w));
  EXPECT_FALSE(optionsEnabled());
  EXPECT_EQ(status(), "Black's turn ");
  clickMove(w, {{5, 1}, {4, 1}});
  EXPECT_EQ(w->game().moveNumber(), 1);
  // trigger() reaches the items even though the Options menu is disabled during a game. These two
  // are only noted, while the colour chosen below takes effect at once.
  choose("bp1");
  choose("wgf1");
  EXPECT_EQ(w->game().moveNumber(), 1) << "the game goes on";
  EXPECT_FALSE(w->game().computerToMove()) << "against a person until the next Continue";
  choose("wp0");
  EXPECT_TRUE(continueShown(w)) << "a colour discards the game";
  EXPECT_EQ(w->game().moveNumber(), 0);
  // StartBoard's second argument changes with each new game of the window: 1 on opening, 0 after
  // the change of size, 1 again here.
  EXPECT_EQ(w->game().board(), StartBoard(11, 1));
  // The opponent and first mover picked during the discarded game take effect now. The user has
  // switched to White, which leaves Black to the computer.
  pressContinue(w);
  EXPECT_EQ(w->game().moveNumber(), 1) << "the computer, Black, goes first and moved at once";
  EXPECT_EQ(status(), "White's turn ");
  choose("va0");
  EXPECT_TRUE(continueShown(w));
  EXPECT_EQ(w->picBoard()->geometry(), QRect(34, 34, 306, 306));
}

TEST_F(TavrolinWindowTest, OpenedAgainTheWindowStartsAfreshWithTheDesignedOptions) {
  frmTavrolin* w = openTavrolin();
  ASSERT_NE(w, nullptr);
  // Each of the four option groups is moved off its opening setting, so any choice carried over
  // would show in the checks below.
  for (const char* item : {"va1", "wp0", "bp0", "wgf0"}) choose(item);
  // The pointer is taken afresh from the second opening instead of relying on the first one.
  w = openTavrolin();
  ASSERT_NE(w, nullptr);
  for (const char* item : {"va0", "wp1", "bp1", "wgf2"}) EXPECT_TRUE(action(item)->isChecked()) << item;
  EXPECT_EQ(w->game().boardSize(), 9);
  EXPECT_EQ(w->game().board(), StartBoard(9, 1));
}

TEST_F(TavrolinWindowTest, TwoPeoplePlayToTheEndOnBothBoards) {
  for (const char* size : {"va0", "va1"}) {
    SCOPED_TRACE(size);
    // Opening the window again for each size brings back the designed options, so the opponent and
    // first mover are chosen anew in each round.
    frmTavrolin* w = openTavrolin();
    ASSERT_NE(w, nullptr);
    choose(size);
    choose("bp0");
    choose("wgf0");
    pressContinue(w);
    EXPECT_EQ(status(), "Black's turn ");
    // The move limit bounds the loop, and the assertion after it demands that the game has ended
    // by then at the latest.
    for (int ply = 0; ply < kMoveLimit && !w->game().gameOver(); ++ply) {
      sounds->played.clear();
      clickMove(w, pick(w));
      // Each pair of clicks must count as exactly one move. A refused move stops the test here
      // instead of putting ply and game out of step.
      ASSERT_EQ(w->game().moveNumber(), ply + 1);
      ASSERT_FALSE(sounds->played.empty());
      // Only a move that leaves the game running must sound 9 and nothing else; the final move is
      // checked after the loop by its last sound, 4. Black starts, so after ply 0 and every even
      // ply it is White's turn.
      if (!w->game().gameOver()) {
        EXPECT_EQ(sounds->played, std::vector<int>{9});
        EXPECT_EQ(status(), ply % 2 == 0 ? "White's turn " : "Black's turn ");
      }
      if (ply == 6) shell_test::SaveShot(w, size == std::string("va0") ? "tavrolin_9x9_play.png" : "tavrolin_11x11_play.png");
    }
    ASSERT_TRUE(w->game().gameOver());
    EXPECT_TRUE(ended(status())) << status().toStdString();
    EXPECT_EQ(sounds->played.back(), 4);
    shell_test::SaveShot(w, size == std::string("va0") ? "tavrolin_9x9_end.png" : "tavrolin_11x11_end.png");
    clickSquare(w, w->game().board().king);
    EXPECT_FALSE(w->game().selected()) << "clicks wait for a new game";
    choose("newg");
    EXPECT_TRUE(continueShown(w));
    EXPECT_EQ(status(), "");
  }
}

TEST_F(TavrolinWindowTest, AgainstTheComputerOnBothBoardsItAnswersEveryMove) {
  for (const char* size : {"va0", "va1"}) {
    SCOPED_TRACE(size);
    frmTavrolin* w = openTavrolin();
    ASSERT_NE(w, nullptr);
    choose(size);
    // Only the first mover is changed: the user keeps Black and the computer stays the opponent,
    // so White opens.
    choose("wgf1");
    pressContinue(w);
    EXPECT_EQ(w->game().firstSide(), kWhite) << "the user plays Black; the opponent goes first";
    EXPECT_EQ(w->game().moveNumber(), 1) << "the computer moved as soon as Continue was pressed";
    EXPECT_EQ(status(), "Black's turn ");
    // Each pass covers the player's move and the computer's answer, so the move number goes 1, 3,
    // 5 and so on. It falls short of before + 2 when the player's own move ends the game, which is
    // why the check also accepts a finished game.
    while (!w->game().gameOver() && w->game().moveNumber() < kMoveLimit) {
      const int before = w->game().moveNumber();
      ASSERT_EQ(w->game().sideToMove(), kBlack);
      clickMove(w, pick(w));
      ASSERT_TRUE(w->game().gameOver() || w->game().moveNumber() == before + 2) << "the computer answered";
      // The picture is taken in the fifth pass, after passes that began at 1, 3, 5 and 7.
      if (before == 9) shell_test::SaveShot(w, size == std::string("va0") ? "tavrolin_9x9_computer.png"
                                                                          : "tavrolin_11x11_computer.png");
    }
    EXPECT_TRUE(w->game().gameOver());
    EXPECT_TRUE(ended(status())) << status().toStdString();
  }
}

TEST_F(TavrolinWindowTest, BackUpLetsTheComputerWaitForMoveNowAndForwardReplaysTheRecord) {
  frmTavrolin* w = openTavrolin();
  ASSERT_NE(w, nullptr);
  choose("wgf0");
  pressContinue(w);
  ASSERT_EQ(w->game().sideToMove(), kBlack);
  const Board start = w->game().board();
  // One pair of clicks makes two moves, the user's and the computer's answer, hence the 2 below.
  clickMove(w, {{3, 0}, {3, 3}});
  ASSERT_EQ(w->game().moveNumber(), 2);
  const Board answered = w->game().board();
  choose("mvs2");
  EXPECT_EQ(w->game().moveNumber(), 2) << "Move now on the user's turn does nothing";
  // Only the computer's answer is taken back, which leaves White, the computer's side, to move.
  choose("mvs0");
  EXPECT_EQ(w->game().moveNumber(), 1);
  EXPECT_EQ(status(), "White's turn ");
  EXPECT_EQ(w->game().moveNumber(), 1) << "backing up never makes the computer answer";
  choose("mvs0");
  EXPECT_EQ(w->game().board(), start);
  EXPECT_EQ(status(), "Black's turn ");
  // The second step replays White's recorded move instead of asking the computer for a new one, so
  // the board must equal the saved one exactly.
  choose("mvs1");
  choose("mvs1");
  EXPECT_EQ(w->game().board(), answered) << "both moves replayed";
  EXPECT_EQ(w->game().moveNumber(), 2);
  choose("mvs1");
  EXPECT_EQ(w->game().moveNumber(), 2) << "nothing further recorded";
  choose("mvs0");
  // With the answer taken back again, the computer chooses anew. Only the count and the turn are
  // checked, not the board, so a different choice passes too.
  choose("mvs2");
  EXPECT_EQ(w->game().moveNumber(), 2) << "Move now lets the computer move again";
  EXPECT_EQ(status(), "Black's turn ");
}

TEST_F(TavrolinWindowTest, TheComputerShowsItsPieceSelectedAndMeanwhileNewGameAndClicksAreRefused) {
  frmTavrolin* w = openTavrolin();
  ASSERT_NE(w, nullptr);
  choose("wgf1");
  // This replaces the zero pause from openTavrolin, so the selection stays visible long enough for
  // a timer that looks every 10 ms.
  w->setComputerPauseMs(150);
  bool sawSelection = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, w, [&] {
    const std::optional<Square> chosen = w->game().selected();
    // Only the time between the computer's choice and its first move is of interest.
    if (!chosen || w->game().moveNumber() != 0) return;
    const QPoint centre = w->squarePoint(*chosen);
    // The sample lies 13 pixels left of the square's centre, where the ring runs. Strong red with
    // little green counts as the ring.
    const QRgb shown = w->picBoard()->pixelAt(centre.x() - 13, centre.y());
    const bool ring = qRed(shown) > 150 && qGreen(shown) < 90;
    if (ring && !sawSelection) shell_test::SaveShot(w, "tavrolin_computer_choice.png");
    sawSelection = sawSelection || ring;
  });
  look.start(10);
  // Both timers must be set before Continue, which returns only after the computer has moved; they
  // fire during its pause. At 30 ms the new game and the click fall well inside the 150 ms.
  QTimer::singleShot(30, w, [this, w] {
    choose("newg");
    clickSquare(w, {3, 0});
  });
  pressContinue(w);
  look.stop();
  EXPECT_TRUE(sawSelection) << "the ring on the chosen piece";
  // One beep for the refused new game and one for the refused click.
  EXPECT_EQ(sounds->beeps, 2);
  EXPECT_FALSE(continueShown(w)) << "the game went on";
  EXPECT_EQ(w->game().moveNumber(), 1);
  EXPECT_EQ(status(), "Black's turn ");
}

}  // namespace
}  // namespace tavrolin
