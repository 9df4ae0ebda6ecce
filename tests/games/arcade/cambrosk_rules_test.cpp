// Cambrosk's rules without a window: the columns drawn, scrolling and dropping, full grids,
// levels, winning and losing, the skills' pace, quarter turns and the turns asked for while one
// is shown, and game time: the same game at any step size.
#include "games/arcade/cambrosk/cambrosk_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/arcade/scripted_draws.h"

namespace cambrosk {
namespace {

using shell::Effect;
using shell::Effects;

constexpr int E = kEmptyCell;
// A ball in each of the four rows, so it drops only into an empty grid column and fills that
// column completely.
constexpr Column kFullOfRed{2, 2, 2, 2};

// Matches a sound whether or not the game waits for it. Captions are left out by their kind, since
// their value is no sound number.
bool HasSound(const Effects& effects, int sound) {
  return std::any_of(effects.begin(), effects.end(), [sound](const Effect& e) {
    return (e.kind == Effect::Kind::Sound || e.kind == Effect::Kind::SoundAndWait) && e.value == sound;
  });
}

// Gives each cell a value of its own, row in the tens and column in the units, so row 2, column 1
// holds 21 and can be followed through a turn.
Grid Numbered() {
  Grid grid;
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) grid[r][c] = 10 * r + c;
  return grid;
}

// The grid with every cell of `colour` but those of one grid column.
Grid AllButColumn(int column, int colour) {
  // With one column left open, a single drop of a full column fills the grid, which brings on the
  // check for one colour.
  Grid grid;
  for (auto& row : grid) row.fill(colour);
  for (auto& row : grid) row[column] = E;
  return grid;
}

// Steps one tick at a time and joins the effects in the order they came, so a test can compare the
// whole list.
Effects Ticks(CambroskGame& game, int ticks) {
  Effects all;
  for (int i = 0; i < ticks; ++i) {
    Effects e = game.step(kTickMs);
    all.insert(all.end(), e.begin(), e.end());
  }
  return all;
}

// The default seed makes each test start from the same seven columns on each run.
CambroskGame SeededGame(std::uint32_t seed = 7) { return CambroskGame(arcade_test::SeededDraws(seed)); }

TEST(CambroskColumns, EachColumnHoldsBallsOfOneColourInPlayAndNeverNone) {
  auto game = SeededGame();
  for (int level = 0; level < kWinningLevel; ++level) {
    game.reset(kMedium);
    game.setProgress(level, 0);
    int largest = 0;
    for (int i = 0; i < 2000; ++i) {
      // clearGrid() adds one column at the back of the table, which is how these tests get a
      // single fresh column. Emptying the table first keeps the 2000 rounds from reaching the
      // limit of waiting columns, which would lose the game.
      game.setTable({}, 0);
      game.clearGrid();
      const Column& column = game.table().back();
      largest = std::max(largest, game.columnDraws());
      // 0 stands for no ball seen yet. The first ball sets the colour and the later ones must
      // match it; if it is still 0 after the loop, the column was empty.
      int colour = 0;
      for (int cell : column) {
        if (cell == E) continue;
        if (colour == 0) colour = cell;
        EXPECT_EQ(cell, colour);
      }
      ASSERT_GE(colour, kFirstColour) << "an empty column";
      // colours() is the highest colour number in play, not a count: 2 at level 0, then one more
      // for each level.
      EXPECT_LE(colour, game.colours());
    }
    // The largest number of draws a column took in 2000, at this level.
    RecordProperty("largest_draws_level_" + std::to_string(level), largest);
    EXPECT_LT(largest, 60);
  }
}

TEST(CambroskColumns, TheDrawsGoAsWrittenAndAnEmptyOneIsDrawnAgain) {
  // Colour 2 and its cells; then colour 3, which no cell can take, and colour 2 again.
  arcade_test::ScriptedDraws script{{/*colour*/ 0, /*cells*/ 1, 0, 1, 0,
                                     /*colour 3: none can match*/ 1, 0, 0, 0, 0,
                                     /*colour*/ 0, 0, 0, 0, 1}};
  // Each try at a column takes five draws, one for the colour and one for each cell, where 1
  // places a ball and 0 leaves the cell empty. The cell draws 1, 0, 1, 0 therefore give {2, E, 2,
  // E}.
  CambroskGame game([&script](int) { return script.next(); });
  game.setTable({}, 0);
  // Making the game has already drawn its opening columns from the script, so the script is wound
  // back to its start.
  script.used = 0;
  game.clearGrid();
  game.clearGrid();
  ASSERT_EQ(game.waiting(), 2);
  EXPECT_EQ(game.table()[0], (Column{2, E, 2, E}));
  EXPECT_EQ(game.table()[1], (Column{E, E, E, 2}));
  // The second column needed two tries: colour 3 left all its cells empty, then colour 2 put a
  // ball in the last row.
  EXPECT_EQ(game.columnDraws(), 2);
}

TEST(CambroskColumns, AColumnThatStaysEmptyIsBoundedAndTakesOneBall) {
  int draw = 0;
  // Always the colour no cell can take, and every cell empty.
  CambroskGame game([&draw](int) { return draw++ % 5 == 0 ? 1 : 0; });
  game.setTable({}, 0);
  // The opening columns have used up draws, so the count starts again to make the next draw a
  // colour.
  draw = 0;
  game.clearGrid();
  EXPECT_EQ(game.columnDraws(), kMostColumnDraws);
  EXPECT_EQ(game.table().back(), (Column{kFirstColour, E, E, E}));
}

TEST(CambroskGameStart, SevenColumnsAnEmptyGridAndItPlaysAtOnce) {
  auto game = SeededGame();
  EXPECT_TRUE(game.running());
  EXPECT_EQ(game.waiting(), 7);
  EXPECT_EQ(game.pointerColumn(), 0);
  EXPECT_EQ(game.tableLeft(), kPointerX);
  EXPECT_EQ(game.gridColumn(), 0);
  EXPECT_EQ(game.gridLeft(), kGridHomeX);
  EXPECT_EQ(game.colours(), 2);
  EXPECT_EQ(game.skill(), kMedium);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(game.kept(i), EmptyGrid());
}

// Scrolls take effect at the next tick, sounding only when the table moves.
TEST(CambroskTable, ScrollingStopsAtBothEndsAndAtTheFrame) {
  // Scrolling left moves the table left, which raises the pointer's column number. With 25 columns
  // filling the 500-wide frame, a column is 20 wide and the pointer's column starts at 240. Twenty
  // columns with the pointer at 12 therefore start at 0, and with it at 7 they end at 500, so a
  // further move past that edge is refused. From 8 they end at 480 and may still move right.
  struct Case {
    int waiting, pointer;
    bool left;
    int pointerAfter;
  };
  const Case cases[] = {
      {7, 0, true, 1},    {7, 5, true, 6},   {7, 6, true, 6},    // the last column under the pointer
      {7, 0, false, 0},   {7, 3, false, 2},                       // the first
      {0, 0, true, 0},    {1, 0, true, 0},                        // no column beyond the pointer
      {25, 12, true, 12}, {25, 12, false, 12},                    // the table fills its frame
      {20, 12, true, 12}, {20, 7, false, 7}, {20, 8, false, 7},   // its left or right edge at the frame's
  };
  for (const Case& c : cases) {
    auto game = SeededGame();
    game.setTable(std::vector<Column>(static_cast<std::size_t>(c.waiting), kFullOfRed), c.pointer);
    if (c.left) game.askScrollLeft();
    else game.askScrollRight();
    const Effects effects = game.step(kTickMs);
    EXPECT_EQ(game.pointerColumn(), c.pointerAfter) << c.waiting << " " << c.pointer << " " << c.left;
    EXPECT_EQ(HasSound(effects, shell::SND_WOOSH), c.pointerAfter != c.pointer) << c.waiting << " " << c.pointer;
    // A refused scroll is used up too and does not wait for a later tick.
    EXPECT_FALSE(game.wantsLeft() || game.wantsRight());
  }
}

TEST(CambroskTable, ANewColumnAtTheFramesEdgeMovesTheTableOn) {
  auto game = SeededGame();
  game.setTable(std::vector<Column>(13, kFullOfRed), 0);  // its right edge at 500
  // A fourteenth column would end at 520, so the table moves one column left and the pointer
  // stands on column 1. The next new column does the same again.
  game.clearGrid();
  EXPECT_EQ(game.waiting(), 14);
  EXPECT_EQ(game.pointerColumn(), 1);
  game.clearGrid();
  EXPECT_EQ(game.pointerColumn(), 2);
}

TEST(CambroskDrop, ARefusedDropChangesNothing) {
  auto game = SeededGame();
  Grid grid = EmptyGrid();
  // Only row 2 is taken, and the column's one ball is in row 2. That single clash refuses the
  // whole drop, and the request is used up with it.
  grid[2][0] = 3;
  game.setGrid(grid);
  game.setTable({{E, E, 2, E}, kFullOfRed}, 0);
  game.askDrop();
  const Effects effects = game.step(kTickMs);
  EXPECT_TRUE(HasSound(effects, shell::SND_O_NO));
  EXPECT_FALSE(HasSound(effects, shell::SND_CLICK));
  EXPECT_EQ(game.grid(), grid);
  EXPECT_EQ(game.waiting(), 2);
  EXPECT_EQ(game.points(), 0);
  EXPECT_FALSE(game.wantsDrop());
}

TEST(CambroskDrop, BallsStayInTheirRowsAndTheTableClosesUp) {
  auto game = SeededGame();
  Grid grid = EmptyGrid();
  grid[0][1] = 3;  // a ball above the one dropped into its column: there is no falling
  game.setGrid(grid);
  // Brings grid column 1 under the drop, so the balls of rows 1 and 3 land in grid[1][1] and
  // grid[3][1].
  game.slideLeft();
  const Column middle{E, 2, E, 2};
  game.setTable({kFullOfRed, middle, {2, E, E, E}}, 1);
  game.askDrop();
  const Effects effects = game.step(kTickMs);
  EXPECT_TRUE(HasSound(effects, shell::SND_CLICK));
  grid[1][1] = grid[3][1] = 2;
  EXPECT_EQ(game.grid(), grid);
  EXPECT_EQ(game.kept(0), grid);
  ASSERT_EQ(game.waiting(), 2);
  EXPECT_EQ(game.table()[1], (Column{2, E, E, E}));
  EXPECT_EQ(game.pointerColumn(), 1);
  EXPECT_EQ(game.points(), 1);

  // The last column under the pointer: the pointer goes back one.
  game.setGrid(EmptyGrid());
  // The grid is emptied before each further drop so that no ball already there can refuse it.
  game.askDrop();
  game.step(kTickMs);
  EXPECT_EQ(game.waiting(), 1);
  EXPECT_EQ(game.pointerColumn(), 0);
  // The only column: the pointer stays, and the empty table drops nothing.
  game.setGrid(EmptyGrid());
  game.askDrop();
  game.step(kTickMs);
  EXPECT_EQ(game.waiting(), 0);
  EXPECT_EQ(game.pointerColumn(), 0);
  game.askDrop();
  EXPECT_FALSE(HasSound(game.step(kTickMs), shell::SND_CLICK));
}

TEST(CambroskGrid, SlidesHappenAtOnceAndStopAtTheEnds) {
  auto game = SeededGame();
  EXPECT_TRUE(game.slideRight().empty());
  for (int column = 1; column <= 3; ++column) {
    EXPECT_TRUE(HasSound(game.slideLeft(), shell::SND_WOOSH));
    EXPECT_EQ(game.gridColumn(), column);
    // The grid moves by one cell's width a slide. After three slides it stands at 0, and a fourth
    // returns no effects and moves nothing.
    EXPECT_EQ(game.gridLeft(), kGridHomeX - kCell * column);
  }
  EXPECT_TRUE(game.slideLeft().empty());
  EXPECT_EQ(game.gridLeft(), 0);
  EXPECT_TRUE(HasSound(game.slideRight(), shell::SND_WOOSH));
  EXPECT_EQ(game.gridColumn(), 2);
}

TEST(CambroskGrid, AFullGridOfOneColourScoresAndEmpties) {
  auto game = SeededGame();
  game.setGrid(AllButColumn(0, 2));
  game.setTable({kFullOfRed}, 0);
  game.askDrop();
  const Effects effects = game.step(kTickMs);
  EXPECT_TRUE(HasSound(effects, shell::SND_BOTTLE));
  EXPECT_EQ(game.grid(), EmptyGrid());
  EXPECT_EQ(game.kept(0), EmptyGrid());
  EXPECT_EQ(game.gridsDone(), 1);
  // One point for the drop and ten for the finished grid.
  EXPECT_EQ(game.points(), 11);
}

TEST(CambroskGrid, AFullGridOfMixedColoursStaysUntilClearedAtTheCostOfAColumn) {
  auto game = SeededGame();
  // At level 1 colour 3 is in play as well, so a grid of 2s and 3s can come about.
  game.setProgress(1, 0);
  Grid mixed = AllButColumn(0, 3);
  game.setGrid(mixed);
  game.setTable({kFullOfRed}, 0);
  game.askDrop();
  EXPECT_FALSE(HasSound(game.step(kTickMs), shell::SND_BOTTLE));
  for (auto& row : mixed) row[0] = 2;
  EXPECT_EQ(game.grid(), mixed);
  EXPECT_EQ(game.gridsDone(), 0);
  // The drop used the only column, so the one waiting after clearGrid() is the penalty column.
  EXPECT_EQ(game.waiting(), 0);

  const Effects cleared = game.clearGrid();
  EXPECT_TRUE(HasSound(cleared, shell::SND_YAHOO));
  EXPECT_EQ(game.grid(), EmptyGrid());
  EXPECT_EQ(game.waiting(), 1);

  // With 25 waiting the penalty column loses the game.
  game.setTable(std::vector<Column>(kMostWaiting, kFullOfRed), 0);
  const Effects lost = game.clearGrid();
  EXPECT_EQ(game.phase(), CambroskGame::Phase::Lost);
  EXPECT_EQ(lost.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  EXPECT_TRUE(game.clearGrid().empty());
}

TEST(CambroskLevels, ThreeGridsRaiseTheLevelAndTheFifthWins) {
  auto game = SeededGame();
  for (int level = 0; level < kWinningLevel; ++level) {
    for (int grid = 0; grid < kGridsPerLevel; ++grid) {
      ASSERT_TRUE(game.playing());
      // A finished grid empties itself, so the grid and the table are set up again for each round.
      game.setGrid(AllButColumn(0, 2));
      game.setTable({kFullOfRed}, 0);
      game.askDrop();
      const Effects effects = game.step(kTickMs);
      EXPECT_TRUE(HasSound(effects, shell::SND_BOTTLE));
      if (level == kWinningLevel - 1 && grid == kGridsPerLevel - 1) {
        // The winning grid ends its effects with the caption and then the sound that is waited
        // for, in that order.
        EXPECT_EQ(effects[effects.size() - 2], shell::CaptionEffect(":-)"));
        EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVATION));
      }
    }
    EXPECT_EQ(game.level(), level + 1);
    EXPECT_EQ(game.gridsDone(), 0);
    if (level + 1 < kWinningLevel) {
      EXPECT_EQ(game.colours(), 3 + level);
    }
  }
  EXPECT_EQ(game.phase(), CambroskGame::Phase::Won);
  // Each grid brings 11 points and each level 30 more, the winning one included: 3 * 11 + 30 = 63
  // a level, and 315 over five levels.
  EXPECT_EQ(game.points(), kWinningLevel * (kGridsPerLevel * 11 + 30));
  // Nothing runs once won.
  const int waiting = game.waiting();
  EXPECT_TRUE(Ticks(game, 40).empty());
  EXPECT_EQ(game.waiting(), waiting);
  game.askDrop();
  EXPECT_FALSE(game.wantsDrop());
}

