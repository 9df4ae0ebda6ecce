// Kono's steps and jumps, win tests, the 490-move draw, the user's clicks, the computer's
// two steps (the piece shown, then moved) and its search.
#include <gtest/gtest.h>

#include "games/board/kono/kono_rules.h"
#include "games/board/kono/kono_search.h"
#include "support/hunt_rules_test_support.h"

namespace kono {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using shell::CaptionEffect;
using shell::Effects;
using hunt_test::kClick;
using hunt_test::kOver;

// Rows from the top: 'W' White, 'B' Black, '.' empty; pieces numbered in reading order.
Board Rows(const std::array<const char*, kSize>& rows) {
  Board board;
  // The next free number of each side, White's at index 0 and Black's at index 1, both counting
  // from zero.
  std::array<int, 2> next{};
  for (int r = 0; r < kSize; ++r)
    for (int c = 0; c < kSize; ++c) {
      const char ch = rows[r][c];
      // Use only the three characters: another one would leave the cell empty here, yet the next
      // line would still list it as a white piece.
      board.cells[r][c] = ch == 'W' ? 0 : ch == 'B' ? 1 : -1;
      if (ch != '.') board.pieces[ch == 'B'][next[ch == 'B']++] = {r, c};
    }
  return board;
}

int Box(int r, int c) { return c + kSize * r; }

TEST(KonoBoard, OnTheFullStartBoardEveryMoveIsAJumpOverOnesOwnPiece) {
  const Board start = StartBoard();
  EXPECT_EQ(start.pieces[kWhite][0], (Cell{3, 0}));
  EXPECT_EQ(start.pieces[kWhite][4], (Cell{2, 0}));
  EXPECT_EQ(start.pieces[kBlack][4], (Cell{0, 0}));
  // A move holds the piece's number, then its change of row and of column. White's piece 0 goes
  // from (3, 0) over its own piece on (2, 0) to (1, 0). The pieces in the middle rows have neither
  // an empty neighbour nor a jump.
  EXPECT_EQ(LegalMoves(start, kWhite), (std::vector<Move>{{0, -2, 0}, {1, -2, 0}, {2, -2, 0}, {3, -2, 0}}));
  EXPECT_EQ(LegalMoves(start, kBlack), (std::vector<Move>{{4, 2, 0}, {5, 2, 0}, {6, 2, 0}, {7, 2, 0}}));
  Board board = start;
  // play returns the number of the piece taken, and undo must be given it to put that piece back.
  EXPECT_EQ(board.play(kWhite, {0, -2, 0}), 0) << "Black's piece on (1, 0) is taken";
  EXPECT_EQ(board.pieces[kBlack][0], (Cell{}));
  EXPECT_EQ(board.count(kBlack), 7);
  // Only the cells are compared, because Rows numbers pieces in reading order while StartBoard
  // gives White's number 0 to (3, 0) and not to (2, 0).
  EXPECT_EQ(board.cells, Rows({"BBBB", "WBBB", "WWWW", ".WWW"}).cells);
  board.undo(kWhite, {0, -2, 0}, 0);
  EXPECT_EQ(board, start);
}

TEST(KonoBoard, WinTests) {
  EXPECT_TRUE(HasWon(Rows({"W...", "....", "..B.", "WW.."}), kWhite)) << "one black piece left, free as it is";
  EXPECT_FALSE(HasWon(Rows({"W...", "....", "..BB", "WW.."}), kWhite));
  EXPECT_TRUE(HasWon(Rows({"BW..", "WW..", "..WW", "..WB"}), kWhite)) << "both black pieces blocked";
  // Black's piece on (0, 0) jumps over (0, 1) and lands on White's piece at (0, 2), so one open
  // jump is enough to keep the side from being blocked.
  EXPECT_FALSE(HasWon(Rows({"BBW.", "WW..", "W.WW", "..WB"}), kWhite)) << "Black can still jump over its own piece";
}

class KonoGameTest : public hunt_test::GameTest<KonoGame> {
 protected:
  // The user is White in each of these games, so kYouFirst puts White on turn first and
  // kOpponentFirst Black. Level 0 has no computer; both sides are clicked.
  void start(int level, int whoFirst) { GameTest::start(kWhite, level, whoFirst); }
};

TEST_F(KonoGameTest, ClicksSelectJumpAndStepAlongRowsAndColumns) {
  start(0, hunt::kYouFirst);
  EXPECT_TRUE(game.clickBox(Box(0, 0)).empty()) << "Black's piece on White's turn";
  EXPECT_EQ(game.selected(), -1);
  game.clickBox(Box(3, 1));
  EXPECT_EQ(game.selectedCell(), (Cell{3, 1}));
  EXPECT_TRUE(game.clickBox(Box(3, 2)).empty()) << "onto its own piece";
  EXPECT_EQ(game.selectedCell(), (Cell{3, 1})) << "an ignored click keeps the selection";
  game.clickBox(Box(3, 1));
  EXPECT_EQ(game.selected(), -1) << "the selected piece again drops it";
  game.clickBox(Box(3, 1));
  EXPECT_EQ(game.clickBox(Box(1, 1)), (Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.board().cells, Rows({"BBBB", "BWBB", "WWWW", "W.WW"}).cells);
  game.clickBox(Box(0, 1));
  EXPECT_TRUE(game.clickBox(Box(2, 1)).empty()) << "Black cannot jump over White's piece";
  // The selection must be dropped first: a click on another piece of one's own is ignored, so (0,
  // 0) could not be selected while (0, 1) still is.
  game.clickBox(Box(0, 1));
  game.clickBox(Box(0, 0));
  EXPECT_EQ(game.clickBox(Box(2, 0)), (Effects{kClick, CaptionEffect("White's turn ")}));
  game.clickBox(Box(2, 1));
  EXPECT_EQ(game.clickBox(Box(3, 1)), (Effects{kClick, CaptionEffect("Black's turn ")})) << "a step down";
}

TEST_F(KonoGameTest, TheComputerShowsItsPieceThenMovesItAndNeverPlaysAStaleChoice) {
  start(1, hunt::kOpponentFirst);
  ASSERT_TRUE(game.computerToMove());
  EXPECT_TRUE(game.computerStep().empty());
  ASSERT_GE(game.selected(), 0) << "the chosen piece is shown first";
  // Copied now because the second step clears the selection.
  const Cell shown = *game.selectedCell();
  EXPECT_EQ(game.moveCount(), 0);
  const Effects moved = game.computerStep();
  EXPECT_EQ(moved, (Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.board().CellAt(shown.r, shown.c), -1);
  EXPECT_EQ(game.selected(), -1);

  // A choice made before the board changed is searched again, not carried out.
  start(1, hunt::kOpponentFirst);
  game.computerStep();
  const int chosen = game.selected();
  // On the start board only Black's pieces 4 to 7 can move, so the first choice is one of those.
  // This board has just Black's pieces 0 and 1, so a selection of either must come from a new
  // search.
  game.boardForTests() = Rows({"B...", "B.W.", "....", "W..W"});
  const Effects again = game.computerStep();
  EXPECT_TRUE(again.empty()) << "only a new choice is shown";
  EXPECT_TRUE(game.selected() == 0 || game.selected() == 1) << chosen;
  EXPECT_FALSE(game.computerStep().empty());
  EXPECT_EQ(game.moveCount(), 1);
}

TEST_F(KonoGameTest, ALastPieceOrABlockedSideLosesAndTheFourHundredNinetiethMoveDraws) {
  start(0, hunt::kYouFirst);
  game.boardForTests() = Rows({"W...", "....", ".WB.", "W..B"});
  game.clickBox(Box(2, 1));
  EXPECT_EQ(game.clickBox(Box(1, 1)), (Effects{kClick, CaptionEffect("Black's turn ")}));
  game.clickBox(Box(3, 3));
  game.clickBox(Box(3, 2));
  // Replacing the board leaves the turn alone. White and Black have each moved once, so White is
  // on turn here.
  game.boardForTests() = Rows({"W...", "WB..", "....", "W.B."});
  game.clickBox(Box(1, 0));
  EXPECT_TRUE(game.clickBox(Box(1, 2)).empty()) << "no jump over the opponent's piece";

  start(0, hunt::kYouFirst);
  game.boardForTests() = Rows({"....", "W...", "W..B", "B..W"});
  game.clickBox(Box(1, 0));
  EXPECT_EQ(game.clickBox(Box(3, 0)), (Effects{kClick, CaptionEffect("White won"), kOver}))
      << "Black is left with one piece";

  start(0, hunt::kYouFirst);
  game.boardForTests() = Rows({"WW..", "....", "....", "B..B"});
  // White's piece on column 1 and Black's on column 3 step to and fro.
  for (int m = 0; m < kDrawLimit - 1; ++m) {
    // back tells whether the piece is returning. The pattern repeats every four moves: White (0,
    // 1) to (1, 1), Black (3, 3) to (2, 3), then both go back. Columns 1 and 3 keep the two from
    // meeting or taking anything.
    const int back = (m / 2) % 2;
    if (m % 2 == 0) {
      game.clickBox(Box(back, 1));
      game.clickBox(Box(1 - back, 1));
    } else {
      game.clickBox(Box(3 - back, 3));
      game.clickBox(Box(2 + back, 3));
    }
    ASSERT_EQ(game.moveCount(), m + 1);
  }
  EXPECT_FALSE(game.gameOver());
  // The loop made 489 moves, the last being White's step down to (1, 1). Black's piece is back on
  // (3, 3), and its step up is the 490th.
  game.clickBox(Box(3, 3));
  EXPECT_EQ(game.clickBox(Box(2, 3)), (Effects{kClick, CaptionEffect("Draw"), kOver}));
  EXPECT_TRUE(game.gameOver());
}

TEST(KonoSearch, EachLevelTakesAWinAtOnceAndBlocksALossAtOnce) {
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, Move>(StartBoard(), level, 40, 80);
  }
}

TEST(KonoSearch, OfTwoWinningCapturesTheFirstFoundIsTakenAndLevelOneLooksAtTheReplyOnly) {
  shell::RandomSource noise(3);
  // White's pieces on (2, 0) and (2, 3) can each take one of Black's last two pieces.
  const Board twoWins = Rows({"B..B", "W..W", "W..W", "...."});
  for (int level = 1; level <= 3; ++level) {
    const Choice c = SearchMove(twoWins, kWhite, level, noise);
    // Pieces are numbered in reading order, so number 2 stands on (2, 0) and jumps over (1, 0) to
    // take the piece on (0, 0). Number 3 could win just as well on the other side, but is found
    // later.
    EXPECT_EQ(c.move, (Move{2, -2, 0}));
    // A win found at once scores 1200, 1400 and 1600 at levels 1, 2 and 3.
    EXPECT_EQ(c.score, 1000 + 200 * level);
  }
  long long nodes = 0;
  SearchMove(StartBoard(), kWhite, 1, noise, &nodes);
  EXPECT_EQ(nodes, 1 + 4) << "the root and Black's replies to White's four jumps";
}

}  // namespace
}  // namespace kono
