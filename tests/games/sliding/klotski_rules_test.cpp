// Klotski's rules: the 34 levels as their table gives them and each one solved, the loader
// refusing damaged records, and the board's steps, barriers and solved test on small boards
// played with the mouse as the window hands it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "games/sliding/klotski/klotski_rules.h"
#include "games/sliding/klotski/klotski_solver.h"

namespace klotski {
namespace {

// Checks the rules from three sides: the level texts against a table of counts, small drawn boards
// played through mouse events, and full solutions replayed move by move. A level travels as rows
// of text, which ReadLevel turns into a layout of records or refuses; Fixture goes the other way,
// from a picture to the same text, so drawn boards pass through the same loader as the real
// levels. KlotskiGame then takes presses and drags in pixels, and the tests read its board, its
// flags and the effects it returns. The solution strings here are in level order, one for each
// level, because the replay test picks them by index.
const std::vector<std::string> kSolutions = {
#include "data/klotski/solutions.inc"
};

// The expected counts for one level. The number in level is one-based and picks the entry of
// LevelTable(), groups counts the numbered groups even when one has no cells, and records counts
// the cells of all groups together.
struct LevelRow {
  int level, cols, rows, groups, records, masterCells, barrierGroups;
};

// The first entry reads: level 1 is 18 x 18 with 17 groups, 181 records, a master of 6 cells and
// no barrier group.
constexpr LevelRow kLevelRows[] = {
    {1, 18, 18, 17, 181, 6, 0},   {2, 24, 12, 26, 186, 1, 4},   {3, 18, 16, 28, 186, 4, 2},
    {4, 14, 20, 7, 91, 4, 1},     {5, 18, 18, 43, 183, 3, 12},  {6, 12, 12, 11, 79, 1, 0},
    {7, 22, 22, 13, 189, 6, 0},   {8, 20, 18, 12, 95, 3, 1},    {9, 18, 18, 46, 143, 3, 0},
    {10, 20, 18, 34, 200, 4, 1},  {11, 18, 16, 22, 139, 4, 1},  {12, 10, 10, 25, 62, 1, 1},
    {13, 16, 16, 16, 109, 4, 1},  {14, 18, 20, 13, 112, 6, 1},  {15, 14, 20, 58, 149, 16, 1},
    {16, 18, 18, 27, 116, 3, 1},  {17, 12, 16, 14, 81, 3, 1},   {18, 16, 16, 20, 97, 3, 1},
    {19, 24, 24, 10, 220, 16, 0}, {20, 18, 18, 21, 110, 4, 1},  {21, 20, 20, 27, 144, 9, 1},
    {22, 16, 12, 19, 95, 2, 1},   {23, 18, 18, 18, 108, 4, 0},  {24, 12, 16, 19, 112, 4, 1},
    {25, 24, 24, 62, 411, 6, 1},  {26, 18, 18, 19, 110, 4, 1},  {27, 18, 18, 20, 108, 4, 1},
    {28, 16, 14, 19, 97, 3, 2},   {29, 18, 16, 28, 134, 4, 1},  {30, 18, 18, 19, 110, 4, 1},
    {31, 16, 16, 20, 98, 3, 2},   {32, 16, 12, 22, 109, 2, 1},  {33, 18, 18, 20, 110, 4, 1},
    {34, 34, 32, 145, 800, 16, 1},
};

TEST(KlotskiLevels, EveryLevelHoldsItsRowOfTheTable) {
  ASSERT_EQ(LevelTable().size(), 34u);
  for (const LevelRow& row : kLevelRows) {
    SCOPED_TRACE(row.level);
    const LevelRows& texts = LevelTable()[static_cast<std::size_t>(row.level - 1)];
    const std::optional<LevelLayout> layout = ReadLevel(texts);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->cols, row.cols);
    EXPECT_EQ(layout->rows, row.rows);
    EXPECT_EQ(layout->groupCount, row.groups);
    EXPECT_EQ(static_cast<int>(layout->records.size()), row.records);
    // The third header row states the total number of records, so it must agree with what was
    // actually read from the group rows.
    EXPECT_EQ(texts[2], std::to_string(row.records));
    std::map<int, std::vector<LevelRecord>> groups;
    for (const LevelRecord& r : layout->records) groups[r.group].push_back(r);
    int masters = 0, destinations = 0, barriers = 0, masterCells = 0, destinationCells = 0;
    std::vector<int> empty;
    // Walks the group numbers instead of the map, because a group without records has no entry
    // there and would go unnoticed.
    for (int g = 1; g <= row.groups; ++g) {
      const std::vector<LevelRecord>& cells = groups[g];
      if (cells.empty()) {
        empty.push_back(g);
        continue;
      }
      EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [&](const LevelRecord& r) { return r.kind == cells[0].kind; }))
          << "group " << g;
      // Within a group the cells run down each column before going on to the next one, so (3, 5)
      // comes before (4, 0).
      EXPECT_TRUE(std::is_sorted(cells.begin(), cells.end(), [](const LevelRecord& a, const LevelRecord& b) {
        return std::pair(a.x, a.y) < std::pair(b.x, b.y);
      })) << "group " << g;
      masters += cells[0].kind == kMaster;
      destinations += cells[0].kind == kDestination;
      barriers += cells[0].kind == kBarrier;
      if (cells[0].kind == kMaster) masterCells = static_cast<int>(cells.size());
      if (cells[0].kind == kDestination) destinationCells = static_cast<int>(cells.size());
    }
    EXPECT_EQ(masters, 1);
    EXPECT_EQ(destinations, 1);
    EXPECT_EQ(barriers, row.barrierGroups);
    EXPECT_EQ(masterCells, row.masterCells);
    // Level 25 is the one level where the sizes differ: its master has 6 cells and its destination
    // 5.
    EXPECT_EQ(destinationCells, row.level == 25 ? 5 : row.masterCells);
    // Level number to the groups that have a number but no cells: group 4 in level 2, group 8 in
    // level 23 and group 9 in level 27.
    const std::map<int, std::vector<int>> emptyGroups{{2, {4}}, {23, {8}}, {27, {9}}};
    EXPECT_EQ(empty, emptyGroups.count(row.level) ? emptyGroups.at(row.level) : std::vector<int>{});
    if (row.level == 34) {
      EXPECT_EQ(groups[145].size(), 112u);
      EXPECT_EQ(groups[145][0].kind, kWall);
      for (const auto& [g, cells] : groups)
        if (cells[0].kind == kBarrier) {
          EXPECT_EQ(cells.size(), 5u);
        }
    }
  }
}