// Stops one tick short to show that nothing comes early, then runs a second full interval to show
// that the count starts again after each column.
TEST(CambroskPace, EachSkillAddsAColumnEverySoManyTicks) {
  for (int skill : {kEasy, kMedium, kHard}) {
    auto game = SeededGame();
    game.reset(skill);
    const int every = kTicksPerColumn[static_cast<std::size_t>(skill)];
    Ticks(game, every - 1);
    EXPECT_EQ(game.waiting(), 7) << skill;
    Ticks(game, 1);
    EXPECT_EQ(game.waiting(), 8) << skill;
    Ticks(game, every);
    EXPECT_EQ(game.waiting(), 9) << skill;
  }
}

TEST(CambroskPace, TheNextColumnDueAtTwentyFiveWaitingLoses) {
  auto game = SeededGame();
  game.reset(kHard);
  // With 24 waiting, the column due after 8 ticks on kHard makes 25, which is still allowed. The
  // one due 8 ticks later loses the game and is not added, so the count stays at 25.
  game.setTable(std::vector<Column>(kMostWaiting - 1, kFullOfRed), 0);
  Ticks(game, 8);
  EXPECT_EQ(game.waiting(), kMostWaiting);
  EXPECT_TRUE(game.playing());
  const Effects effects = Ticks(game, 8);
  EXPECT_EQ(game.phase(), CambroskGame::Phase::Lost);
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect(":-("), shell::WaitingSoundEffect(shell::SND_OVER)}));
  EXPECT_EQ(game.waiting(), kMostWaiting);
  EXPECT_TRUE(Ticks(game, 20).empty());
}

