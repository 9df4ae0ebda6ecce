// The draughts search: the depth each level searches, forced wins it takes, the board it leaves
// as it found it, captures searched past depth 0, a move table that grows with a line of thirty
// captures, and a search told to stop.
#include "checkers_test_boards.h"
#include "games/board/draughts/draughts_moves.h"
#include "games/board/draughts/draughts_search.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using checkers::Board;
using checkers::CheckersRules;
using checkers::test::BoardOf;
using draughts::Cell;
using draughts::DraughtsSearch;
using draughts::kBlack;
using draughts::kWhite;

TEST(DraughtsSearch, EachLevelSearchesItsDepthAndLeavesTheBoard) {
  const CheckersRules rules;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    shell::RandomSource random(5);
    Board board = rules.startPosition();
    DraughtsSearch search(rules, random);
    const DraughtsSearch::Result result = search.bestMove(board, kWhite, level);
    EXPECT_EQ(search.stats().plainDepth, level);
    EXPECT_EQ(board, rules.startPosition());
    ASSERT_EQ(result.move.size(), 2u);
    const std::vector<draughts::Path> legal = draughts::LegalMoves(rules, board, kWhite);
    EXPECT_NE(std::find(legal.begin(), legal.end(), result.move), legal.end());
  }
}

// The first is a win in one: the king shuts in Black's last man. The second is a shot: a man
// offered, the forced capture, and the answer that takes Black's last piece. The captures are
// searched past the depth, so even the first level sees that win; from the second level on a
// quiet move of (1, 6) is seen to win as surely, Black's man having to step next to (2, 3).
TEST(DraughtsSearch, EveryLevelTakesAForcedWin) {
  struct Case {
    const char* name;
    std::array<const char*, 8> rows;
    std::vector<std::pair<Cell, Cell>> wins;  // the moves that win by force
  };
  const Case cases[] = {
      {"shut in", {"........", "b.W.....", "........", "........", "........", "......w.", "........", "........"},
       {{{1, 2}, {0, 1}}}},
      {"shot", {".......w", "......w.", "...w....", "........", "...b....", "........", "........", "........"},
       {{{2, 3}, {3, 4}}, {{1, 6}, {2, 5}}, {{1, 6}, {2, 7}}}},
  };
  const CheckersRules rules;
  for (const Case& c : cases)
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(std::string(c.name) + " at level " + std::to_string(level));
      shell::RandomSource random(11);
      Board board = BoardOf(c.rows);
      DraughtsSearch search(rules, random);
      const DraughtsSearch::Result result = search.bestMove(board, kWhite, level);
      ASSERT_EQ(result.move.size(), 2u);
      const std::pair<Cell, Cell> played{result.move.front().cell(), result.move.back().cell()};
      EXPECT_NE(std::find(c.wins.begin(), c.wins.end(), played), c.wins.end());
      EXPECT_GT(result.value, 8000);
      EXPECT_EQ(board, BoardOf(c.rows));
    }
}

TEST(DraughtsSearch, AvoidsHangingAPieceAndPlaysASingleMove) {
  const CheckersRules rules;
  // Either step of (3, 4) walks into a capture; (1, 0) to (2, 1) is safe.
  const Board hang = BoardOf({"........", "w.......", "........", "....w...", "........", "....b...", "........",
                              "b......."});
  for (int level = 1; level <= 3; ++level) {
    shell::RandomSource random(3);
    Board board = hang;
    const DraughtsSearch::Result result = DraughtsSearch(rules, random).bestMove(board, kWhite, level);
    ASSERT_FALSE(result.move.empty());
    EXPECT_EQ(result.move.front().cell(), (Cell{1, 0})) << level;
  }
  // A single legal move is still searched and given.
  Board single = BoardOf({"........", "........", "........", "........", "........", "........", "w.......",
                          ".b......"});
  shell::RandomSource random(3);
  const DraughtsSearch::Result result = DraughtsSearch(rules, random).bestMove(single, kBlack, 3);
  ASSERT_EQ(result.move.size(), 2u);
  EXPECT_EQ(result.move.back().cell(), (Cell{6, 2}));
}

// A made-up game on a 32 x 32 board whose rows 0 to 29 each hold one capture, for White and
// Black in turn: the lowest row not taken yet is the only move, so every line is thirty
// captures long, far deeper than the search's depth.
class CaptureLadder final : public draughts::DraughtsRules {
 public:
  static constexpr int kRows = 30;
  int boardSize() const override { return 32; }
  Board startPosition() const override {
    Board board(32);
    for (int r = 0; r < kRows; ++r) {
      const draughts::Code mover = r % 2 == 0 ? -1 : 1;
      board.set(r, 0, mover);
      board.set(r, 1, static_cast<draughts::Code>(-mover));
    }
    return board;
  }
  int drawLimit() const override { return 1000; }
  draughts::MoveStatus pieceStatus(const Board& board, int side, Cell cell) const override {
    const int row = nextRow(board);
    if (cell != Cell{row, 0} || board.sign(row, 0) != draughts::SideSign(side)) return draughts::kNoMove;
    return draughts::kCapture;
  }
  std::vector<Cell> plainTargets(const Board&, Cell) const override { return {}; }
  std::optional<draughts::Step> nextCaptureDir(const Board& board, const draughts::Path& chain,
                                               std::optional<draughts::Step> after) const override {
    const Cell at = chain.back().cell();
    if (after || chain.size() > 1 || board.sign(at.row, 1) != -board.sign(at.row, 0)) return std::nullopt;
    return draughts::Step{0, 1};
  }
  double evaluate(const Board&, int, shell::RandomSource&) const override {
    ADD_FAILURE() << "a capture position is never scored";
    return 0;
  }

 private:
  // The lowest row whose capture has not been made (its landing cell is still empty).
  static int nextRow(const Board& board) {
    for (int r = 0; r < kRows; ++r)
      if (board.at(r, 2) == 0) return r;
    return kRows;
  }
};

TEST(DraughtsSearch, MoveTableGrowsWithALineOfThirtyCaptures) {
  const CaptureLadder rules;
  Board board = rules.startPosition();
  shell::RandomSource random(1);
  DraughtsSearch search(rules, random);
  const DraughtsSearch::Result result = search.bestMove(board, kWhite, 1);
  EXPECT_EQ(board, rules.startPosition());
  EXPECT_EQ(search.stats().deepestPly, CaptureLadder::kRows);
  EXPECT_EQ(search.tableRows(), static_cast<std::size_t>(CaptureLadder::kRows));
  EXPECT_GT(CaptureLadder::kRows, draughts::kMoveTableRows);
  // After the thirty captures White is to move with nothing left to do: the line is a loss,
  // discounted once a ply.
  EXPECT_NEAR(result.value, -9000 * std::pow(0.99, CaptureLadder::kRows), 1e-6);
  ASSERT_EQ(result.move.size(), 3u);
  EXPECT_EQ(result.move.back().cell(), (Cell{0, 2}));
}

TEST(DraughtsSearch, StopsWhenTheYieldSaysSoAndLeavesTheBoard) {
  const CheckersRules rules;
  Board board = rules.startPosition();
  shell::RandomSource random(2);
  int calls = 0;
  DraughtsSearch search(rules, random, [&calls] { return ++calls < 40; });
  const DraughtsSearch::Result result = search.bestMove(board, kWhite, 3);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.move.empty());
  EXPECT_EQ(calls, 40);
  EXPECT_EQ(board, rules.startPosition());
}

}  // namespace
