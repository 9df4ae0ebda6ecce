// Hemrol 3D's rules and computer players: the lines of both cubes, the small cube's scoring
// (two lines at once, white cells played again, the scorer moving again, the limit), its
// computer completing its own lines before blocking Green's, and the large cube's computer
// completing its own four, blocking Green's three, opening on a corner and ending the game.
#include "games/lineup/hemrol3d/hemrol3d_player.h"
#include "games/lineup/hemrol3d/hemrol3d_rules.h"

#include <gtest/gtest.h>

#include <set>

namespace hemrol3d {

namespace {

// Checks both cubes of Hemrol 3D without a window, with cells named by layer, row and column. The
// index doesn't depend on the cube's side, so the same call serves the small and the large cube.
// Game tests begin with Started, put coins straight into cubeForSetUp, and then make real moves
// with ClickCell for people and ComputerStep for Brown's computer. Coins put in by hand bypass the
// game's own tally, which is why points and coin count have setters too. The computer's choice
// functions are also called directly on a bare cube.
constexpr int At(int layer, int row, int column) { return IndexOf({layer, row, column}); }

// A full large cube in which no line has one colour, cell by cell in index order.
HemrolCube DrawnCube() {
  const char* const colours = "BBGGGGBBBGBBBBGBGGGBBBGGGBGGGBBGBGBGBGBBGBGBBGGBBBGGGBBGBBGBGGBG";
  HemrolCube cube(4);
  for (int cell = 0; cell < kMaxCells; ++cell) cube.cells[cell] = colours[cell] == 'G' ? kGreen : kBrown;
  return cube;
}

// The variant is set before ResetCube so that the new cube has that variant's side, and Continue
// comes last because clicks count only once play has started.
HemrolGame Started(int variant, bool computer, FirstSide first) {
  HemrolGame game;
  game.VariantIndex = variant;
  game.computerBrown = computer;
  game.first = first;
  game.ResetCube();
  shell::RandomSource random(1);
  game.Continue(random);
  return game;
}

TEST(Hemrol3DCube, TheCubesHoldTheirLinesEachOnceAndEveryLineStraight) {
  // The counts follow from ((n + 2)^3 - n^3) / 2: (125 - 27) / 2 = 49 for side 3 and (216 - 64) /
  // 2 = 76 for side 4.
  for (const auto& [side, count] : {std::pair{3, 49}, std::pair{4, 76}}) {
    const std::vector<Line>& lines = LinesOf(side);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(count));
    std::set<std::set<int>> distinct;
    for (const Line& line : lines) {
      // A set forgets the order, so a line listed a second time from its other end would count as
      // the same one and leave fewer distinct lines than listed ones.
      distinct.insert(std::set<int>(line.begin(), line.end()));
      ASSERT_EQ(line.size(), static_cast<std::size_t>(side));
      // Equal steps along every axis between the cells: a straight line.
      const Cell a = CellOf(line[0]), b = CellOf(line[1]);
      for (int i = 1; i < side; ++i) {
        const Cell c = CellOf(line[i]);
        EXPECT_EQ(c.layer - a.layer, i * (b.layer - a.layer));
        EXPECT_EQ(c.row - a.row, i * (b.row - a.row));
        EXPECT_EQ(c.column - a.column, i * (b.column - a.column));
      }
    }
    EXPECT_EQ(distinct.size(), lines.size());
  }
}

TEST(Hemrol3DSmallCube, ACoinCompletingTwoLinesScoresTwoAndBothTurnWhiteAndLeave) {
  HemrolGame game = Started(0, false, FirstSide::Green);
  HemrolCube& cube = game.cubeForSetUp();
  // Two coins lie in row 0 and two in column 2 of layer 0. The coin at (0, 0, 2) completes both
  // lines and is shared by them, so five coins leave for 2 points.
  for (const int cell : {At(0, 0, 0), At(0, 0, 1), At(0, 1, 2), At(0, 2, 2)}) cube.cells[cell] = kGreen;
  cube.cells[At(1, 1, 1)] = kBrown;
  const shell::Effects effects = game.ClickCell(At(0, 0, 2));
  EXPECT_EQ(effects, shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.points(kGreen), 2);
  EXPECT_EQ(game.SideToMove(), kGreen) << "the scorer moves again";
  EXPECT_EQ(game.status(), "Green's turn");
  for (const int cell : {At(0, 0, 0), At(0, 0, 1), At(0, 0, 2), At(0, 1, 2), At(0, 2, 2)}) {
    EXPECT_EQ(game.cube().cells[cell], kEmptyCell) << cell;
    // The cube is already empty here while the marks still hold a picture for each of these cells:
    // the scoring one for the coin just placed, the white one for the other four.
    EXPECT_EQ(game.marks().at(cell), cell == At(0, 0, 2) ? kScoringPicture + kGreen : kWhitePicture) << cell;
  }
  EXPECT_EQ(game.cube().cells[At(1, 1, 1)], kBrown);

  // A cell whose coin just left is played at once; a taken one only beeps.
  EXPECT_EQ(game.ClickCell(At(1, 1, 1)), shell::Effects{shell::BeepEffect()});
  EXPECT_EQ(game.ClickCell(At(0, 0, 1)).size(), 1u);
  EXPECT_EQ(game.cube().cells[At(0, 0, 1)], kGreen);
  EXPECT_EQ(game.marks().at(At(0, 0, 1)), kPlacedPicture + kGreen);
  EXPECT_EQ(game.SideToMove(), kBrown) << "no line: the turn passes";
}

TEST(Hemrol3DSmallCube, TheTenthPointWins) {
  HemrolGame game = Started(0, false, FirstSide::Brown);
  // Green gets 3 points and Brown 9, so the single line made by the next move brings Brown to 10.
  game.setPointsForSetUp(3, 9);
  HemrolCube& cube = game.cubeForSetUp();
  cube.cells[At(2, 0, 0)] = cube.cells[At(2, 1, 0)] = kBrown;
  const shell::Effects effects = game.ClickCell(At(2, 2, 0));
  EXPECT_EQ(game.status(), " Brown won");
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
  EXPECT_TRUE(game.over());
  EXPECT_TRUE(game.ClickCell(At(0, 0, 0)).empty()) << "the board stays disabled";
}

TEST(Hemrol3DSmallCube, TheComputerCompletesItsOwnLinesFirstThenTakesGreensBestCell) {
  HemrolCube cube(3);
  cube.cells[At(0, 0, 0)] = cube.cells[At(0, 0, 1)] = kGreen;  // Green's line ends at (0, 0, 2)
  cube.cells[At(2, 2, 0)] = cube.cells[At(2, 2, 1)] = kBrown;  // Brown's at (2, 2, 2)
  shell::RandomSource random(4);
  EXPECT_EQ(ComputerCell3(cube, random), At(2, 2, 2));
  cube.cells[At(2, 2, 1)] = kEmptyCell;
  for (std::uint32_t seed = 1; seed <= 5; ++seed) {
    shell::RandomSource draws(seed);
    EXPECT_EQ(ComputerCell3(cube, draws), At(0, 0, 2)) << "blocks the cell where Green completes most";
  }
  // Row 0 and column 2 of layer 1 both lack only (1, 0, 2), so that cell must be found with a
  // count of two.
  const LineCell two = BestLineCell([] {
    HemrolCube fork(3);
    for (const int cell : {At(1, 0, 0), At(1, 0, 1), At(1, 1, 2), At(1, 2, 2)}) fork.cells[cell] = kGreen;
    return fork;
  }(), kGreen, random);
  EXPECT_EQ(two.cell, At(1, 0, 2));
  EXPECT_EQ(two.lines, 2);

  HemrolCube empty(3);
  std::set<int> openings;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    shell::RandomSource draws(seed);
    openings.insert(ComputerCell3(empty, draws));
  }
  EXPECT_TRUE(openings.count(At(1, 1, 1))) << "mostly the centre";
  EXPECT_GT(openings.size(), 1u) << "now and then elsewhere";
}