// Anticlockwise, row r and column c go to row 3 - c and column r; clockwise, to row c and column 3
// - r. So the cell at [1][1] lands on [2][1] or [1][2]. Three clockwise turns equal one
// anticlockwise.
TEST(CambroskTurns, QuarterTurnsMoveEveryCell) {
  const Grid g = Numbered();
  const Grid left = Turned(g, Turn::Anticlockwise);
  const Grid right = Turned(g, Turn::Clockwise);
  // Anticlockwise the top row becomes the left column, read upwards.
  EXPECT_EQ(left[3][0], g[0][0]);
  EXPECT_EQ(left[0][0], g[0][3]);
  EXPECT_EQ(left[2][1], g[1][1]);
  EXPECT_EQ(left[0][3], g[3][3]);
  // Clockwise the top row becomes the right column, read downwards.
  EXPECT_EQ(right[0][3], g[0][0]);
  EXPECT_EQ(right[3][3], g[0][3]);
  EXPECT_EQ(right[1][2], g[1][1]);
  EXPECT_EQ(Turned(left, Turn::Clockwise), g);
  EXPECT_EQ(Turned(Turned(right, Turn::Clockwise), Turn::Clockwise), left);
}

TEST(CambroskTurns, TheCellsTurnOnceTheFramesHaveShown) {
  auto game = SeededGame();
  game.setGrid(Numbered());
  EXPECT_EQ(game.turn(Turn::Clockwise), (Effects{shell::SoundEffect(shell::SND_ROTATE)}));
  const int steps[] = {1, 2, 3};
  // While the three frames show, grid() still gives the old cells. They change in one go at the
  // end of the third frame, and the kept copy with them.
  for (int step : steps) {
    EXPECT_EQ(game.turnStep(), step);
    EXPECT_EQ(game.grid(), Numbered());
    game.step(kTurnFrameMs);
  }
  EXPECT_FALSE(game.turning());
  EXPECT_EQ(game.grid(), Turned(Numbered(), Turn::Clockwise));
  EXPECT_EQ(game.kept(0), game.grid());
}

