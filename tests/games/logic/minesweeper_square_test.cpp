// The square board: mines laid at the first left click and never under it, the counts of the
// size table, regions opened to their numbered edge, marks, the end pictures and the panel.
#include "games/logic/minesweeper/minesweeper_square.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "games/logic/minesweeper/minesweeper_rules.h"
#include "minesweeper_test_support.h"

namespace minesweeper {
namespace {

using minesweeper_test::MinesOf;
using minesweeper_test::Rows;
using minesweeper_test::SideOf;
using shell::Effect;

// A board of that layout, its mines laid as after the first click.
SquareMinesweeper Board(const Rows& rows) {
  SquareMinesweeper board;
  // The mine count passed is 0 because the layout supplies the mines afterwards. Flags left still
  // start at the number of stars, so "*.." over two empty rows gives one flag.
  board.NewSquareGame(SideOf(rows), 0);
  board.setMines(MinesOf(rows));
  return board;
}

// Serves both axes, since the cells are square: index 2 gives 16 * 2 + 8 = 40, the middle of the
// third row or column.
double Centre(int index) { return kSquareCell * index + 8; }

// Cells are named row first but the mouse takes x first, so column comes before row in both calls.
// What the press returns is dropped and only the release's effects come back, because opening and
// marking happen on release.
Effects Click(SquareMinesweeper& board, int row, int column, Button button = Button::Left, bool marks = true) {
  board.press(button, Centre(column), Centre(row));
  return board.release(button, Centre(column), Centre(row), marks);
}

// What the board shows: digits for opened cells, '#' hidden, 'F' a flag, '?' a question mark,
// 'x' a wrong flag, '*' a mine, '!' the mine that was hit.
Rows Shown(const SquareMinesweeper& board) {
  static const std::map<SquareTile, char> kMarks = {{SquareTile::Hidden, '#'},    {SquareTile::Flag, 'F'},
                                                    {SquareTile::Question, '?'},  {SquareTile::WrongFlag, 'x'},
                                                    {SquareTile::Mine, '*'},      {SquareTile::HitMine, '!'}};
  // A tile missing from the map is an opened cell and prints as its own number, so OpenTile(2)
  // reads '2'.
  return minesweeper_test::ShownRows(board.side(), kMarks, [&](int r, int c) { return board.shown(r, c); });
}

// Exactly one match is required, so a sound queued twice fails just as a missing one does.
bool Waits(const Effects& effects, int sound) {
  return std::count(effects.begin(), effects.end(), shell::WaitingSoundEffect(sound)) == 1;
}

TEST(MinesweeperSquare, TheFirstLeftClickNeverHitsAMineAndTheCountsFollowTheTable) {
  EXPECT_EQ(MinesForSide(8), 16);
  EXPECT_EQ(MinesForSide(16), 40);
  EXPECT_EQ(MinesForSide(20), 52);
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
      // Adding the side gives each board size its own random stream for the same seed: seed 1
      // starts from 7927 on side 8 and from 7935 on side 16.
      shell::RandomSource random(seed * 7919u + static_cast<std::uint32_t>(side));
      SquareMinesweeper board(random);
      board.NewSquareGame(side, MinesForSide(side));
      // Clicks spread over the board, corners and edges among them.
      const int row = static_cast<int>(seed % static_cast<std::uint32_t>(side));
      // The product is taken before the division, so the column drifts against the row instead of
      // following it. On side 8, seed 7 gives row 7 and column 35 / 3 % 8 = 3, and seed 24 gives
      // the corner 0, 0.
      const int column = static_cast<int>(seed * 5 / 3 % static_cast<std::uint32_t>(side));
      const Effects effects = Click(board, row, column);
      ASSERT_NE(board.panel().face, kFaceLost) << side << " seed " << seed;
      ASSERT_FALSE(board.mine(row, column));
      EXPECT_EQ(board.shown(row, column), OpenTile(board.MinesAround(row, column)));
      // Counting the whole board proves that keeping the clicked cell free moves a mine elsewhere
      // rather than losing it.
      int mines = 0;
      for (int r = 0; r < side; ++r)
        for (int c = 0; c < side; ++c) mines += board.mine(r, c) ? 1 : 0;
      ASSERT_EQ(mines, MinesForSide(side)) << side << " seed " << seed;
    }
}

// Rows and columns are drawn rounded from [0, n - 1]: the edge lines come up half as often.
TEST(MinesweeperSquare, MinesLieOnTheEdgeLinesHalfAsOftenAsInside) {
  std::vector<int> perRow(kLargestSide, 0);
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    shell::RandomSource random(seed);
    SquareMinesweeper board(random);
    board.NewSquareGame(kLargestSide, MinesForSide(kLargestSide));
    // The click is needed because mines are laid only then. Row 10 is not among the rows compared
    // below, so the cell kept free there does not tilt the ratio.
    Click(board, 10, 10);
    for (int r = 0; r < kLargestSide; ++r)
      for (int c = 0; c < kLargestSide; ++c) perRow[static_cast<std::size_t>(r)] += board.mine(r, c) ? 1 : 0;
  }
  // Four inside rows, two near each edge, are averaged to steady the figure that both edge rows
  // are measured against.
  const double inside = (perRow[1] + perRow[2] + perRow[17] + perRow[18]) / 4.0;
  for (int edge : {0, kLargestSide - 1}) {
    const double ratio = perRow[static_cast<std::size_t>(edge)] / inside;
    EXPECT_GT(ratio, 0.4) << "row " << edge;
    EXPECT_LT(ratio, 0.6) << "row " << edge;
  }
}

