// Silbrak's links and moves, win tests, the 50th move, the caption's move count, the user's
// clicks and the search, with its node budget at the deepest level.
#include <gtest/gtest.h>

#include <algorithm>

#include "games/board/silbrak/silbrak_rules.h"
#include "games/board/silbrak/silbrak_search.h"
#include "support/hunt_rules_test_support.h"

namespace silbrak {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using shell::CaptionEffect;
using shell::Effects;
using hunt_test::kOver;

// Builds a board directly, without playing moves, so a test can start from a position no game has
// reached. Each point holds a side's value or -1 for empty. The four points must differ: black is
// written last, so a black piece given White's point would replace it.
Board Position(int white, std::array<int, 3> black) {
  Board board;
  board.points.fill(-1);
  board.points[white] = kWhite;
  for (int p : black) board.points[p] = kBlack;
  return board;
}

// Side 0 gives White's links, which must run both ways. Side 1 gives Black's, which must be a
// subset of them that never leads to a lower column.
TEST(SilbrakBoard, TheLinksAreTheTwentyTwoLinesAndBlackNeverMovesLeft) {
  int lines = 0;
  for (int p = 0; p < kPoints; ++p)
    for (int q : Links(0, p)) {
      const auto back = Links(0, q);
      EXPECT_NE(std::find(back.begin(), back.end(), p), back.end()) << p << "-" << q << " runs both ways";
      // Each line turns up from both of its ends, so it is counted only from the lower point: 0-2
      // counts at p = 0 and not at p = 2.
      lines += q > p ? 1 : 0;
    }
  EXPECT_EQ(lines, 22);
  for (int p = 0; p < kPoints; ++p)
    for (int q : Links(1, p)) {
      const auto white = Links(0, p);
      EXPECT_NE(std::find(white.begin(), white.end(), q), white.end()) << "a black move runs along a line";
      EXPECT_GE(Column(q), Column(p)) << p << " to " << q;
    }
  EXPECT_TRUE(Links(1, 10).empty());
}

// The vectors are compared in order, so LegalMoves must list moves by starting point and then by
// target.
TEST(SilbrakBoard, StartMovesAndTheMovesOfTheEdgeCases) {
  const Board start = StartBoard();
  EXPECT_EQ(LegalMoves(start, kWhite), (std::vector<Move>{{10, 7}, {10, 8}, {10, 9}}));
  EXPECT_EQ(LegalMoves(start, kBlack),
            (std::vector<Move>{{0, 2}, {1, 2}, {1, 4}, {1, 5}, {3, 2}, {3, 5}, {3, 6}}));
  // The black pieces on 2, 4 and 6 block those targets. White may still go back to 1 and 3 as well
  // as on to 7, 8 and 9.
  EXPECT_EQ(LegalMoves(Position(5, {4, 6, 2}), kWhite), (std::vector<Move>{{5, 1}, {5, 3}, {5, 7}, {5, 8}, {5, 9}}));
  for (const Move& m : LegalMoves(Position(0, {10, 7, 9}), kBlack)) EXPECT_NE(m.from, 10) << "point 10 is a dead end";
}

// A winner of -1 means the game goes on. The cases come in near pairs: White on 4 is shut in by 1,
// 5 and 7, but moving the last piece to 8 frees point 7. One board with 49 and then 50 moves shows
// that the count alone decides, and the last case shows that shutting White in outranks it.
TEST(SilbrakBoard, WinTests) {
  struct Case {
    const char* what;
    Board board;
    int mover, moves, winner;
  };
  const Case cases[] = {
      {"White level with the leftmost black piece", Position(2, {1, 4, 9}), kWhite, 5, kWhite},
      {"White left of every black piece", Position(0, {4, 5, 6}), kWhite, 5, kWhite},
      {"White still right of a black piece", Position(5, {1, 4, 9}), kWhite, 5, -1},
      {"White shut in on point 10", Position(10, {7, 8, 9}), kBlack, 5, kBlack},
      {"White shut in on point 4", Position(4, {1, 5, 7}), kBlack, 5, kBlack},
      {"White with a way out", Position(4, {1, 5, 8}), kBlack, 5, -1},
      {"the 50th move", Position(5, {1, 4, 9}), kBlack, 50, kWhite},
      {"the 49th move", Position(5, {1, 4, 9}), kBlack, 49, -1},
      {"shut in with the 50th move", Position(10, {7, 8, 9}), kBlack, 50, kBlack},
  };
  for (const Case& c : cases) EXPECT_EQ(WinnerAfter(c.board, c.mover, c.moves), c.winner) << c.what;
}

using SilbrakGameTest = hunt_test::GameTest<SilbrakGame>;

// Black moves first here, and clicks then move both sides in turn. A refused click returns no
// effects, while a move's caption names the side to play next and the moves made so far.
TEST_F(SilbrakGameTest, ClicksSelectSwitchAndMoveAndTheCaptionCountsTheMoves) {
  start(kBlack, 0);
  EXPECT_TRUE(game.clickBox(10).empty()) << "the other side's piece";
  EXPECT_EQ(game.selected(), -1);
  EXPECT_TRUE(game.clickBox(4).empty()) << "Black moves only a selected piece";
  game.clickBox(0);
  EXPECT_EQ(game.selected(), 0);
  game.clickBox(1);
  EXPECT_EQ(game.selected(), 1) << "another piece of one's own is selected instead";
  EXPECT_TRUE(game.clickBox(6).empty()) << "not linked to point 1";
  EXPECT_EQ(game.clickBox(4), (Effects{hunt_test::kClick, CaptionEffect("White's turn M 1")}));
  EXPECT_EQ(game.board(), Position(10, {0, 4, 3}));
  EXPECT_TRUE(game.clickBox(5).empty()) << "not linked to point 10";
  EXPECT_EQ(game.clickBox(8), (Effects{hunt_test::kClick, CaptionEffect("Black's turn M 2")})) << "no selection needed";
  game.clickBox(3);
  game.clickBox(3);
  EXPECT_EQ(game.selected(), -1) << "the selected piece again drops it";
}

TEST_F(SilbrakGameTest, TheFiftiethMoveWinsForWhiteUnlessItShutsWhiteIn) {
  start(kWhite, 0);
  // Four moves bring both pieces back to where they began, so the cycle can repeat without either
  // side winning. White makes the odd moves, so after 49 White stands on 7 and Black's 3 to 2 is
  // the 50th.
  const std::array<std::pair<int, int>, 4> shuttle{std::pair{10, 7}, {3, 2}, {7, 10}, {2, 3}};
  for (int m = 0; m < 49; ++m) {
    const auto [from, to] = shuttle[m % 4];
    game.clickBox(from);
    ASSERT_FALSE(game.clickBox(to).empty()) << m;
  }
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.sideToMove(), kBlack);
  game.clickBox(3);
  EXPECT_EQ(game.clickBox(2), (Effects{CaptionEffect("M 50 - White won"), kOver}));
  EXPECT_TRUE(game.gameOver());
}

