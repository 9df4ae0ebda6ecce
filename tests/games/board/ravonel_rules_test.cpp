// Ravonel's moves and jumps, win tests, the 490-move draw, the user's clicks and the search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "games/board/ravonel/ravonel_rules.h"
#include "games/board/ravonel/ravonel_search.h"
#include "support/hunt_rules_test_support.h"

namespace ravonel {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using shell::CaptionEffect;
using shell::Effects;
using hunt_test::kClick;
using hunt_test::kOver;

// Rows from the top: 'W' White, 'B' Black, '.' empty.
Board Rows(const std::array<const char*, kRows>& rows) {
  // Cells hold the side as a number, 0 for 'W' and 1 for 'B'. Any other character falls through to
  // -1, so a mistyped letter reads as an empty cell rather than failing.
  Board board;
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) board.cells[r][c] = rows[r][c] == 'W' ? 0 : rows[r][c] == 'B' ? 1 : -1;
  return board;
}

// Turns row and column into the single index that clickBox takes, counting row by row. With four
// columns, (4, 1) becomes 1 + 4 * 4 = 17.
int Box(int r, int c) { return c + kColumns * r; }

TEST(RavonelBoard, StartMovesOfEachSide) {
  const Board start = StartBoard();
  EXPECT_EQ(start, Rows({"BBBB", "BBBB", "....", "....", ".WW."}));
  // The vectors are compared in order, so this also fixes how moves are generated: by starting
  // cell, row by row, and for a white piece the step up before the one sideways. Neither piece can
  // step onto the other, which leaves two moves each.
  EXPECT_EQ(LegalMoves(start, kWhite), (std::vector<Move>{{{4, 1}, {3, 1}}, {{4, 1}, {4, 0}}, {{4, 2}, {3, 2}},
                                                          {{4, 2}, {4, 3}}}));
  EXPECT_EQ(LegalMoves(start, kBlack), (std::vector<Move>{{{1, 0}, {2, 0}}, {{1, 1}, {2, 1}}, {{1, 2}, {2, 2}},
                                                          {{1, 3}, {2, 3}}}));
}

TEST(RavonelBoard, WhiteJumpsOnlyOverAnEmptyCellOntoABlackPieceAndBlackNeverJumps) {
  const Board board = Rows({"B...", "..B.", "W.BW", "BW..", "...."});
  const std::vector<Move> white = LegalMoves(board, kWhite);
  const auto has = [&](const std::vector<Move>& moves, Move m) { return std::find(moves.begin(), moves.end(), m) != moves.end(); };
  EXPECT_TRUE(has(white, {{2, 0}, {0, 0}})) << "over the empty (1, 0) onto Black";
  EXPECT_FALSE(has(white, {{2, 3}, {2, 1}})) << "over a black piece";
  EXPECT_FALSE(has(white, {{3, 1}, {1, 1}})) << "onto an empty cell";
  EXPECT_FALSE(has(white, {{2, 3}, {0, 3}})) << "onto an empty cell two away";
  for (const Move& m : LegalMoves(board, kBlack))
    EXPECT_EQ(std::abs(m.to.r - m.from.r) + std::abs(m.to.c - m.from.c), 1) << "Black only steps";
  Board jumped = board;
  // play returns what stood on the target cell. The caller has to keep that value and hand it to
  // undo, since the board after the jump no longer shows that a black piece was on (0, 0).
  EXPECT_EQ(jumped.play({{2, 0}, {0, 0}}), kBlack);
  EXPECT_EQ(jumped, Rows({"W...", "..B.", "..BW", "BW..", "...."}));
  jumped.undo({{2, 0}, {0, 0}}, kBlack);
  EXPECT_EQ(jumped, board);
}

TEST(RavonelBoard, WinTests) {
  EXPECT_FALSE(HasWon(Rows({"B...", "..B.", "..BW", ".W..", "...."}), kWhite)) << "three black pieces left";
  EXPECT_TRUE(HasWon(Rows({"B...", "..B.", "...W", ".W..", "...."}), kWhite)) << "two left";
  // The piece on (1, 1) has a black piece on all four sides, and the one in the corner on both of
  // its open sides. Jumps need an empty cell in between, so they offer no way out either.
  EXPECT_TRUE(HasWon(Rows({"WB..", "BWB.", ".B..", "....", "...."}), kBlack)) << "both white pieces shut in";
  EXPECT_FALSE(HasWon(Rows({"WB..", "B...", "....", "..W.", "...."}), kBlack)) << "one still free";
}

using RavonelGameTest = hunt_test::GameTest<RavonelGame>;