TEST(CambroskTurns, TurnsAskedForDuringOneAreAllMadeInOrder) {
  auto game = SeededGame();
  game.setGrid(Numbered());
  game.turn(Turn::Anticlockwise);
  game.step(10);
  EXPECT_TRUE(game.turn(Turn::Anticlockwise).empty());  // its sound comes as it starts
  EXPECT_TRUE(game.turn(Turn::Clockwise).empty());
  EXPECT_EQ(game.turnsWaiting(), 2);
  // A turn lasts 90 ms, so 10 + 80 ends the first one, and the next starts in the same step with
  // its sound.
  Effects later = game.step(80);
  EXPECT_TRUE(HasSound(later, shell::SND_ROTATE));
  EXPECT_EQ(game.grid(), Turned(Numbered(), Turn::Anticlockwise));
  // Twice 90 ms, just enough for the two turns that were waiting.
  game.step(180);
  EXPECT_FALSE(game.turning());
  EXPECT_EQ(game.grid(), Turned(Numbered(), Turn::Anticlockwise));  // two left, one right
}

TEST(CambroskTurns, ATickDueDuringATurnRunsAsItEnds) {
  auto game = SeededGame();
  game.setTable({{2, E, E, E}}, 0);
  // Stops 10 ms short of the tick. The 20 ms step below passes its time while the turn shows, so
  // the tick is held back and the drop request stays open. The 70 ms after that complete the
  // turn's 90, and only then does the drop happen.
  game.step(kTickMs - 10);
  game.askDrop();
  game.turn(Turn::Clockwise);
  game.step(20);  // past the tick's time
  EXPECT_EQ(game.waiting(), 1);
  EXPECT_TRUE(game.wantsDrop());
  game.step(70);  // the turn ends, then the tick drops into the turned grid's first column
  EXPECT_EQ(game.waiting(), 0);
  EXPECT_EQ(game.grid()[0][0], 2);
}

