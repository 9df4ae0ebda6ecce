// Vendrosk's rules: the six moves of every piece at once, the twelve difficulties each dealing
// a start off its target that a search solves, every click counted, the solve locking the
// arrows until Retry or New Game, and Options closed by the first move.
#include "games/sliding/vendrosk/vendrosk_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <vector>

namespace vendrosk {
namespace {

using shell::Effect;

// Cells labelled 1 to 9 in reading order, so that a move shows where every cell went.
constexpr Cells kLabelled{1, 2, 3, 4, 5, 6, 7, 8, 9};

TEST(VendroskRules, EveryMoveShiftsEveryPieceAndWrapsEachLine) {
  const std::map<Direction, Cells> expected = {
      {kRowsLeft, {2, 3, 1, 5, 6, 4, 8, 9, 7}},
      {kRowsRight, {3, 1, 2, 6, 4, 5, 9, 7, 8}},
      {kColumnsUp, {4, 5, 6, 7, 8, 9, 1, 2, 3}},
      {kColumnsDown, {7, 8, 9, 1, 2, 3, 4, 5, 6}},
      // Left along the top, down the left side, right along the bottom, up the right side.
      {kRingCounterClockwise, {2, 3, 6, 1, 5, 9, 4, 7, 8}},
      {kRingClockwise, {4, 1, 2, 7, 5, 3, 8, 9, 6}},
  };
  for (const auto& [direction, cells] : expected) {
    Cells moved = kLabelled;
    ShiftAll(moved, direction);
    EXPECT_EQ(moved, cells) << "direction " << direction;
  }
  // Each ring way undoes the other.
  Cells there = kLabelled;
  ShiftAll(there, kRingClockwise);
  ShiftAll(there, kRingCounterClockwise);
  EXPECT_EQ(there, kLabelled);
}

TEST(VendroskRules, TheArrowsRoundTheBoardPointTheWayTheyMove) {
  // Reading order round the board: corners turn the ring, sides shift the lines they face.
  EXPECT_EQ(kArrowDirection, (std::array<Direction, kArrows>{kRingCounterClockwise, kColumnsUp, kRingClockwise,
                                                            kRowsLeft, kRowsRight, kRingCounterClockwise,
                                                            kColumnsDown, kRingClockwise}));
}

// A pattern as a number of its own: its cells as the digits of a number in base 3.
int Code(const Cells& cells) {
  int code = 0;
  for (std::int16_t cell : cells) code = code * 3 + cell;
  return code;
}

// The fewest moves from start to target, found by a breadth-first walk; -1 when the target
// cannot be reached. Given `patterns`, the walk goes on over every pattern reachable and
// counts them there.
int FewestMoves(const Cells& start, const Cells& target, int* patterns = nullptr) {
  std::vector<int> far(19683, -1);
  std::queue<Cells> open;
  far[static_cast<std::size_t>(Code(start))] = 0;
  open.push(start);
  int reached = 1;
  const int goal = Code(target);
  while (!open.empty() && (patterns || far[static_cast<std::size_t>(goal)] < 0)) {
    const Cells at = open.front();
    open.pop();
    for (int d = 0; d < kDirections; ++d) {
      Cells next = at;
      ShiftAll(next, static_cast<Direction>(d));
      int& distance = far[static_cast<std::size_t>(Code(next))];
      if (distance >= 0) continue;
      distance = far[static_cast<std::size_t>(Code(at))] + 1;
      ++reached;
      open.push(next);
    }
  }
  if (patterns) *patterns = reached;
  return far[static_cast<std::size_t>(goal)];
}

int Factorial(int n) {
  int product = 1;
  for (int i = 2; i <= n; ++i) product *= i;
  return product;
}

// The number of patterns of that many black and white pieces on nine cells.
int Patterns(int black, int white) {
  return Factorial(9) / (Factorial(black) * Factorial(white) * Factorial(9 - black - white));
}

TEST(VendroskRules, EveryDifficultyDealsItsPiecesOffTheTargetAndEveryStartIsSolved) {
  for (int item = 0; item < static_cast<int>(pieceTable.size()); ++item) {
    const Pieces pieces = pieceTable[static_cast<std::size_t>(item)];
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(testing::Message() << "difficulty " << item << " seed " << seed);
      shell::RandomSource random(seed * 131u + static_cast<std::uint32_t>(item));
      VendroskGame game(random);
      EXPECT_EQ(game.chooseDifficulty(item), Effects{shell::CaptionEffect("")});
      EXPECT_EQ(std::count(game.target().begin(), game.target().end(), kBlackPiece), pieces.black);
      EXPECT_EQ(std::count(game.target().begin(), game.target().end(), kWhitePiece), pieces.white);
      Cells sortedStart = game.startBoard(), sortedTarget = game.target();
      std::sort(sortedStart.begin(), sortedStart.end());
      std::sort(sortedTarget.begin(), sortedTarget.end());
      EXPECT_EQ(sortedStart, sortedTarget);
      EXPECT_NE(game.startBoard(), game.target());
      EXPECT_EQ(game.board(), game.startBoard());
      EXPECT_EQ(game.moveCount(), 0);
      EXPECT_FALSE(game.locked());
      EXPECT_TRUE(game.optionsEnabled());
      EXPECT_GT(FewestMoves(game.startBoard(), game.target()), 0);
      if (seed > 1) continue;
      // The moves reach every pattern of these pieces, so any start could be solved.
      int patterns = 0;
      FewestMoves(game.startBoard(), game.target(), &patterns);
      EXPECT_EQ(patterns, Patterns(pieces.black, pieces.white));
    }
  }
}

TEST(VendroskRules, AStartLyingOnItsTargetIsMovedOffIt) {
  const std::vector<Cells> patterns = {
      {0, 0, 0, 0, 1, 0, 0, 0, 0},  // the centre alone: the ring turns leave it, the rows move it
      {1, 1, 1, 0, 0, 0, 0, 0, 0},  // a full row: only the columns move it
      {1, 0, 0, 1, 0, 0, 1, 0, 0},  // a full column: the rows move it
      {2, 1, 2, 1, 1, 1, 2, 1, 2},
  };
  for (const Cells& pattern : patterns) {
    Cells start = pattern;
    MoveOffTarget(start, pattern);
    EXPECT_NE(start, pattern);
    EXPECT_EQ(FewestMoves(start, pattern), 1) << "one move away";
  }
}

TEST(VendroskRules, EveryClickCountsAndTheSolveLocksTheArrowsUntilRetryOrNewGame) {
  VendroskGame game;
  game.newGame();
  // A full top row: shifting the rows leaves it as it was, but still counts and clicks.
  const Cells target{0, 0, 0, 1, 1, 1, 0, 0, 0};
  const Cells start{1, 1, 1, 0, 0, 0, 0, 0, 0};
  game.setPosition(target, start);
  EXPECT_EQ(game.arrow(3), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.moveCount(), 1);
  EXPECT_FALSE(game.optionsEnabled()) << "the first move closes Options";
  // Down: the row reaches the target.
  EXPECT_EQ(game.arrow(6), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                                    shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.moveCount(), 2);
  EXPECT_TRUE(game.locked());
  EXPECT_TRUE(game.arrow(1).empty());
  EXPECT_EQ(game.board(), target);
  EXPECT_EQ(game.moveCount(), 2);

  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_FALSE(game.locked());
  EXPECT_FALSE(game.optionsEnabled()) << "Retry leaves Options as they were";
  game.arrow(1);
  EXPECT_EQ(game.moveCount(), 1);
  game.newGame();
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.moveCount(), 0);
  EXPECT_TRUE(game.arrow(8).empty()) << "no such arrow";
}

}  // namespace
}  // namespace vendrosk