TEST_F(RavonelGameTest, ClicksSelectStepAndJumpAndIgnoreTheRest) {
  start(kWhite, 0);
  EXPECT_TRUE(game.clickBox(Box(3, 1)).empty()) << "an empty cell with nothing selected";
  EXPECT_FALSE(game.selected());
  game.clickBox(Box(4, 1));
  EXPECT_EQ(game.selected(), (Cell{4, 1}));
  game.clickBox(Box(4, 2));
  EXPECT_EQ(game.selected(), (Cell{4, 1})) << "another piece of one's own leaves the selection";
  game.clickBox(Box(4, 1));
  EXPECT_FALSE(game.selected()) << "the selected piece again drops it";
  game.clickBox(Box(4, 1));
  // A refused target returns no effects but keeps the selection, so the next click can still
  // finish the step from (4, 1).
  EXPECT_TRUE(game.clickBox(Box(2, 1)).empty()) << "two cells onto an empty cell";
  EXPECT_EQ(game.clickBox(Box(3, 1)), (Effects{kClick, CaptionEffect("Black's turn ")}));
  game.clickBox(Box(1, 1));
  EXPECT_EQ(game.clickBox(Box(2, 1)), (Effects{kClick, CaptionEffect("White's turn ")}));
  game.boardForTests() = Rows({"BBBB", "BBBB", ".B..", ".W..", "..W."});
  game.clickBox(Box(3, 1));
  EXPECT_TRUE(game.clickBox(Box(1, 1)).empty()) << "no jump over an occupied cell";
  // Only the cells are replaced here. The piece selected on (3, 1) before the refused jump is
  // still selected, so a single click on (1, 1) now completes the jump over the emptied (2, 1).
  game.boardForTests() = Rows({"BBBB", "BBBB", "....", ".W..", "..W."});
  EXPECT_EQ(game.clickBox(Box(1, 1)), (Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.board(), Rows({"BBBB", "BWBB", "....", "....", "..W."}));
}

TEST_F(RavonelGameTest, TheFourHundredNinetiethMoveDrawsUnlessItWins) {
  start(kWhite, 0);
  // Both sides step to and fro; the last move is made at the limit.
  const std::array<std::pair<int, int>, 4> shuttle{
      std::pair{Box(4, 1), Box(3, 1)}, {Box(1, 0), Box(2, 0)}, {Box(3, 1), Box(4, 1)}, {Box(2, 0), Box(1, 0)}};
  for (int m = 0; m < kDrawLimit - 1; ++m) {
    const auto [from, to] = shuttle[m % 4];
    game.clickBox(from);
    game.clickBox(to);
    ASSERT_EQ(game.moveCount(), m + 1);
  }
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.sideToMove(), kBlack);
  game.clickBox(Box(1, 0));
  EXPECT_EQ(game.clickBox(Box(2, 0)), (Effects{kClick, CaptionEffect("Draw"), kOver}));
  EXPECT_TRUE(game.gameOver());

  start(kWhite, 0);
  for (int m = 0; m < kDrawLimit - 1; ++m) {
    const auto [from, to] = shuttle[m % 4];
    game.clickBox(from);
    game.clickBox(to);
  }
  // Both white pieces are already shut in, and Black's step to (1, 1) keeps them so. It is again
  // the 490th move, which shows that a win takes precedence over the draw.
  game.boardForTests() = Rows({"WB..", "B...", ".B..", "...B", "..BW"});
  game.clickBox(Box(2, 1));
  EXPECT_EQ(game.clickBox(Box(1, 1)), (Effects{kClick, CaptionEffect("Black won"), kOver}));
}

TEST(RavonelSearch, EachLevelTakesAWinAtOnceAndBlocksALossAtOnce) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    // Even the shallower level looks two moves deep, its own move and the reply, which is just
    // enough to see a loss that comes at once.
    hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, Move>(StartBoard(), DepthOfLevel(level), 60, 120);
  }
}

TEST(RavonelSearch, ASideWithoutAMoveScoresMinusOneThousandAndTheLevelsSearchTwoAndThreeMovesDeep) {
  shell::RandomSource noise(1);
  const Board shutIn = Rows({"WB..", "BWB.", ".B..", "....", "...."});
  EXPECT_EQ(SearchMove(shutIn, kWhite, 2, noise).score, kNoMoveScore);
  EXPECT_FALSE(SearchMove(shutIn, kWhite, 2, noise).move);
  EXPECT_EQ(DepthOfLevel(1), 2);
  EXPECT_EQ(DepthOfLevel(2), 3);
  long long two = 0, three = 0;
  SearchMove(StartBoard(), kWhite, 2, noise, &two);
  SearchMove(StartBoard(), kWhite, 3, noise, &three);
  // The exact total of 21 means that no position is skipped at this depth. Three moves deep only a
  // lower bound is checked, because White's choices then depend on the moves before.
  EXPECT_EQ(two, 1 + 4 + 4 * 4) << "the root, White's 4 moves, Black's 4 replies to each";
  EXPECT_GT(three, two * 3);
}

}  // namespace
}  // namespace ravonel