TEST(CambroskKept, ChoosingAKeptGridSwapsTheLowerGrid) {
  auto game = SeededGame();
  game.setGrid(Numbered());
  game.chooseKept(2);
  EXPECT_EQ(game.activeKept(), 2);
  EXPECT_EQ(game.grid(), EmptyGrid());
  game.setTable({kFullOfRed}, 0);
  game.askDrop();
  game.step(kTickMs);
  // The drop went into kept grid 2, while the numbered grid stayed in place 0 and comes back
  // unchanged when chosen.
  EXPECT_EQ(game.kept(2)[0][0], 2);
  game.chooseKept(0);
  EXPECT_EQ(game.grid(), Numbered());
  // Kept grids are numbered 0 to 3, so 4 is ignored and the choice stays as it was.
  game.chooseKept(4);
  EXPECT_EQ(game.activeKept(), 0);
}

TEST(CambroskPause, NothingRunsOrIsAskedWhilePaused) {
  auto game = SeededGame();
  game.setPaused(true);
  game.askDrop();
  EXPECT_FALSE(game.wantsDrop());
  EXPECT_TRUE(game.slideLeft().empty());
  EXPECT_TRUE(game.turn(Turn::Clockwise).empty());
  EXPECT_TRUE(game.clearGrid().empty());
  Ticks(game, 40);
  EXPECT_EQ(game.waiting(), 7);
  // Game time itself stands still, so no columns fall due in a rush when play goes on.
  EXPECT_EQ(game.gameMs(), 0);
}