TEST(KlotskiLevels, LevelsFourAndTwelveAreTheGivenOnes) {
  const LevelRows& four = LevelTable()[3];
  // The five header rows are columns, rows, record count, group count and record length. The
  // groups follow, so group g is at index g + 4.
  EXPECT_EQ(LevelRows(four.begin(), four.begin() + 5), (LevelRows{"14", "20", "91", "7", "9"}));
  EXPECT_EQ(four[7], "030403003040403003");
  EXPECT_EQ(four[11], "041401007041501007051401007051501007");
  // Nine digits a record, so this first group has 54 cells.
  EXPECT_EQ(four[5].size(), 54u * 9);
  const LevelRows& twelve = LevelTable()[11];
  EXPECT_EQ(LevelRows(twelve.begin(), twelve.begin() + 5), (LevelRows{"10", "10", "62", "25", "9"}));
  EXPECT_EQ(twelve[6], "020204002");
  // Index 26 is group 22. The digits split into column 03, row 04, kind 03 and group 022.
  EXPECT_EQ(twelve[26], "030403022");
  EXPECT_EQ(twelve[29], "050501025");
}

// Blanks before a header number are read; damaged records refuse the whole level.
TEST(KlotskiLevels, TheLoaderRefusesRecordsThatDoNotFit) {
  // A 4 x 3 grid with three groups of one record each, the smallest text that gives every damaged
  // case below something to break.
  const LevelRows good{" 4", " 3", "3", "3", " 9", "000000001", "010101002", "030204003"};
  const std::optional<LevelLayout> read = ReadLevel(good);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->records, (std::vector<LevelRecord>{{0, 0, 0, 1}, {1, 1, 1, 2}, {3, 2, 4, 3}}));
  struct Bad {
    const char* what;
    int row;
    const char* text;
  };
  // Each case replaces a single row of the good level. Rows 6 and 7 are groups 2 and 3, and the
  // first two cases use column 4 and row 3, which are one past the last valid index of the 4 x 3
  // grid.
  const Bad bad[] = {
      {"a column outside the grid", 7, "040204003"},
      {"a row outside the grid", 7, "030304003"},
      {"group 0", 6, "010101000"},
      {"a group above the count", 6, "010101004"},
      {"a kind that is no brick", 6, "010105002"},
      {"a trailing partial record", 6, "01010100201"},
      {"a letter in a record", 6, "01x101002"},
      {"a blank in a record", 6, "01 101002"},
      {"no group count", 3, "0"},
      {"a record length other than nine", 4, "8"},
      {"a width that is no number", 0, "four"},
  };
  for (const Bad& b : bad) {
    LevelRows level = good;
    level[static_cast<std::size_t>(b.row)] = b.text;
    EXPECT_FALSE(ReadLevel(level)) << b.what;
  }
  // The header still promises three groups while only two group rows remain.
  EXPECT_FALSE(ReadLevel(LevelRows(good.begin(), good.end() - 1))) << "a group row missing";
}