TEST(MinesweeperSquare, AMineThatKeepsLandingOnTakenCellsTakesTheNextFreeOne) {
  const struct {
    int drawn;               // every draw gives this cell
    std::vector<int> taken;  // mines already laid and the clicked cell
    // The cell the mine ends on, or -1 when the board is full.
    int placed;
  } cases[] = {
      {3, {3}, 4},                     // the next cell in reading order
      {3, {3, 4, 5}, 6},               // past a run of taken ones
      {8, {8}, 0},                     // round past the last cell
      {2, {0, 1, 2, 3, 4, 5, 6, 7, 8}, -1},  // none free
  };
  for (const auto& c : cases) {
    int draws = 0;
    // Nine cells stand for a board of 3 x 3. The first function is the draw, stuck on one cell,
    // and the second tells whether a cell is free.
    const int placed = DrawFreeCell(
        9,
        [&] {
          ++draws;
          return c.drawn;
        },
        [&](int cell) { return std::find(c.taken.begin(), c.taken.end(), cell) == c.taken.end(); });
    EXPECT_EQ(placed, c.placed) << c.drawn;
    // The search for the next free cell starts only after all the draws are used up, and a full
    // board uses the same number.
    EXPECT_EQ(draws, kMostDrawsForOneMine);
  }
}

TEST(MinesweeperSquare, AZeroRegionOpensToItsNumberedEdgeAndLeavesMarksClosed) {
  SquareMinesweeper board = Board({
      ".....",
      ".....",
      "...*.",
      ".....",
      "*....",
  });
  Click(board, 0, 4, Button::Right);  // a flag where no mine is
  Click(board, 1, 0, Button::Right);
  Click(board, 1, 0, Button::Right);  // a question mark
  // The flood starts from a 0, passes through the other zeros and opens the numbers around them
  // without going on from those. Cell 4, 1 therefore stays hidden although it holds no mine: the
  // opened cells that touch it are all numbers.
  Click(board, 0, 0);
  EXPECT_EQ(Shown(board), (Rows{
                              "0000F",
                              "?0111",
                              "001##",
                              "111##",
                              "#####",
                          }));
  // Four cells open in each of the first two rows and three in each of the next two. That is 14 of
  // 23 safe cells, so the game goes on.
  EXPECT_EQ(board.openedCount(), 14);
  EXPECT_TRUE(board.enabled());
  EXPECT_EQ(board.panel().face, kFacePlaying);
}