// A player's commands at set game times, played by steps of one size.
std::string Played(int stepMs) {
  // The commands fall at multiples of 500 ms, so stepMs has to divide 500 evenly; with a step of
  // 300, for instance, the loop would pass over the command at 2000. Each command is given before
  // the step that starts at its time, which puts it at the same game time for each step size.
  auto game = SeededGame(99);
  game.reset(kHard);
  std::string record;
  for (long long ms = 0; ms < 60000 && game.playing(); ms += stepMs) {
    if (ms % 1500 == 0) game.askScrollLeft();
    if (ms % 2000 == 0) game.askDrop();
    if (ms % 3500 == 0)
      for (Turn turn : {Turn::Anticlockwise, Turn::Clockwise, Turn::Clockwise}) game.turn(turn);
    if (ms % 7000 == 0) game.slideLeft();
    // Effects are recorded in order without the step they came from, because runs with different
    // step sizes share the order but not the number of steps.
    for (const Effect& e : game.step(stepMs)) record += std::to_string(e.value) + e.text + ",";
  }
  record += "|" + std::to_string(game.points()) + "|" + std::to_string(game.waiting()) + "|" +
            std::to_string(game.pointerColumn()) + "|" + std::to_string(static_cast<int>(game.phase()));
  for (const auto& row : game.grid())
    for (int cell : row) record += std::to_string(cell);
  return record;
}

// The records are compared as whole strings, so a single effect out of order, a different score or
// one differing cell makes the test fail.
TEST(CambroskTime, AnyStepSizePlaysTheSameGame) {
  const std::string bySecondHalves = Played(kTickMs);
  EXPECT_EQ(Played(1), bySecondHalves);
  EXPECT_EQ(Played(100), bySecondHalves);
  EXPECT_NE(bySecondHalves.find(std::to_string(shell::SND_CLICK)), std::string::npos);
}

}  // namespace
}  // namespace cambrosk