// Replacing the board after start keeps the turn and the count that start set, so each winning
// move is announced as M 1. White wins by reaching 2, left of 4, 6 and 9; Black wins by filling 8,
// the last free point beside 10.
TEST_F(SilbrakGameTest, GettingPastTheBlackPiecesWinsAndTheEndIsAnnouncedWithTheMoveCount) {
  start(kWhite, 0);
  game.boardForTests() = Position(5, {4, 6, 9});
  EXPECT_EQ(game.clickBox(2), (Effects{CaptionEffect("M 1 - White won"), kOver}));
  start(kBlack, 0);
  game.boardForTests() = Position(10, {7, 5, 9});
  game.clickBox(5);
  EXPECT_EQ(game.clickBox(8), (Effects{CaptionEffect("M 1 - Black won"), kOver}));
}

TEST(SilbrakSearch, EachLevelTakesAWinAtOnceAndBlocksALossAtOnce) {
  for (int level = 1; level <= kDeepestLevel; ++level) {
    SCOPED_TRACE(level);
    hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, Move>(StartBoard(), DepthOfLevel(level), 40, 40);
  }
}

// The deepest level searches 7 moves deep; its cut-offs keep it to a few positions per move,
// which a second holds many times over (bench/hunt_searches.cpp measures the time).
TEST(SilbrakSearch, TheDeepestLevelKeepsToItsNodeBudget) {
  constexpr long long kBudget = 20000;
  shell::RandomSource noise(8), play(3);
  long long most = 0;
  for (int game = 0; game < 6; ++game) {
    Board board = StartBoard();
    int side = game % 2;
    for (int ply = 0; ply < 30; ++ply) {
      // Counted afresh for each search, so the budget limits the costliest single move and not a
      // whole game.
      long long nodes = 0;
      const Choice choice = SearchMove(board, side, DepthOfLevel(kDeepestLevel), noise, &nodes);
      most = std::max(most, nodes);
      if (!choice.move) break;
      board.play(*choice.move);
      // ply starts at 0, so ply + 1 is the number of moves made, including this one.
      if (WinnerAfter(board, side, ply + 1) >= 0) break;
      side = 1 - side;
    }
  }
  EXPECT_LE(most, kBudget);
  EXPECT_EQ(DepthOfLevel(1), 3);
  EXPECT_EQ(DepthOfLevel(kDeepestLevel), 6);
}

}  // namespace
}  // namespace silbrak