TEST(Hemrol3DSmallCube, TheComputerMovesAgainWhileItScores) {
  HemrolGame game = Started(0, true, FirstSide::Green);
  HemrolCube& cube = game.cubeForSetUp();
  for (const int cell : {At(2, 0, 0), At(2, 0, 1), At(0, 2, 1), At(0, 2, 2)}) cube.cells[cell] = kBrown;
  // Green's centre coin keeps two more Brown lines shut: (2, 0, 0) to (0, 2, 2) and (2, 0, 1) to
  // (0, 2, 1) both pass through (1, 1, 1). With that cell empty, one Brown coin there could score
  // both at once.
  cube.cells[At(1, 1, 1)] = kGreen;
  game.ClickCell(At(1, 0, 0));
  int steps = 0;
  shell::RandomSource random(2);
  // Each step places one coin. The limit of 30 makes a turn that is never handed over end as a
  // failure, not as an endless loop.
  while (game.ComputerToMove() && steps < 30) {
    game.ComputerStep(random);
    ++steps;
  }
  EXPECT_EQ(game.points(kBrown), 2);
  EXPECT_EQ(steps, 3) << "two scoring coins, then one that hands the turn over";
  EXPECT_EQ(game.SideToMove(), kGreen);
  EXPECT_EQ(game.status(), "Green's turn");
}

