// Jorvalt's rules without a window: the grid's edges, sideways steps along its diagonals, turns
// about the pivot (the bar's worked turns, the pieces that come back after six, the three-cell
// piece), Down dropping without locking, rows going, levels and their steps, the end of the
// game, and game time: the same game at any step size.
#include "games/arcade/jorvalt/jorvalt_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "games/arcade/common/held_keys.h"
#include "games/arcade/scripted_draws.h"
#include "shell/core/random.h"

namespace jorvalt {
namespace {

using arcade::kKeyDown;
using arcade::kKeyLeft;
using arcade::kKeyRight;
using arcade::kKeyUp;


struct Played {
  std::shared_ptr<arcade_test::ScriptedDraws> script = std::make_shared<arcade_test::ScriptedDraws>();
  JorvaltGame game{[s = script](int) { return s->next(); }};
  Effects effects;

  explicit Played(std::vector<int> types = {}) {
    script->values = std::move(types);
    script->after = 3;
    take(game.start());
  }
  void step(int ms) { take(game.step(ms)); }
  void take(const Effects& more) { effects.insert(effects.end(), more.begin(), more.end()); }
  // Fills the row in every column but the listed ones.
  void fill(int row, std::set<int> gaps = {}) {
    for (int column = 0; column < kColumns; ++column)
      if (!gaps.count(column)) game.setCell(column, row, 2);
  }
};

Blocks Moved(Blocks cells, int dColumn, int dRow) {
  for (Cell& c : cells) c = {c.column + dColumn, c.row + dRow};
  return cells;
}

TEST(JorvaltRules, CellsOutsideTheGridAreOccupied) {
  JorvaltGame game;
  struct Case {
    int column, row, value;
  } cases[] = {{-1, 5, kOccupied}, {15, 5, kOccupied}, {3, -1, kOccupied}, {0, 27, 0},
               {0, 28, kOccupied}, {1, 28, 0},         {1, 29, kOccupied}, {14, 27, 0}};
  for (const Case& c : cases) EXPECT_EQ(game.cellAt(c.column, c.row), c.value) << c.column << "," << c.row;
}

TEST(JorvaltRules, ASideStepIntoAnOddColumnGoesARowDown) {
  Played p({0});
  ASSERT_EQ(p.game.piece(), (Blocks{{{6, 2}, {7, 1}, {7, 2}, {8, 2}}}));
  p.game.keyDown(kKeyRight);
  EXPECT_EQ(p.game.piece(), (Blocks{{{7, 3}, {8, 1}, {8, 2}, {9, 3}}}));
  p.game.keyDown(kKeyLeft);
  EXPECT_EQ(p.game.piece(), (Blocks{{{6, 3}, {7, 2}, {7, 3}, {8, 3}}}));
}

TEST(JorvaltRules, MovesStopAtTheEdgesAndFallStopsAtEachColumnsFloor) {
  Played p({2});
  p.game.setPiece(2, {{{0, 1}, {0, 2}, {0, 3}, {0, 4}}});
  const Blocks atLeft = p.game.piece();
  p.game.keyDown(kKeyLeft);
  EXPECT_EQ(p.game.piece(), atLeft);
  p.game.setPiece(2, {{{14, 1}, {14, 2}, {14, 3}, {14, 4}}});
  const Blocks atRight = p.game.piece();
  p.game.keyDown(kKeyRight);
  EXPECT_EQ(p.game.piece(), atRight);

  // A bar in an even column comes to rest with its foot in row 27, in an odd one in row 28.
  for (int column : {4, 5}) {
    SCOPED_TRACE(column);
    p.game.setPiece(2, {{{column, 1}, {column, 2}, {column, 3}, {column, 4}}});
    p.game.keyDown(kKeyDown);
    EXPECT_EQ(p.game.piece()[3].row, ColumnHeight(column) - 1);
    EXPECT_FALSE(p.game.roomFor(0, 1));
  }
}

// Down drops at once but the piece still falls: it can step aside before the next step, which
// then locks it, and the next piece comes a step later.
TEST(JorvaltRules, DownDropsWithoutLockingAndTheNextPieceComesAStepLater) {
  Played p({2, 0});
  p.game.keyDown(kKeyLeft);
  p.game.keyDown(kKeyDown);
  EXPECT_EQ(p.game.piece(), (Blocks{{{6, 24}, {6, 25}, {6, 26}, {6, 27}}}));
  EXPECT_TRUE(p.game.pieceFalling());
  EXPECT_EQ(p.game.cellAt(6, 27), 0);
  p.game.keyDown(kKeyRight);
  EXPECT_EQ(p.game.piece(), (Blocks{{{7, 25}, {7, 26}, {7, 27}, {7, 28}}}));
  p.step(StepMs(0));
  EXPECT_FALSE(p.game.pieceFalling());
  EXPECT_EQ(p.game.cellAt(7, 28), PieceColour(2));
  p.step(StepMs(0) - 1);
  EXPECT_FALSE(p.game.pieceFalling());
  p.step(1);
  EXPECT_TRUE(p.game.pieceFalling());
  EXPECT_EQ(p.game.piece(), AppearanceCells(0));
}

TEST(JorvaltRules, TheBarTurnsAboutItsPivotAndTheNextTurnAboutTheMovedPivot) {
  Played p({2});
  p.game.keyDown(kKeyUp);
  EXPECT_EQ(p.game.piece(), (Blocks{{{6, 1}, {7, 2}, {8, 2}, {9, 3}}}));
  p.game.keyDown(kKeyUp);
  EXPECT_EQ(p.game.piece(), (Blocks{{{6, 3}, {7, 3}, {8, 2}, {9, 2}}})) << "about (8, 2)";
}

TEST(JorvaltRules, SomePiecesComeBackAfterSixTurnsAndTheThreeCellPieceKeepsThree) {
  for (int type : {0, 1, 4, 5, 6}) {
    SCOPED_TRACE(type);
    Played p({type});
    p.game.setPiece(type, Moved(AppearanceCells(type), 0, 10));
    const Blocks start = p.game.piece();
    for (int turn = 1; turn <= 6; ++turn) {
      p.game.keyDown(kKeyUp);
      std::set<std::pair<int, int>> cells;
      for (Cell c : p.game.piece()) cells.insert({c.column, c.row});
      EXPECT_EQ(cells.size(), type == 4 ? 3u : 4u) << "turn " << turn;
    }
    EXPECT_EQ(p.game.piece(), start);
  }
}

TEST(JorvaltRules, ATurnIntoABlockOrOffTheGridIsRefused) {
  Played p({2});
  p.game.setCell(9, 3, 1);
  p.game.keyDown(kKeyUp);
  EXPECT_EQ(p.game.piece(), AppearanceCells(2));
  p.game.setPiece(2, {{{0, 1}, {0, 2}, {0, 3}, {0, 4}}});
  const Blocks atWall = p.game.piece();
  p.game.keyDown(kKeyUp);
  EXPECT_EQ(p.game.piece(), atWall);
}

// Rows 27 and 25 full: both go, 26 comes down to 27, the rows above by two; a block in row 28
// of an odd column stays where it is.
TEST(JorvaltRules, FullRowsGoAndTheRowsAboveComeDownByTheRowsBelowThem) {
  Played p({2, 3});
  p.fill(27, {7});
  p.fill(25, {7});
  p.game.setCell(3, 26, 4);
  p.game.setCell(4, 24, 1);
  p.game.setCell(9, 28, 3);
  p.game.keyDown(kKeyDown);  // the bar into column 7, rows 25..28
  p.step(StepMs(0));
  EXPECT_EQ(p.game.rows(), 2);
  EXPECT_EQ(p.effects.back(), shell::WaitingSoundEffect(shell::SND_BOTTLE));
  EXPECT_EQ(p.game.cellAt(3, 27), 4);
  EXPECT_EQ(p.game.cellAt(4, 26), 1);
  EXPECT_EQ(p.game.cellAt(7, 27), PieceColour(2)) << "the bar's block of row 26";
  EXPECT_EQ(p.game.cellAt(9, 28), 3);
  EXPECT_EQ(p.game.cellAt(7, 28), PieceColour(2));
  for (int row = 0; row <= 25; ++row) EXPECT_EQ(p.game.cellAt(0, row), 0) << row;
}

TEST(JorvaltRules, EveryTwentyRowsRaiseTheLevelUpToElevenAndTheStepFollows) {
  struct Case {
    int before, index, stepMs;
  } cases[] = {{0, 0, 550}, {19, 1, 500}, {199, 10, 50}, {259, 10, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    Played p({2});
    p.game.setRows(c.before);
    p.fill(27, {7});
    p.game.keyDown(kKeyDown);
    p.step(StepMs(0));  // the step under way began at level 1
    EXPECT_EQ(p.game.rows(), c.before + 1);
    EXPECT_EQ(p.game.levelIndex(), c.index);
    EXPECT_EQ(p.game.stepMs(), c.stepMs);
  }
}

// The piece shows over the stack when it would fit a row higher.
TEST(JorvaltRules, ATakenAppearanceCellEndsTheGame) {
  struct Case {
    std::vector<Cell> taken;
    bool shown;
  } cases[] = {{{{8, 1}}, true}, {{{8, 1}, {7, 0}}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Played p({3, 3});
    p.game.keyDown(kKeyDown);
    for (Cell cell : c.taken) p.game.setCell(cell.column, cell.row, 1);
    p.step(StepMs(0));
    EXPECT_FALSE(p.game.over()) << "the dropped piece locks first";
    p.step(StepMs(0));
    EXPECT_TRUE(p.game.over());
    EXPECT_EQ(p.game.pieceShownOver(), c.shown);
    EXPECT_EQ(p.game.piece(), AppearanceCells(3));
    EXPECT_EQ(p.effects, (Effects{shell::CaptionEffect("Game Over"), shell::WaitingSoundEffect(shell::SND_OVER)}));
    p.game.keyDown(kKeyLeft);
    EXPECT_EQ(p.game.piece(), AppearanceCells(3));
    EXPECT_TRUE(p.game.step(5000).empty());
  }
}

TEST(JorvaltRules, PausedNothingMovesAndGoingOnTheLoopStepsAtOnce) {
  Played p({2});
  p.step(100);
  p.game.setPaused(true);
  p.game.keyDown(kKeyLeft);
  p.step(5000);
  EXPECT_EQ(p.game.piece(), AppearanceCells(2));
  p.game.setPaused(false);
  p.step(1);
  EXPECT_EQ(p.game.piece(), Moved(AppearanceCells(2), 0, 1));
  p.step(StepMs(0) - 2);  // the step came at the first of these ms
  EXPECT_EQ(p.game.piece(), Moved(AppearanceCells(2), 0, 1));
  p.step(1);
  EXPECT_EQ(p.game.piece(), Moved(AppearanceCells(2), 0, 2));
}

TEST(JorvaltRules, NextTypesAreAHundredWaysFoldedOntoNine) {
  std::vector<int> asked;
  JorvaltGame game([&asked](int n) {
    asked.push_back(n);
    return 99;
  });
  game.start();
  EXPECT_EQ(asked, (std::vector<int>{100, 100}));
  EXPECT_EQ(game.pieceType(), 0);
  EXPECT_EQ(game.nextType(), 0);
}

TEST(JorvaltRules, SteppingByOneOrBySixteenMsPlaysTheSameGame) {
  const auto play = [](int stepMs) {
    shell::RandomSource random(11);
    JorvaltGame game([&random](int n) { return random.below(n); });
    game.start();
    std::vector<std::pair<Blocks, Board>> frames;
    constexpr int keys[] = {kKeyLeft, kKeyUp, kKeyRight, kKeyRight, kKeyDown, kKeyUp, kKeyLeft};
    for (int frame = 0; frame < 20000 && !game.over(); ++frame) {
      if (frame % 5 == 0) game.keyDown(keys[(frame / 5) % 7]);
      for (int ms = 0; ms < 16; ms += stepMs) game.step(stepMs);
      frames.emplace_back(game.piece(), game.board());
    }
    EXPECT_TRUE(game.over());
    return frames;
  };
  EXPECT_TRUE(play(1) == play(16));
}

}  // namespace
}  // namespace jorvalt