// --- play on small boards through the mouse

constexpr int kCell = 20;  // the room below gives every fixture this cell size

// A board drawn as text: '#' walls (all one group), 'M' the master, 'a' to 'f' green groups, '1' to '3' barrier groups, '*' destination
// cells that nothing covers, and `under` destination cells beneath bricks.
LevelRows Fixture(const std::vector<std::string>& picture, const std::vector<std::pair<int, int>>& under = {}) {
  LevelLayout layout{static_cast<int>(picture[0].size()), static_cast<int>(picture.size()), 0, {}};
  std::map<char, int> groupOf;
  // Numbers the groups from 1 in the order their letters are first met. The right side of the
  // assignment is evaluated first, so size() does not yet count the new letter.
  auto group = [&](char c) {
    if (!groupOf.count(c)) groupOf[c] = static_cast<int>(groupOf.size()) + 1;
    return groupOf[c];
  };
  std::vector<LevelRecord> records;
  // Columns on the outside and rows on the inside give the column-by-column order of the real
  // levels. In "M..*" the master therefore becomes group 1 and the destination group 2.
  for (int x = 0; x < layout.cols; ++x)
    for (int y = 0; y < layout.rows; ++y) {
      const char c = picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // A character that matches none of the tests below, such as '.', stays empty and adds no
      // record.
      std::int16_t kind = kEmpty;
      if (c == '#') kind = kWall;
      if (c == 'M') kind = kMaster;
      if (c >= 'a' && c <= 'f') kind = kGreen;
      if (c >= '1' && c <= '3') kind = kBarrier;
      if (c == '*') kind = kDestination;
      if (kind != kEmpty)
        records.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kind, static_cast<std::int16_t>(group(c))});
    }
  // These cells join the group of the drawn '*' cells if there are any, and otherwise open a new
  // group after all the drawn ones.
  for (const auto& [x, y] : under)
    records.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), kDestination,
                       static_cast<std::int16_t>(group('*'))});
  layout.groupCount = static_cast<int>(groupOf.size());
  // The text holds one row per group, so records are brought together by group. The sort is stable
  // to keep the column order inside each of them.
  std::stable_sort(records.begin(), records.end(), [](const LevelRecord& a, const LevelRecord& b) { return a.group < b.group; });
  layout.records = records;
  return WriteLevel(layout);
}