// In the first case each side lacks one cell of a four, Green (0, 3, 3) and Brown (3, 0, 3), and
// Brown's own comes first. Green's space diagonal steps by (1, 1, -1), so the cell missing after
// (1, 1, 2) is (2, 2, 1).
TEST(Hemrol3DLargeCube, TheComputerCompletesItsFourAndOtherwiseBlocksGreensThree) {
  struct Case {
    const char* name;
    std::vector<int> green, brown;
    int expected;
  } const cases[] = {
      {"a Brown four", {At(0, 0, 0), At(0, 1, 1), At(0, 2, 2)}, {At(3, 0, 0), At(3, 0, 1), At(3, 0, 2)}, At(3, 0, 3)},
      {"a Green row", {At(1, 2, 0), At(1, 2, 1), At(1, 2, 3)}, {At(0, 0, 0)}, At(1, 2, 2)},
      {"a Green space diagonal", {At(0, 0, 3), At(1, 1, 2), At(3, 3, 0)}, {At(0, 0, 0), At(1, 0, 0)}, At(2, 2, 1)},
  };
  for (const Case& c : cases) {
    HemrolCube cube(4);
    for (const int cell : c.green) cube.cells[cell] = kGreen;
    for (const int cell : c.brown) cube.cells[cell] = kBrown;
    const HemrolCube before = cube;
    for (std::uint32_t seed = 1; seed <= 3; ++seed) {
      shell::RandomSource random(seed);
      EXPECT_EQ(ComputerMove4(cube, true, random).choice, c.expected) << c.name;
    }
    EXPECT_EQ(cube.cells, before.cells);
  }
}

TEST(Hemrol3DLargeCube, TheComputerOpensOnACorner) {
  std::set<int> corners;
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    HemrolGame game = Started(1, true, FirstSide::Brown);
    shell::RandomSource random(seed);
    game.ComputerStep(random);
    ASSERT_EQ(game.coinCount(), 1);
    for (int cell = 0; cell < kMaxCells; ++cell)
      if (game.cube().cells[cell] == kBrown) {
        const Cell at = CellOf(cell);
        // With side 4 a corner has only 0 or 3 in its three indexes, which gives eight corners;
        // the check after the loop wants at least four of them to turn up.
        for (const int index : {at.layer, at.row, at.column}) EXPECT_TRUE(index == 0 || index == 3) << cell;
        corners.insert(cell);
      }
    EXPECT_EQ(game.SideToMove(), kGreen);
  }
  EXPECT_GT(corners.size(), 3u);
}