TEST(MinesweeperSquare, AWinReachedInsideAFloodFlagsTheMinesAndPlaysOnce) {
  SquareMinesweeper board = Board({
      "....*",
      ".....",
      ".....",
      ".....",
      "*....",
  });
  Click(board, 0, 0, Button::Right);
  Click(board, 0, 0, Button::Right);  // a question mark on a safe cell stays closed in the flood
  // This flood opens 22 of the 23 safe cells. The question mark holds back the last one, so no win
  // and no sound may come yet.
  EXPECT_TRUE(Click(board, 4, 4).empty());
  EXPECT_TRUE(board.enabled()) << "one safe cell is left";
  const Effects won = Click(board, 0, 0);
  EXPECT_TRUE(Waits(won, shell::SND_OVATION));
  EXPECT_EQ(won.size(), 1u);
  EXPECT_EQ(board.panel().face, kFaceWon);
  // The player flagged nothing, so the count reaches 0 only because the win flags both mines
  // itself.
  EXPECT_EQ(board.panel().flagsLeft, 0);
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(Shown(board), (Rows{
                              "0001F",
                              "00011",
                              "00000",
                              "11000",
                              "F1000",
                          }));
}

TEST(MinesweeperSquare, AWinByTheLastCellOfAFloodFinishesTheFlood) {
  SquareMinesweeper board = Board({
      "*...",
      "....",
      "....",
      "....",
  });
  // One click opens all 15 safe cells. The win falls on the last of them, and the picture below
  // checks that no cell is left closed when the game ends.
  const Effects won = Click(board, 3, 3);
  EXPECT_TRUE(Waits(won, shell::SND_OVATION));
  EXPECT_EQ(board.openedCount(), board.safeTotal());
  EXPECT_EQ(Shown(board), (Rows{"F100", "1100", "0000", "0000"}));
}

TEST(MinesweeperSquare, ALossShowsTheMinesTheWrongFlagsAndTheHitMineOnRed) {
  SquareMinesweeper board = Board({
      "*..*",
      "....",
      ".*..",
      "....",
  });
  Click(board, 0, 0, Button::Right);  // a right flag
  Click(board, 3, 3, Button::Right);  // a wrong one
  Click(board, 0, 3, Button::Right);
  // Three mines give three flags, and this mark needs the third before it can turn into a question
  // mark, so the order of the right clicks matters.
  Click(board, 0, 3, Button::Right);  // a mine under a question mark
  // Mines at 0, 0 and 2, 1 touch this cell, so it shows 2 and opens alone, leaving the others
  // hidden for the end picture.
  Click(board, 1, 1);
  const Effects lost = Click(board, 2, 1);
  EXPECT_TRUE(lost.empty()) << "no sound";
  EXPECT_EQ(board.panel().face, kFaceLost);
  EXPECT_FALSE(board.enabled());
  EXPECT_EQ(Shown(board), (Rows{
                              "F##*",
                              "#2##",
                              "#!##",
                              "###x",
                          }));
  const int moves = board.panel().moves;
  Click(board, 1, 2);
  EXPECT_EQ(board.panel().moves, moves) << "the board takes no more presses";
}

TEST(MinesweeperSquare, RightClicksCycleTheMarksWithAndWithoutQuestionMarks) {
  const struct {
    bool marks;
    std::vector<CellState> cycle;  // after each right click
    // One mine means one flag to start with. A flag takes it and the next right click gives it
    // back, whether that click leads to a question mark or to a hidden cell.
    std::vector<int> flagsLeft;
  } cases[] = {
      {true, {kFlag, kQuestion, kHidden, kFlag}, {0, 1, 1, 0}},
      {false, {kFlag, kHidden, kFlag, kHidden}, {0, 1, 0, 1}},
  };
  for (const auto& c : cases) {
    SquareMinesweeper board = Board({"*..", "...", "..."});
    for (std::size_t i = 0; i < c.cycle.size(); ++i) {
      Click(board, 1, 1, Button::Right, c.marks);
      EXPECT_EQ(board.state(1, 1), c.cycle[i]) << c.marks << " click " << i;
      EXPECT_EQ(board.panel().flagsLeft, c.flagsLeft[i]) << c.marks << " click " << i;
    }
  }
}