class KlotskiPlay : public ::testing::Test {
 protected:
  // The room is set twice because the level's own size is known only after BuildLevel. The second
  // call gives exactly 20 pixels a column and a row, which is what Centre and drag count on.
  void load(std::vector<LevelRows> levels) {
    levels_ = std::move(levels);
    game_ = std::make_unique<KlotskiGame>(random_, levels_);
    game_->SizeBoard(kCell * 10, kCell * 10);
    game_->BuildLevel(0);
    game_->SizeBoard(kCell * game_->board().boardCols(), kCell * game_->board().boardRows());
  }
  // The middle of a cell in pixels: cell 0 gives 10, cell 1 gives 30.
  static double Centre(int cell) { return cell * kCell + kCell / 2.0; }
  Effects press(int column, int row) { return game_->mouseDown(Centre(column), Centre(row)); }
  // The held left button moved a cell's width from where the anchor stands.
  Effects drag(int dx, int dy, bool leftOnly = true) {
    return game_->mouseMove(leftOnly, game_->anchorX() + dx * kCell, game_->anchorY() + dy * kCell);
  }
  // GetCell returns the kind first and the group number second.
  std::int16_t kindAt(int column, int row) const { return game_->board().GetCell(column, row).first; }

  shell::RandomSource random_{7};
  std::vector<LevelRows> levels_;
  std::unique_ptr<KlotskiGame> game_;
};

TEST_F(KlotskiPlay, AStepIsRefusedWhenAnyCellOfTheGroupWouldBeBlocked) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    int dx, dy;
  };
  // In each case the green group covers (0, 0), (1, 0) and (0, 1), and the step would be refused
  // for only some of its cells. Going down, (0, 1) meets the obstacle at (0, 2) while (1, 0) has
  // free floor below it.
  const Case cases[] = {
      {"a wall", {"aa..", "a...", "#...", "...*"}, 0, 1},
      {"a barrier", {"aa..", "a...", "1...", "M..*"}, 0, 1},
      {"another group", {"aa..", "a...", "b...", "M..*"}, 0, 1},
      {"the grid's edge", {"aa..", "a...", "....", "M..*"}, -1, 0},
      {"the grid's top", {"aa..", "a...", "....", "M..*"}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load({Fixture(c.picture)});
    press(0, 0);
    ASSERT_TRUE(game_->dragging());
    // A refused step leaves the group held, which is why the free step further down needs no new
    // press.
    drag(c.dx, c.dy);
    EXPECT_FALSE(game_->boardChanged());
    EXPECT_EQ(kindAt(0, 0), kGreen);
    EXPECT_EQ(kindAt(1, 0), kGreen);
    EXPECT_EQ(kindAt(0, 1), kGreen);
    // The same group goes the free way, whole.
    drag(1, 0);
    EXPECT_TRUE(game_->boardChanged());
    EXPECT_EQ(kindAt(0, 0), kEmpty);
    EXPECT_EQ(kindAt(1, 0), kGreen);
    EXPECT_EQ(kindAt(2, 0), kGreen);
    EXPECT_EQ(kindAt(1, 1), kGreen);
  }
}

TEST_F(KlotskiPlay, TheAnchorFollowsTheHeldPointerACellAtATime) {
  // Six columns of 20 pixels make the board 120 wide. The press puts the anchor at the centre of
  // the first cell, (10, 10).
  load({Fixture({"M.....", "......", ".....*"})});
  press(0, 0);
  // Under half a cell nothing moves; past it the master steps and the anchor with it, so that
  // pointer movements back towards the brick do not step it back.
  game_->mouseMove(true, Centre(0) + 10, Centre(0));
  EXPECT_EQ(kindAt(0, 0), kMaster);
  game_->mouseMove(true, Centre(0) + 11, Centre(0));
  EXPECT_EQ(kindAt(1, 0), kMaster);
  // The anchor is now at 30, so the next event at 22 is only 8 pixels to its left, within half a
  // cell, and causes no step back.
  EXPECT_EQ(game_->anchorX(), Centre(1));
  game_->mouseMove(true, Centre(0) + 12, Centre(0));
  EXPECT_EQ(kindAt(1, 0), kMaster);
  // One event past the threshold both ways: a step across, then one down, each on its own.
  game_->mouseMove(true, Centre(2) + 1, Centre(1) + 1);
  // The event was at (51, 31) with the anchor at (30, 10): 21 pixels each way, so one step right
  // and one step down.
  EXPECT_EQ(kindAt(2, 1), kMaster);
  EXPECT_EQ(game_->anchorY(), Centre(1));
  // A pointer off the board is not followed.
  game_->mouseMove(true, game_->boardWidth() + 1, Centre(1));
  EXPECT_EQ(kindAt(2, 1), kMaster);
}

