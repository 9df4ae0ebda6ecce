// The computer's seat: what it lists, what it plays, and that it never stalls a game.
#include "games/board/chinese/chinese_computer.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "chinese_test_boards.h"
#include "games/board/chinese/chinese_rules.h"

namespace chinese {
namespace {

using chinese_test::PlaceHome;
using chinese_test::PlaceRun;

using MoveKey = std::tuple<int, int, int>;  // marble, column, row
MoveKey Key(const MarbleMove& m) { return {m.marble, m.to.col, m.to.row}; }

// The moves the computer plays for seat over many seeds.
std::set<MoveKey> MovesPlayed(const Board& board, int seat, int seeds = 300) {
  std::set<MoveKey> played;
  for (int s = 1; s <= seeds; ++s) {
    shell::RandomSource random(static_cast<std::uint32_t>(s));
    const std::optional<MarbleMove> move = ComputerMarbleMove(board, seat, random);
    if (move) played.insert(Key(*move));
  }
  return played;
}

TEST(ChineseComputer, FromTheStartItPlaysAnyOfItsStepsAndSingleJumps) {
  ChineseGame game;
  game.start({{"You", false, 0}, {"Oppo", true, 1}});
  const Board& board = game.board();
  const std::vector<Candidate> list = ForwardCandidates(board, 4);
  std::set<int> gains;
  std::set<MoveKey> listed;
  for (const Candidate& c : list) {
    gains.insert(c.gain);
    listed.insert(Key(c.move));
    EXPECT_GT(c.move.to.row, board.marbleCell(c.move.marble).row) << "towards the bottom point";
    EXPECT_TRUE(c.move.via.empty());
  }
  EXPECT_EQ(gains, (std::set<int>{1, 2}));
  EXPECT_EQ(MovesPlayed(board, 4), listed) << "a random one of all, not only the best";
}

TEST(ChineseComputer, ATwoJumpChainIsAlwaysTakenOverStepsAndSingleJumps) {
  // Marble 1 jumps from (9, 12) up-left to (8, 10) and up-right to (9, 8); marble 2 has a single
  // jump over marble 3, and every marble has steps.
  const Board board =
      chinese_test::BoardWith({{1, {9, 12}}, {11, {8, 11}}, {12, {8, 9}}, {2, {11, 12}}, {3, {11, 11}}});
  const MarbleMove chain{1, {{8, 10}}, {9, 8}};
  std::set<int> gains;
  for (const Candidate& c : ForwardCandidates(board, 1)) gains.insert(c.gain);
  EXPECT_EQ(gains, (std::set<int>{1, 2, 4}));
  EXPECT_EQ(ForwardCandidates(board, 1).front(), (Candidate{chain, 4}));
  for (int s = 1; s <= 50; ++s) {
    shell::RandomSource random(static_cast<std::uint32_t>(s));
    EXPECT_EQ(ComputerMarbleMove(board, 1, random), chain);
  }
}

TEST(ChineseComputer, AChainStopsShortOfAThirdSeatsPoint) {
  // From (7, 8) up-left to (6, 6); on up-left would land in seat 3's point at (5, 4), so the
  // chain turns up-right over (6, 5) to (7, 4).
  Board board = chinese_test::BoardWith({{1, {7, 8}}, {11, {6, 7}}, {12, {5, 5}}, {13, {6, 5}}});
  const std::vector<Candidate> list = ForwardCandidates(board, 1);
  for (const Candidate& c : list) {
    EXPECT_NE(c.move.to, (Cell{5, 4}));
    for (const Cell& via : c.move.via) EXPECT_TRUE(MayStopAt(via, 1));
  }
  EXPECT_EQ(list.front(), (Candidate{{1, {{6, 6}}, {7, 4}}, 4}));
}

// Seat 1 heading for the top point: nine marbles already there, (10, 3) still free, and marble 1
// at (9, 8) with every way forward taken.
Board BlockedAheadBoard() {
  Board board;
  for (int m = 2; m <= 10; ++m) board.placeMarble(m, StartCell(m + 29));
  board.placeMarble(1, {9, 8});
  PlaceRun(board, 11, {{8, 7}, {9, 7}, {8, 6}, {10, 6}});
  for (int m = 31; m <= 40; ++m) board.placeMarble(m, StartCell(m - 30));  // seat 4 in its target
  return board;
}

TEST(ChineseComputer, BlockedAheadItMovesSideways) {
  const Board board = BlockedAheadBoard();
  EXPECT_TRUE(ForwardCandidates(board, 1).empty());
  const std::vector<Candidate> sideways{
      {{1, {}, {8, 8}}, 1}, {{1, {}, {10, 8}}, 1}, {{9, {}, {10, 3}}, 2}, {{10, {}, {10, 3}}, 1}};
  EXPECT_EQ(SidewaysCandidates(board, 1), sideways);
  EXPECT_EQ(MovesPlayed(board, 1), (std::set<MoveKey>{{1, 8, 8}, {1, 10, 8}, {9, 10, 3}, {10, 10, 3}}));
}

// The stall fixture: blocked ahead and to the sides as well.
Board BlockedAheadAndSidewaysBoard() {
  Board board = BlockedAheadBoard();
  PlaceRun(board, 15, {{8, 8}, {10, 8}, {7, 8}, {11, 8}, {10, 3}});
  return board;
}

TEST(ChineseComputer, BlockedAheadAndToTheSidesItMovesBack) {
  const Board board = BlockedAheadAndSidewaysBoard();
  EXPECT_TRUE(ForwardCandidates(board, 1).empty());
  EXPECT_TRUE(SidewaysCandidates(board, 1).empty());
  for (int s = 1; s <= 40; ++s) {
    shell::RandomSource random(static_cast<std::uint32_t>(s));
    const std::optional<MarbleMove> move = ComputerMarbleMove(board, 1, random);
    ASSERT_TRUE(move);
    EXPECT_GT(move->to.row, board.marbleCell(move->marble).row) << "backward";
    EXPECT_TRUE(MayStopAt(move->to, 1));
    EXPECT_TRUE(board.LegalMove(move->marble, move->to));
  }
}

// Seat 1 without a single legal move; seat 4, in the bottom point, free to move out.
Board NoMoveBoard() {
  Board board = BlockedAheadAndSidewaysBoard();
  PlaceRun(board, 20, {{8, 9}, {9, 9}, {8, 10}, {10, 10}, {7, 4}, {8, 4}, {9, 4}, {10, 4}, {11, 4}});
  PlaceRun(board, 41, {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}});
  return board;
}

TEST(ChineseComputer, TheStalledSeatMovesBackOrPassesAndTheGameGoesOn) {
  {
    ChineseGame game;
    game.start({{"PC", true, 0}, {"CPU", true, 1}});
    game.boardForSetUp() = BlockedAheadAndSidewaysBoard();
    ASSERT_TRUE(game.beginComputerMove());
    while (game.moving()) game.moveTick();
    EXPECT_EQ(game.currentSeat(), 4);
  }
  ChineseGame game;
  game.start({{"PC", true, 0}, {"CPU", true, 1}});
  game.boardForSetUp() = NoMoveBoard();
  ASSERT_FALSE(game.board().HasAnyMove(1));
  shell::RandomSource random(3);
  EXPECT_FALSE(ComputerMarbleMove(game.board(), 1, random));
  EXPECT_FALSE(game.beginComputerMove()) << "passes";
  EXPECT_TRUE(game.player(1).passed);
  EXPECT_EQ(game.currentSeat(), 4);
  ASSERT_TRUE(game.beginComputerMove());
  while (game.moving()) game.moveTick();
  EXPECT_EQ(game.currentSeat(), 4) << "seat 1 passes again at once";
  EXPECT_TRUE(game.running());
}

// Computer seats only, played until the game ends or the move limit: after every hop the
// mover's marble stands where it may stop, and every seat that finishes is told so.
struct Played {
  int moves = 0;
  bool ended = false;
  bool stuck = false;
  int winners = 0;
};
Played PlayComputers(int seats, std::uint32_t seed, int moveLimit) {
  shell::RandomSource random(seed);
  ChineseGame game(random);
  game.start(std::vector<PlayerRow>(std::size_t(seats), PlayerRow{"CPU", true, 0}));
  Played played;
  while (game.running() && played.moves < moveLimit) {
    const int seat = game.currentSeat();
    if (!game.beginComputerMove()) continue;
    ++played.moves;
    const int marble = game.movingMarble();
    while (game.moving()) {
      game.moveTick();
      EXPECT_TRUE(MayStopAt(game.shownCell(marble), seat)) << "seed " << seed << " move " << played.moves;
    }
  }
  played.ended = !game.running();
  played.stuck = game.stuck();
  for (int s = 1; s <= kSeats; ++s) played.winners += game.player(s).status == SeatStatus::Won ? 1 : 0;
  return played;
}

TEST(ChineseComputer, ComputersKeepOutOfThirdPointsAndPlayGamesToTheirEnd) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    const Played two = PlayComputers(2, seed, 2000);
    EXPECT_TRUE(two.ended) << "seed " << seed;
    EXPECT_EQ(two.winners, 2) << "seed " << seed;
    PlayComputers(6, seed, 600);
  }
}

// Every game of computers ends: all its seats win, or marbles shut each other in for good and
// it ends stuck, as a few in a hundred games of four or six seats do.
TEST(ChineseComputer, EveryGameEndsWithAllSeatsWinningOrStuck) {
  for (int seats : kPlayerCounts) {
    int stuck = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << seats << " seats, seed " << seed);
      const Played played = PlayComputers(seats, seed, 5000);
      ASSERT_TRUE(played.ended);
      EXPECT_EQ(played.winners == seats, !played.stuck);
      stuck += played.stuck ? 1 : 0;
    }
    EXPECT_LE(stuck, 4) << seats << " seats";
  }
}

}  // namespace
}  // namespace chinese