TEST(Hemrol3DLargeCube, FoursWinAndAFullOrClosedCubeIsADraw) {
  // Two people: Green completes a row with the last empty cell, a win and not a draw.
  HemrolGame game = Started(1, false, FirstSide::Green);
  game.cubeForSetUp() = DrawnCube();
  for (const int column : {0, 1, 2}) game.cubeForSetUp().cells[At(2, 1, column)] = kGreen;
  game.cubeForSetUp().cells[At(2, 1, 3)] = kEmptyCell;
  game.setCoinCountForSetUp(63);
  shell::Effects effects = game.ClickCell(At(2, 1, 3));
  EXPECT_EQ(game.status(), " Green won");
  EXPECT_EQ(game.points(kGreen), 1);
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));

  // Against the computer, which fills the last cell without a line: a draw, not a stuck game.
  const HemrolCube drawn = DrawnCube();
  ASSERT_FALSE(AnyLineOpen(drawn));
  const int green = At(0, 0, 2), brown = At(0, 0, 0);
  ASSERT_EQ(drawn.cells[green], kGreen);
  ASSERT_EQ(drawn.cells[brown], kBrown);
  game = Started(1, true, FirstSide::Green);
  game.cubeForSetUp() = drawn;
  // Emptying one green and one brown cell and letting each side play its own colour back rebuilds
  // the drawn cube, so neither coin can make a line. The coin count is then 64 - 2 = 62.
  game.cubeForSetUp().cells[green] = game.cubeForSetUp().cells[brown] = kEmptyCell;
  game.setCoinCountForSetUp(62);
  game.ClickCell(green);
  EXPECT_EQ(game.status(), "Brown's turn");
  ASSERT_TRUE(game.ComputerToMove());
  shell::RandomSource random(3);
  effects = game.ComputerStep(random);
  EXPECT_EQ(game.status(), " Draw");
  EXPECT_TRUE(game.over());
  EXPECT_EQ(effects.back(), shell::WaitingSoundEffect(shell::SND_OVER));
}

// In the first half both sides have three in a line. Green's click makes four before Brown can
// finish at (2, 3, 2), and the computer's step must then announce Green's win and not its own. In
// the second half Green plays elsewhere and Brown finishes its row.
TEST(Hemrol3DLargeCube, TheComputerSeesGreensFourAndAnnouncesItsOwn) {
  HemrolGame game = Started(1, true, FirstSide::Green);
  HemrolCube& cube = game.cubeForSetUp();
  for (const int row : {0, 1, 2}) cube.cells[At(1, row, 2)] = kGreen;
  for (const int column : {0, 1, 3}) cube.cells[At(2, 3, column)] = kBrown;
  game.setCoinCountForSetUp(6);
  game.ClickCell(At(1, 3, 2));
  shell::RandomSource random(1);
  game.ComputerStep(random);
  EXPECT_EQ(game.status(), " Green won");
  EXPECT_EQ(game.points(kGreen), 1);

  game = Started(1, true, FirstSide::Green);
  HemrolCube& other = game.cubeForSetUp();
  for (const int column : {0, 1, 3}) other.cells[At(2, 3, column)] = kBrown;
  game.setCoinCountForSetUp(4);
  game.ClickCell(At(0, 0, 0));
  game.ComputerStep(random);
  EXPECT_EQ(game.cube().cells[At(2, 3, 2)], kBrown);
  EXPECT_EQ(game.status(), " Brown won");
  EXPECT_EQ(game.points(kBrown), 1);
}

}  // namespace

}  // namespace hemrol3d