TEST_F(KlotskiPlay, OnlyTheLeftButtonAloneDrags) {
  load({Fixture({"M...", "...*"})});
  press(0, 0);  // any button picks the master up
  EXPECT_TRUE(game_->dragging());
  // Passing false stands for a move with any other state than the left button alone; the master
  // stays where it is, but is still held for the next drag.
  drag(1, 0, false);
  EXPECT_EQ(kindAt(0, 0), kMaster);
  drag(1, 0, true);
  EXPECT_EQ(kindAt(1, 0), kMaster);
  // A press on the floor or the destination drops the brick.
  for (const auto& [x, y] : {std::pair{3, 0}, {3, 1}}) {
    // Picks the master up again at its new place in each round, so that the second press has
    // something to drop.
    press(1, 0);
    press(x, y);
    EXPECT_FALSE(game_->dragging());
  }
}

TEST_F(KlotskiPlay, BricksPassOverTheDestinationAndItsMarkComesBack) {
  // The destination starts under the green brick, so it shows nowhere until that moves off.
  load({Fixture({"a..M", "...."}, {{0, 0}})});
  EXPECT_EQ(kindAt(0, 0), kGreen);
  // The cell remembers its destination group separately from the brick on top, and that is how the
  // mark can come back.
  EXPECT_EQ(game_->board().cell(0, 0).targetGroup, game_->board().targetBricks()[0].GroupID);
  press(0, 0);
  drag(1, 0);
  EXPECT_EQ(kindAt(0, 0), kDestination);
  press(1, 0);
  drag(-1, 0);
  EXPECT_EQ(kindAt(0, 0), kGreen);
  EXPECT_FALSE(game_->board().IsSolved()) << "a green brick on it solves nothing";
  // The green brick is still held from the press at (1, 0) and steps down to (0, 1), clearing the
  // destination for the master.
  drag(0, 1);
  press(3, 0);
  // Two steps bring the master from (3, 0) to (1, 0). Only the third is kept, as its effects
  // should announce the win.
  drag(-1, 0), drag(-1, 0);
  const Effects solved = drag(-1, 0);
  EXPECT_EQ(solved, (Effects{shell::CaptionEffect("L 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
}

TEST_F(KlotskiPlay, ABarrierGoesOnlyOnceTheMasterHasLitEveryCell) {
  load({Fixture({"M.....", "......", "..11..", "....#*"})});
  const KlotskiBoard& board = game_->board();
  const int barrier = board.GetCell(2, 2).second;
  // Reads the group afresh at each call, one flag per cell in the group's order, so (2, 2) comes
  // before (3, 2). An unlocked cell counts as lit.
  auto lit = [&] {
    std::vector<bool> cells;
    for (const CBrick* b : board.group(barrier)) cells.push_back(!b->locked);
    return cells;
  };
  press(0, 0);
  // The path is (0, 1), (1, 1), (2, 1). Only the last of these is directly above a barrier cell.
  drag(0, 1), drag(1, 0), drag(1, 0);  // the master above (2, 2): that cell lights
  EXPECT_EQ(lit(), (std::vector<bool>{true, false}));
  press(2, 2);
  EXPECT_EQ(kindAt(2, 2), kBarrier) << "half lit stays";
  EXPECT_FALSE(game_->dragging()) << "a barrier is never picked up";
  // The press on the barrier let go of the master, so it has to be picked up again.
  press(2, 1);
  drag(1, 0);
  // The first cell stays lit after the master has moved on to (3, 1), so the cells can be lit one
  // after another.
  EXPECT_EQ(lit(), (std::vector<bool>{true, true}));
  // With both cells lit, a press on either one removes the whole group.
  press(3, 2);
  EXPECT_TRUE(game_->boardChanged());
  EXPECT_EQ(kindAt(2, 2), kEmpty);
  EXPECT_EQ(kindAt(3, 2), kEmpty);
  EXPECT_TRUE(board.group(barrier).empty());
}

TEST_F(KlotskiPlay, WhatLightsABarrierCell) {
  struct Case {
    const char* what;
    std::vector<std::string> picture;
    char dragged;  // the brick at (0, 0) steps right
    bool lit;
  };
  // The dragged brick ends at (1, 0) in each picture. In the inner corner case (2, 1) has barrier
  // cells above it and to its left; in the outer corner case it stands alone and touches the
  // master only diagonally.
  const Case cases[] = {
      {"the master beside it", {"M.1.", "....", "...*"}, 'M', true},
      {"a green brick beside it", {"a.1M", "....", "...*"}, 'a', false},
      {"the master in the barrier's inner corner", {"M.1.", ".11.", "....", "...*"}, 'M', true},
      {"the master at an outer corner", {"M...", "..1.", "....", "...*"}, 'M', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    load({Fixture(c.picture)});
    const KlotskiBoard& board = game_->board();
    press(0, 0);
    drag(1, 0);
    ASSERT_EQ(kindAt(1, 0), c.dragged == 'M' ? kMaster : kGreen);
    // The diagonal case: (1, 0) touches (2, 0) beside it and (2, 1) through the corner.
    const CBrick* diagonal = board.BrickAt(2, 1);
    // The word "corner" in the case's name decides which cell is checked, so renaming a case can
    // move the check. The outer corner picture has no barrier at (2, 0) to look at.
    if (std::string(c.what).find("corner") != std::string::npos)
      EXPECT_EQ(diagonal && diagonal->BrickType == kBarrier && !diagonal->locked, c.lit);
    else
      EXPECT_EQ(!board.BrickAt(2, 0)->locked, c.lit);
  }
}

TEST_F(KlotskiPlay, ALargerMasterSolvesOnceTheDestinationIsCovered) {
  load({Fixture({"MM..", "M...", "...."}, {})});
  // A destination of two cells, smaller than the three-cell master.
  LevelRows level = levels_[0];
  // The header is raised to two groups, the rows are cut or padded to 5 + 2, and the record count
  // becomes 3 + 2 = 5. These have to agree or the loader refuses the level.
  level[3] = "2";
  level.resize(7);
  // Two records of kind 04 in group 002, at (2, 0) and (3, 0).
  level[6] = "020004002030004002";
  level[2] = "5";
  load({level});
  press(0, 0);
  // The master now covers (1, 0), (1, 1) and (2, 0), only one of the two destination cells.
  drag(1, 0);
  EXPECT_FALSE(game_->board().IsSolved());
  EXPECT_TRUE(game_->gameActive());
  // Now it covers (2, 0), (2, 1) and (3, 0). The cell at (2, 1) lies off the destination, which
  // does not prevent the win.
  const Effects effects = drag(1, 0);
  EXPECT_TRUE(game_->board().IsSolved());
  EXPECT_FALSE(game_->gameActive());
  EXPECT_EQ(effects.size(), 2u);
  // Solved, the board takes no more presses or drags until a level command.
  press(2, 0);
  EXPECT_FALSE(game_->dragging());
  drag(1, 0);
  EXPECT_EQ(kindAt(2, 0), kMaster);
  EXPECT_EQ(game_->retrySameLevel(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_TRUE(game_->gameActive());
  EXPECT_EQ(kindAt(0, 0), kMaster);
}

TEST_F(KlotskiPlay, AnEmptyGroupRowIsAGroupWithoutCells) {
  LevelRows level = Fixture({"M..*"});
  level[3] = "3";
  // The empty row takes the place of group 1 and pushes the others down, so their records must be
  // renumbered to match their new rows.
  level.insert(level.begin() + 5, "");  // group 1 now has no cells
  // Each record ends in a three-digit group number starting at offset 6. Raising its last digit
  // turns 001 into 002, which is enough while the numbers stay below nine.
  for (std::size_t row = 6; row < level.size(); ++row)
    for (std::size_t at = 6; at < level[row].size(); at += 9) level[row][at + 2] = static_cast<char>(level[row][at + 2] + 1);
  load({level});
  ASSERT_TRUE(game_->boardReady());
  EXPECT_TRUE(game_->board().group(1).empty());
  EXPECT_EQ(game_->board().groupKind(1), kEmpty);
  EXPECT_EQ(game_->board().groupKind(2), kMaster);
}

TEST_F(KlotskiPlay, ARefusedLevelLeavesTheBoardEmptyAndDeaf) {
  LevelRows broken = Fixture({"M..*"});
  broken[3] = "0";
  LevelRows damaged = Fixture({"M..*"});
  damaged[5] += "0";
  // One level fails in its header and the other in a group row, and both must end in the same
  // empty state.
  for (const LevelRows& level : {broken, damaged}) {
    load({level});
    EXPECT_FALSE(game_->boardReady());
    EXPECT_FALSE(game_->gameActive());
    EXPECT_EQ(game_->board().groupCount(), 0);
    press(0, 0);
    EXPECT_FALSE(game_->dragging());
  }
  // Retry still gives the level's caption, though the level could not be read.
  EXPECT_EQ(game_->retrySameLevel(), (Effects{shell::CaptionEffect("L 1")}));
}

TEST(KlotskiCommands, LevelCommandsWrapAndRetry) {
  shell::RandomSource random(3);
  KlotskiGame game(random);
  // The argument counts from 0 and the caption from 1, so 33 is the last level and the next one
  // wraps to index 0.
  EXPECT_EQ(game.goToLevel(33), (Effects{shell::CaptionEffect("L 34")}));
  EXPECT_EQ(game.nextLevel(), (Effects{shell::CaptionEffect("L 1")}));
  EXPECT_EQ(game.curLevel(), 0);
  EXPECT_EQ(game.nextLevel(), (Effects{shell::CaptionEffect("L 2")}));
  std::vector<bool> seen(34);
  bool again = false;
  // The draws must reach all 34 levels and repeat the current one at least once; the fixed seed
  // keeps the run the same each time.
  for (int i = 0; i < 200; ++i) {
    const int before = game.curLevel();
    game.randomLevel();
    again |= game.curLevel() == before;
    seen[static_cast<std::size_t>(game.curLevel())] = true;
  }
  EXPECT_TRUE(again) << "the random level may be the same one";
  EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 34);
}

// Cell sizes: the level fills the room by its tighter side, never below ten pixels.
TEST(KlotskiCommands, TheBoardFitsTheRoom) {
  struct Case {
    int level, roomWidth, roomHeight, cell;
  };
  // Level 12 is 10 x 10: 482 / 10 = 48 and 423 / 10 = 42, so 42. Level 2 is 24 x 12, and its width
  // decides: 482 / 24 = 20. In the last case 100 / 34 gives 2, which is raised to 10.
  const Case cases[] = {{12, 482, 423, 42}, {34, 482, 423, 13}, {2, 482, 423, 20}, {4, 482, 423, 21}, {34, 100, 423, 10}};
  for (const Case& c : cases) {
    shell::RandomSource random(1);
    KlotskiGame game(random);
    game.SizeBoard(c.roomWidth, c.roomHeight);
    game.goToLevel(c.level - 1);
    EXPECT_EQ(game.cellSize(), c.cell) << c.level;
    // Eight tenths in whole numbers: a cell of 42 has a face of 33.
    EXPECT_EQ(game.faceSize(), c.cell * 8 / 10);
    // At the ten-pixel minimum the board may be larger than its room: level 34 then needs 340
    // pixels of the 100 given.
    if (c.cell > 10) {
      EXPECT_LE(game.boardWidth(), c.roomWidth);
      EXPECT_LE(game.boardHeight(), c.roomHeight);
    }
  }
}

// Every level has a solution: its stored moves, played with the mouse, bring the master home.
TEST(KlotskiSolutions, EveryLevelIsSolvedByItsStoredMoves) {
  ASSERT_EQ(kSolutions.size(), 34u);
  shell::RandomSource random(1);
  KlotskiGame game(random);
  for (int level = 0; level < kLevelCount; ++level) {
    SCOPED_TRACE(level + 1);
    game.SizeBoard(482, 423);
    game.goToLevel(level);
    const std::optional<MoveList> moves = ReadMoves(kSolutions[static_cast<std::size_t>(level)]);
    ASSERT_TRUE(moves && !moves->empty());
    const double cell = game.cellSize();
    Effects last;
    for (std::size_t i = 0; i < moves->size(); ++i) {
      const SolveMove& m = (*moves)[i];
      // Checked before every move, so a solution that wins early fails here and none of its moves
      // are spare.
      ASSERT_TRUE(game.gameActive()) << "solved early, at move " << i;
      // The column and row say where the brick is at that moment, not where it began, since each
      // move starts with a fresh press.
      game.mouseDown((m.column + 0.5) * cell, (m.row + 0.5) * cell);
      // An X is a press on a lit barrier. The press alone removes it, so there is no drag, and
      // last keeps the effects of the slide before it.
      if (m.action == 'X') {
        ASSERT_TRUE(game.boardChanged()) << "move " << i;
        continue;
      }
      ASSERT_TRUE(game.dragging()) << "move " << i;
      const double dx = m.action == 'L' ? -cell : m.action == 'R' ? cell : 0;
      const double dy = m.action == 'U' ? -cell : m.action == 'D' ? cell : 0;
      // A full cell from the anchor is past the half-cell threshold but short of a second step, so
      // each stored move is exactly one step.
      last = game.mouseMove(true, game.anchorX() + dx, game.anchorY() + dy);
      ASSERT_TRUE(game.boardChanged()) << "move " << i;
    }
    // The winning effects must come from the final slide.
    EXPECT_EQ(last, (Effects{shell::CaptionEffect("L " + std::to_string(level + 1) + " :-)"),
                             shell::WaitingSoundEffect(shell::SND_OVATION)}));
  }
}

// Levels a search solves quickly are proved by one too, pointed home by the master's distance.
TEST(KlotskiSolutions, ASearchSolvesTheSmallLevels) {
  for (int level : {4, 22}) {
    SCOPED_TRACE(level);
    const KlotskiBoard start(*ReadLevel(LevelTable()[static_cast<std::size_t>(level - 1)]));
    const std::optional<MoveList> found = SolveBoard(start, 20000, MasterDistance(start), 2);
    ASSERT_TRUE(found);
    // The found moves are replayed on a copy through ApplyMove, which refuses an illegal move, so
    // the result does not rest on the search's own word.
    KlotskiBoard board = start;
    for (const SolveMove& m : *found) ASSERT_TRUE(ApplyMove(board, m));
    EXPECT_TRUE(board.IsSolved());
  }
}

// A plain breadth-first search finds the fewest moves; the move lists read back as written.
TEST(KlotskiSolutions, TheBreadthFirstSearchFindsTheShortestWay) {
  const KlotskiBoard start(*ReadLevel(Fixture({"M.a.", "..a.", "...*"})));
  const std::optional<MoveList> found = SolveBoard(start, 1000);
  ASSERT_TRUE(found);
  // The master goes from (0, 0) to (3, 2), three across and two down. The bottom row is free, so
  // the green brick need not move and five steps suffice.
  EXPECT_EQ(found->size(), 5u);
  EXPECT_FALSE(SolveBoard(KlotskiBoard(*ReadLevel(Fixture({"M#*"}))), 1000)) << "walled off";
  EXPECT_EQ(ReadMoves(MovesText(*found)), found);
  // Two digits of column, two of row and an action letter, with a blank between moves.
  EXPECT_EQ(ReadMoves("0504R 0603X"), (MoveList{{5, 4, 'R'}, {6, 3, 'X'}}));
  // An unknown action letter and a move one digit short are both refused outright, not skipped.
  EXPECT_FALSE(ReadMoves("0101Q"));
  EXPECT_FALSE(ReadMoves("101R"));
}

}  // namespace
}  // namespace klotski