TEST(MinesweeperSquare, MarksBeepWithNoFlagLeftAndOnlyFlagsAndOpenedCellsRefuseTheLeftButton) {
  SquareMinesweeper board = Board({"*..", "...", "..*"});
  Click(board, 0, 1, Button::Right);
  Click(board, 0, 2, Button::Right);
  EXPECT_EQ(board.panel().flagsLeft, 0);
  // Both flags are in use, so a hidden cell can take no mark: the click only beeps and the cell
  // stays as it was.
  EXPECT_EQ(Click(board, 1, 0, Button::Right), Effects{shell::BeepEffect()});
  EXPECT_EQ(board.state(1, 0), kHidden);
  Click(board, 0, 2, Button::Right);  // the flag becomes a question mark and gives its flag back
  Click(board, 0, 1);
  EXPECT_EQ(board.state(0, 1), kFlag) << "a flag is never opened";
  // No mine touches this cell, so it floods into its neighbours and opens 1, 1 too, which shows 2.
  // The flag on 0, 1 stays closed.
  Click(board, 0, 2);
  EXPECT_EQ(board.shown(0, 2), OpenTile(0)) << "a question mark is";
  Click(board, 1, 1);
  const SquareTile opened = board.shown(1, 1);
  Click(board, 1, 1);
  // One flag is free again here, so the refusal comes from the cell being open and not from a lack
  // of flags.
  Click(board, 1, 1, Button::Right);
  EXPECT_EQ(board.shown(1, 1), opened) << "an opened cell takes no click";
  EXPECT_EQ(board.state(1, 1), kOpened);
}

TEST(MinesweeperSquare, EveryPressCountsAMoveUpTo999AndTheFaceFollowsTheLeftButton) {
  SquareMinesweeper board = Board({"*...", "....", "..*.", "...."});
  board.press(Button::Left, Centre(3), Centre(3));
  EXPECT_EQ(board.panel().face, kFaceHeld);
  EXPECT_EQ(board.pressedCell(), (SquareCell{3, 3}));
  // An x of -1 is the first pixel left of the board. On the other side kSquareCell * 4, used
  // below, is the first pixel past the last of four columns.
  board.release(Button::Left, -1, Centre(3), true);
  EXPECT_EQ(board.panel().face, kFacePlaying);
  EXPECT_FALSE(board.pressedCell());
  EXPECT_EQ(board.state(3, 3), kHidden) << "a release outside the board opens nothing";
  board.press(Button::Right, Centre(1), Centre(1));
  EXPECT_EQ(board.panel().face, kFacePlaying) << "only the left button shows the held face";
  board.release(Button::Right, kSquareCell * 4, Centre(1), true);
  EXPECT_EQ(board.state(1, 1), kHidden);
  Click(board, 3, 3);
  Click(board, 3, 3);  // an opened cell
  Click(board, 2, 2, Button::Other);
  // The five presses are the two released outside the board, the two left clicks on 3, 3 and the
  // one with the other button. Opening a cell is not what counts.
  EXPECT_EQ(board.panel().moves, 5);
  // The mine at 2, 2 makes 3, 3 a number, so it opened alone and the game still runs to count
  // these presses. They would bring the total to 1205, but it stops at the limit.
  for (int i = 0; i < 1200; ++i) Click(board, 3, 3, Button::Right);
  EXPECT_EQ(board.panel().moves, kMostMoves);
}

TEST(MinesweeperPanel, CountersShowThreePlacesWithLeadingZerosOrTheMinus) {
  const struct {
    int value;
    // Hundreds, tens and units from left to right. A negative value gives the hundreds place to
    // the minus, so -42 shows the minus, 4 and 2.
    std::array<int, 3> pictures;
  } cases[] = {{0, {0, 0, 0}}, {40, {0, 4, 0}}, {7, {0, 0, 7}}, {999, {9, 9, 9}}, {-5, {kMinusPicture, 0, 5}},
               {-42, {kMinusPicture, 4, 2}}};
  for (const auto& c : cases) EXPECT_EQ(CounterPictures(c.value), c.pictures) << c.value;
}

TEST(MinesweeperGame, OptionsChooseTheBoardAndItsMinesForTheNextGame) {
  MinesweeperGame game;
  game.newGame();
  EXPECT_EQ(game.square().side(), kLoadSide);
  // The side at load is 16, which the size table gives 40 mines, and flags left start from that
  // number.
  EXPECT_EQ(game.panel().flagsLeft, 40);
  EXPECT_TRUE(game.marks());
  game.setSide(8);
  game.setVariant(Variant::Hex);
  EXPECT_EQ(game.square().side(), kLoadSide) << "a choice starts no game of its own";
  game.newGame();
  EXPECT_EQ(game.hex().side(), 8);
  EXPECT_EQ(game.panel().flagsLeft, 16);
}

}  // namespace
}  // namespace minesweeper
