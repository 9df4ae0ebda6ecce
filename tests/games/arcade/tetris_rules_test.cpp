// Tetris's rules without a window: every turn of every piece and its refusals, locking by
// gravity and by Down, rows going (several at once), the flash and the keys it ignores, levels
// and their delays, the end of the game and its grey fill, pausing, and game time: the same
// game at any step size.
#include "games/arcade/tetris/tetris_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "games/arcade/common/held_keys.h"
#include "games/arcade/scripted_draws.h"
#include "shell/core/random.h"

namespace tetris {
namespace {

using shell::Effect;
using arcade::kKeyDown;
using arcade::kKeyLeft;
using arcade::kKeyRight;
using arcade::kKeyUp;


struct Played {
  std::shared_ptr<arcade_test::ScriptedDraws> script = std::make_shared<arcade_test::ScriptedDraws>();
  TetrisGame game{[s = script](int) { return s->next(); }};
  Effects effects;

  // The first type falls at "Continue", the second shows as the next.
  explicit Played(std::vector<int> types) {
    script->values = std::move(types);
    script->after = kO;
    game.start();
  }
  void step(int ms) { take(game.step(ms)); }
  void key(int k) { take(game.keyDown(k)); }
  void take(const Effects& more) { effects.insert(effects.end(), more.begin(), more.end()); }
  // Fills the row, leaving the listed columns empty.
  void fill(int row, std::set<int> gaps = {}) {
    for (int column = 0; column < kColumns; ++column)
      if (!gaps.count(column)) game.setCell(column, row, true, 3);
  }
};

Blocks Moved(Blocks cells, int dColumn, int dRow) {
  for (Cell& c : cells) c = {c.column + dColumn, c.row + dRow};
  return cells;
}

// The cells as a shape: a set, moved to the top-left.
std::set<std::pair<int, int>> Shape(const Blocks& cells) {
  int left = cells[0].column, top = cells[0].row;
  for (Cell c : cells) left = std::min(left, c.column), top = std::min(top, c.row);
  std::set<std::pair<int, int>> shape;
  for (Cell c : cells) shape.insert({c.column - left, c.row - top});
  return shape;
}

Blocks Clockwise(Blocks cells) {
  for (Cell& c : cells) c = {-c.row, c.column};
  return cells;
}

std::set<std::pair<int, int>> Place(const Blocks& cells) {
  std::set<std::pair<int, int>> place;
  for (Cell c : cells) place.insert({c.column, c.row});
  return place;
}

// Every turn of the table, in the open well: the new cells are the old shape turned a quarter
// clockwise, and each round of all states comes back to the cells it started from, which holds
// only if every turn lists its cells in the order the next turn takes its reference block by.
TEST(TetrisRules, EveryTurnIsAQuarterClockwiseAndEachRoundComesBackToItsCells) {
  int turns = 0;
  for (int type = kI; type <= kL; ++type) {
    SCOPED_TRACE(type);
    Played p({type});
    p.game.setPiece(type, 0, Moved(SpawnCells(type), 0, 8));
    const Blocks start = p.game.piece();
    for (int round = 0; round < 2; ++round) {
      for (int state = 0; state < RotationStates(type); ++state) {
        const Blocks before = p.game.piece();
        p.key(kKeyUp);
        EXPECT_EQ(Shape(p.game.piece()), Shape(Clockwise(before))) << "from state " << state;
        EXPECT_EQ(p.game.rotation(), (state + 1) % RotationStates(type));
        turns += round == 0;
      }
      EXPECT_EQ(Place(p.game.piece()), Place(start)) << "round " << round;
    }
  }
  EXPECT_EQ(turns, 18);

  Played o({kO});
  const Blocks square = o.game.piece();
  o.key(kKeyUp);
  EXPECT_EQ(o.game.piece(), square) << "O does not turn";
}

TEST(TetrisRules, TurnsAreRefusedAtTheWallsTheFloorTheStackAndAboveTheHiddenRows) {
  const Blocks iLying = SpawnCells(kI);
  const Blocks iStanding{{{0, 5}, {0, 6}, {0, 7}, {0, 8}}};
  const Blocks tLeft{{{9, 4}, {8, 5}, {9, 5}, {9, 6}}};   // state 3, its stem at the right wall
  const Blocks jHigh{{{4, -1}, {4, 0}, {5, 0}, {6, 0}}};  // state 3 would need row -3
  struct Case {
    const char* what;
    int type, state;
    Blocks cells;
    Cell occupied;
  } cases[] = {
      {"I in row 19", kI, 0, Moved(iLying, 0, 19), {-1, 0}},
      {"I in row 20", kI, 0, Moved(iLying, 0, 20), {-1, 0}},
      {"I at the left wall", kI, 1, iStanding, {-1, 0}},
      {"T at the right wall", kT, 3, tLeft, {-1, 0}},
      {"J above row -2", kJ, 3, jHigh, {-1, 0}},
      {"I against the stack", kI, 0, Moved(iLying, 0, 8), {5, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Played p({c.type});
    p.game.setPiece(c.type, c.state, c.cells);
    if (c.occupied.column >= 0) p.game.setCell(c.occupied.column, c.occupied.row, true, 1);
    p.key(kKeyUp);
    EXPECT_EQ(p.game.piece(), c.cells) << "no shifting to make room";
    EXPECT_EQ(p.game.rotation(), c.state);
  }
}

TEST(TetrisRules, AnIStandsUpIntoRowsSeventeenToTwentyAndRightAfterItsSpawnIntoRowMinusOne) {
  Played low({kI});
  low.game.setPiece(kI, 0, Moved(SpawnCells(kI), 0, 18));
  low.key(kKeyUp);
  EXPECT_EQ(low.game.piece(), (Blocks{{{5, 17}, {5, 18}, {5, 19}, {5, 20}}}));

  Played fresh({kI});
  fresh.key(kKeyUp);
  EXPECT_EQ(fresh.game.piece(), (Blocks{{{5, -1}, {5, 0}, {5, 1}, {5, 2}}}));
  // Locked there, its top block is stored in the hidden row and stays as rows go.
  fresh.fill(2, {5});
  fresh.game.setCell(5, 3, true, 1);
  fresh.step(1000);
  EXPECT_TRUE(fresh.game.occupied(5, -1));
  fresh.step(kFlashMs);
  EXPECT_TRUE(fresh.game.occupied(5, -1));
  EXPECT_FALSE(fresh.game.occupied(5, 0)) << "row 0 empties as a row below it goes";
}

TEST(TetrisRules, MovesStopAtTheWallsAndTheStack) {
  Played p({kO});
  for (int i = 0; i < 6; ++i) p.key(kKeyLeft);
  EXPECT_EQ(p.game.piece()[0], (Cell{0, 0}));
  for (int i = 0; i < 12; ++i) p.key(kKeyRight);
  EXPECT_EQ(p.game.piece()[0], (Cell{8, 0}));
  p.game.setCell(7, 1, true, 2);
  p.key(kKeyLeft);
  EXPECT_EQ(p.game.piece()[0], (Cell{8, 0}));
}

TEST(TetrisRules, ARestingPieceLocksOnTheNextGravityStepOrAtOnceOnDown) {
  for (bool byDown : {false, true}) {
    SCOPED_TRACE(byDown);
    Played p({kO, kT, kZ});
    for (int i = 0; i < 19; ++i) p.key(kKeyDown);
    ASSERT_EQ(p.game.piece()[1], (Cell{3, 20}));
    EXPECT_FALSE(p.game.occupied(3, 20));
    if (byDown) p.key(kKeyDown);
    else p.step(p.game.delayMs());
    EXPECT_TRUE(p.game.occupied(3, 20));
    EXPECT_EQ(p.game.colour(3, 20), kO);
    EXPECT_EQ(p.game.pieceType(), kT) << "the next piece enters at once";
    EXPECT_EQ(p.game.piece(), SpawnCells(kT));
    EXPECT_EQ(p.game.nextType(), kZ);
  }
}

// Rows 18 and 20 full, 19 not: both go, row 19 comes down to 20 and the rows above by two.
TEST(TetrisRules, FullRowsFlashThenGoTogetherAndTheRowsAboveComeDown) {
  Played p({kI, kT});
  p.fill(20, {9});
  p.fill(18, {9});
  p.fill(19, {0, 9});
  p.game.setCell(4, 17, true, 5);
  p.game.setPiece(kI, 1, {{{9, 17}, {9, 18}, {9, 19}, {9, 20}}});
  p.key(kKeyDown);
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Flashing);
  EXPECT_EQ(p.game.fullRows(), (std::vector<int>{18, 20}));
  EXPECT_EQ(p.game.colour(3, 18), kFlashWhite);
  EXPECT_EQ(p.effects, (Effects{shell::SoundEffect(shell::SND_BOTTLE)}));
  EXPECT_EQ(p.game.rows(), 2);

  for (int k : {kKeyLeft, kKeyRight, kKeyUp, kKeyDown}) p.key(k);
  p.step(kFlashMs - 1);
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Flashing) << "keys during the flash are ignored";
  p.step(1);
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Falling);
  EXPECT_EQ(p.game.piece(), SpawnCells(kT)) << "the new piece enters right after the flash";
  EXPECT_FALSE(p.game.occupied(0, 20)) << "row 19 became row 20";
  for (int column = 1; column < kColumns; ++column) EXPECT_TRUE(p.game.occupied(column, 20)) << column;
  EXPECT_TRUE(p.game.occupied(4, 19));
  EXPECT_EQ(p.game.colour(4, 19), 5) << "row 17 moved down by two";
  for (int row = 0; row <= 18; ++row) EXPECT_FALSE(p.game.occupied(4, row)) << row;
}

// The deadline a Down-caused flash interrupts stays, so the new piece falls as soon as the
// flash ends; a flash that gravity caused gives the new piece a whole delay.
TEST(TetrisRules, TheGravityStepDueAfterAFlashFromDownAppliesToTheNewPiece) {
  for (bool byDown : {true, false}) {
    SCOPED_TRACE(byDown);
    Played p({kI, kT});
    p.fill(20, {3, 4, 5, 6});
    p.game.setPiece(kI, 0, Moved(SpawnCells(kI), 0, 20));
    if (byDown) {
      p.step(600);
      p.key(kKeyDown);
    } else {
      p.step(1000);
    }
    ASSERT_EQ(p.game.phase(), TetrisGame::Phase::Flashing);
    p.step(kFlashMs);
    EXPECT_EQ(p.game.piece(), Moved(SpawnCells(kT), 0, byDown ? 1 : 0));
    p.step(1000);
    EXPECT_EQ(p.game.piece(), Moved(SpawnCells(kT), 0, byDown ? 2 : 1));
  }
}

TEST(TetrisRules, EveryTenRowsRaiseTheLevelUpToTwentyOneAndTheDelayFollows) {
  struct Case {
    int before, index, delay;
  } cases[] = {{0, 0, 1000}, {9, 1, 900}, {129, 13, 310}, {199, 20, 100}, {259, 20, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Played p({kI, kO});
    p.game.setRows(c.before);
    p.fill(20, {3, 4, 5, 6});
    p.game.setPiece(kI, 0, Moved(SpawnCells(kI), 0, 20));
    p.key(kKeyDown);
    EXPECT_EQ(p.game.rows(), c.before + 1);
    EXPECT_EQ(p.game.levelIndex(), c.index);
    EXPECT_EQ(p.game.delayMs(), c.delay);
  }
  EXPECT_EQ(kFallDelayMs[12], 300);
  EXPECT_EQ(kFallDelayMs[14], 300);
}

TEST(TetrisRules, TheTopRowEndsTheGameOnlyInColumnsThreeToSix) {
  for (int column : {0, 2, 3, 6, 7, 9}) {
    SCOPED_TRACE(column);
    Played p({kO, kO, kO});
    p.game.setPiece(kO, 0, {{{0, 19}, {0, 20}, {1, 19}, {1, 20}}});
    p.game.setCell(column, 0, true, 1);
    p.key(kKeyDown);  // the O locks and the next is due
    const bool ends = column >= 3 && column <= 6;
    EXPECT_EQ(p.game.over(), ends);
    if (ends) {
      EXPECT_EQ(p.effects, (Effects{shell::CaptionEffect("Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)}));
    }
  }
}

// The stack turns grey from the bottom, a row every 50 ms, with no piece and no keys.
TEST(TetrisRules, AtTheEndTheStackTurnsGreyFromTheBottomARowEveryFiftyMs) {
  Played p({kO, kO});
  for (int row = 0; row <= kBottomRow; ++row) p.game.setCell(4, row, true, 2);
  p.key(kKeyDown);
  ASSERT_EQ(p.game.phase(), TetrisGame::Phase::Filling);
  EXPECT_FALSE(p.game.pieceFalling());
  p.step(1);
  EXPECT_EQ(p.game.colour(4, 20), kOverGrey);
  EXPECT_EQ(p.game.colour(4, 19), 2);
  p.step(kFillRowMs);
  EXPECT_EQ(p.game.colour(4, 19), kOverGrey);
  EXPECT_EQ(p.game.colour(4, 18), 2);
  p.key(kKeyLeft);
  p.step(19 * kFillRowMs);
  EXPECT_EQ(p.game.colour(4, 0), kOverGrey);
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Filling);
  p.step(kFillRowMs);
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Over);
  EXPECT_TRUE(p.game.step(1000).empty());
}

TEST(TetrisRules, NewGameKeepsTheBoardUntilContinueAndIgnoresKeys) {
  Played p({kT, kS, kZ});
  p.game.setCell(0, 20, true, 4);
  p.game.reset();
  EXPECT_EQ(p.game.phase(), TetrisGame::Phase::Waiting);
  EXPECT_FALSE(p.game.hasNext());
  EXPECT_TRUE(p.game.occupied(0, 20)) << "the old board shows until Continue";
  const Blocks piece = p.game.piece();
  p.key(kKeyLeft);
  p.step(5000);
  EXPECT_EQ(p.game.piece(), piece);
  p.game.start();
  EXPECT_FALSE(p.game.occupied(0, 20));
  EXPECT_EQ(p.game.pieceType(), kZ);
  EXPECT_EQ(p.game.rows(), 0);
}

TEST(TetrisRules, PausedNothingMovesAndGoingOnTheNextFallIsAWholeDelayAway) {
  Played p({kT});
  p.step(400);
  p.game.setPaused(true);
  p.key(kKeyLeft);
  p.step(5000);
  EXPECT_EQ(p.game.piece(), SpawnCells(kT));
  p.game.setPaused(false);
  p.step(999);
  EXPECT_EQ(p.game.piece(), SpawnCells(kT));
  p.step(1);
  EXPECT_EQ(p.game.piece(), Moved(SpawnCells(kT), 0, 1));
}

TEST(TetrisRules, NextTypesAreDrawnFromSeven) {
  std::vector<int> asked;
  TetrisGame game([&asked](int n) {
    asked.push_back(n);
    return 6;
  });
  game.start();
  EXPECT_EQ(asked, (std::vector<int>{7, 7}));
  EXPECT_EQ(game.pieceType(), kO);
  EXPECT_EQ(game.nextType(), kO);
}

// The same seed and the same keys at the same game times: stepped by 1 ms or by 16 ms, the
// game is the same at every frame, through locks, flashes and the end.
TEST(TetrisRules, SteppingByOneOrBySixteenMsPlaysTheSameGame) {
  struct Frame {
    Blocks piece;
    TetrisGame::Phase phase;
    int rows;
    std::vector<bool> stack;
    bool operator==(const Frame&) const = default;
  };
  const auto play = [](int stepMs) {
    shell::RandomSource random(7);
    TetrisGame game([&random](int n) { return random.below(n); });
    game.start();
    std::vector<Frame> frames;
    constexpr int keys[] = {kKeyLeft, kKeyDown, kKeyUp, kKeyRight, kKeyDown, kKeyDown, kKeyLeft, kKeyUp};
    for (int frame = 0; frame < 6000 && !(game.phase() == TetrisGame::Phase::Over); ++frame) {
      if (frame % 3 == 0) game.keyDown(keys[(frame / 3) % 8]);
      for (int ms = 0; ms < 16; ms += stepMs) game.step(stepMs);
      Frame f{game.piece(), game.phase(), game.rows(), {}};
      for (int row = 0; row <= kBottomRow; ++row)
        for (int column = 0; column < kColumns; ++column) f.stack.push_back(game.occupied(column, row));
      frames.push_back(f);
    }
    return frames;
  };
  const std::vector<Frame> byOne = play(1);
  EXPECT_EQ(byOne.back().phase, TetrisGame::Phase::Over);
  EXPECT_TRUE(byOne == play(16));
}

}  // namespace
}  // namespace tetris
