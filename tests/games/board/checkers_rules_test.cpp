// The Checkers rules on small boards: who may move, in which directions, the order of capture
// chains, crowning, and the leaf score with its noise from a generator the test fixes.
#include "checkers_test_boards.h"
#include "games/board/draughts/draughts_moves.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using checkers::Board;
using checkers::CheckersRules;
using checkers::test::BoardOf;
using draughts::Cell;
using draughts::kBlack;
using draughts::kWhite;
using draughts::Path;

// The cells a chain visits: its first cell and every landing cell.
std::vector<Cell> Landings(const Path& chain) {
  std::vector<Cell> cells{chain.front().cell()};
  for (std::size_t t = 2; t < chain.size(); t += 2) cells.push_back(chain[t].cell());
  return cells;
}

TEST(CheckersRules, WhoMayMove) {
  struct Case {
    const char* name;
    std::array<const char*, 8> rows;
    Cell piece;
    int side;
    draughts::MoveStatus status;
  };
  const Case cases[] = {
      {"a man on the edge steps one way",
       {"........", "w.......", "........", "........", "........", "........", "........", "......b."}, {1, 0},
       kWhite, draughts::kPlainMoves},
      {"a man never captures backward",
       {"........", "....b...", "...w....", "........", "........", "........", "........", "......b."}, {2, 3},
       kWhite, draughts::kPlainMoves},
      {"a king does",
       {"........", "....b...", "...W....", "........", "........", "........", "........", "......b."}, {2, 3},
       kWhite, draughts::kCapture},
      {"a jump off the board is none",
       {"........", "........", "........", "........", "........", "........", ".....w..", "....b.b."}, {6, 5},
       kWhite, draughts::kNoMove},
      {"a blocked black man",
       {"........", "........", "........", "........", ".w...w..", "..w.w...", "...b....", "........"}, {6, 3},
       kBlack, draughts::kNoMove},
      {"not the side's piece",
       {"........", "........", "........", "........", ".w...w..", "..w.w...", "...b....", "........"}, {5, 2},
       kBlack, draughts::kNoMove},
  };
  const CheckersRules rules;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(rules.pieceStatus(BoardOf(c.rows), c.side, c.piece), c.status);
  }
  EXPECT_EQ(rules.sideStatus(rules.startPosition(), kWhite), draughts::kPlainMoves);
  EXPECT_EQ(rules.sideStatus(rules.startPosition(), kBlack), draughts::kPlainMoves);
  EXPECT_EQ(rules.plainTargets(BoardOf(cases[0].rows), {1, 0}), (std::vector<Cell>{{2, 1}}));
}

TEST(CheckersRules, CaptureChainsAreMaximalAndComeInDirectionOrder) {
  const CheckersRules rules;
  // Two chains share the first jump: forward-left (the lower column) comes first.
  const Board fork = BoardOf({"........", "........", "...w....", "....b...", "........", "....b.b.", "........",
                              "b......."});
  const std::vector<Path> forks = draughts::LegalMoves(rules, fork, kWhite);
  ASSERT_EQ(forks.size(), 2u);
  EXPECT_EQ(Landings(forks[0]), (std::vector<Cell>{{2, 3}, {4, 5}, {6, 3}}));
  EXPECT_EQ(Landings(forks[1]), (std::vector<Cell>{{2, 3}, {4, 5}, {6, 7}}));

  // A king's ring of four pieces: each way round takes three and stops short of its own first
  // square, which it still stands on while the chain is built.
  const Board ring = BoardOf({"........", "..b.b...", ".W......", "..b.b...", "........", "........", "........",
                              "......B."});
  const std::vector<Path> rings = draughts::LegalMoves(rules, ring, kWhite);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(Landings(rings[0]), (std::vector<Cell>{{2, 1}, {0, 3}, {2, 5}, {4, 3}}));
  EXPECT_EQ(Landings(rings[1]), (std::vector<Cell>{{2, 1}, {4, 3}, {2, 5}, {0, 3}}));

  // A king never jumps back over the piece it has just taken.
  const Board back = BoardOf({"........", "........", "...W....", "....b...", "........", "........", "........",
                              "b......."});
  const std::vector<Path> single = draughts::LegalMoves(rules, back, kWhite);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0].size(), 3u);

  // Only capturing pieces move while a capture exists.
  const Board forced = BoardOf({".w......", "........", "...w....", "....b...", "........", "........", "........",
                                "........"});
  for (const Path& move : draughts::LegalMoves(rules, forced, kWhite)) EXPECT_EQ(move.front().cell(), (Cell{2, 3}));
}

TEST(CheckersRules, AManCrownedByACaptureEndsItsMove) {
  const CheckersRules rules;
  // As a king it could jump on backward over (6, 5); as a man on its far row it stops.
  const Board board = BoardOf({"........", "........", "........", "........", "........", "..w.....", "...b.b..",
                               "........"});
  const std::vector<Path> moves = draughts::LegalMoves(rules, board, kWhite);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].back().cell(), (Cell{7, 4}));
  EXPECT_EQ(rules.codeAfterMove(-1, {7, 4}, kWhite), -2);
  EXPECT_EQ(rules.codeAfterMove(-1, {6, 4}, kWhite), -1);
  EXPECT_EQ(rules.codeAfterMove(1, {0, 3}, kBlack), 2);
  EXPECT_EQ(rules.codeAfterMove(2, {0, 3}, kBlack), 2);
}

TEST(CheckersRules, LeafScoreFavoursMaterialAndTakesItsNoiseFromTheGivenGenerator) {
  const CheckersRules rules;
  // White is a man up; only men, so the noise is 3 Rnd - 1.5 over 3 pieces.
  const Board board = BoardOf({"........", "w.......", "........", "..w.....", "........", "......b.", "........",
                               "........"});
  shell::RandomSource a(7), b(7), c(99);
  const double white = rules.evaluate(board, kWhite, a);
  EXPECT_DOUBLE_EQ(rules.evaluate(board, kWhite, b), white);
  EXPECT_GT(white, 3.0);
  EXPECT_LT(rules.evaluate(board, kBlack, c), -3.0);
  // Noise and the middle counted for Black keep the two sides' scores from being opposite.
  shell::RandomSource d(7);
  EXPECT_NE(rules.evaluate(board, kBlack, d), -white);
}

}  // namespace
