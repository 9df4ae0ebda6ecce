// Drenvik Sokoban's built-in levels: each is sound as its text stands (notation, sizes, one man,
// boxes for goals, walls that hold him and the boxes in), the set spans its ranges and its
// special shapes, every stored key list solves its level with its last key, and the small
// levels' lists are as short as the search's in box moves.
#include "games/levels/sokoban/sokoban_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/support/level_witnesses.h"
#include "tools/sokoban_search.h"

namespace sokoban {
namespace {

// Checks the built-in level texts, then the stored keys that solve them. LevelFault joins the
// counts from MeasureOf with the flood fill in Enclosed and names the first fault it meets; it is
// tried on small handmade levels before the shipped ones are held to it. Press turns a stored
// letter into a game key for the tests that replay solutions. Levels are numbered from 1, while
// this list and BuiltInLevels() are indexed from 0, so level n is entry n - 1 in both.
const std::vector<std::string> kSolutions = {
#include "data/sokoban/solutions.inc"
};

// Width is that of the longest row, and a box standing on a goal counts under both boxes and
// goals.
struct Measure {
  int width = 0, height = 0, boxes = 0, goals = 0, men = 0;
};

Measure MeasureOf(const std::string& text) {
  Measure m;
  for (const std::string& row : sokoban_search::Rows(text)) {
    m.width = std::max(m.width, static_cast<int>(row.size()));
    ++m.height;
  }
  // The whole text can be scanned, since the row marks and the ending match none of the counted
  // characters. A "*" raises both boxes and goals, which keeps the two equal in a level where some
  // boxes start in place.
  for (char c : text) {
    m.boxes += c == '$' || c == '*';
    m.goals += c == '.' || c == '*';
    m.men += c == '@';
  }
  return m;
}

// Everything from the man through floor, goals and boxes: it must never reach a cell outside
// the level or the board's edge, or he or a box could walk off.
bool Enclosed(const Layout& layout) {
  std::vector<char> seen(kCellCount, 0);
  // The list is both the queue and the record of cells reached. Cells are numbered row * kColumns
  // + column and marked in seen as they are added, so none enters twice and the loop must end.
  std::vector<int> todo{layout.man.row * kColumns + layout.man.column};
  seen[static_cast<std::size_t>(todo[0])] = 1;
  for (std::size_t i = 0; i < todo.size(); ++i) {
    const int row = todo[i] / kColumns, column = todo[i] % kColumns;
    // This has to come before the neighbours are read: with the edge ruled out, row and column
    // plus or minus one stay on the board and the lookups below need no range check.
    if (row == 0 || column == 0 || row == kRows - 1 || column == kColumns - 1) return false;
    for (int d = 0; d < 4; ++d) {
      const int r = row + sokoban_search::kDr[d], c = column + sokoban_search::kDc[d];
      const std::int16_t code = layout.board[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      if (code == kOutside) return false;
      // Only walls stop the fill. Boxes are passed like floor, because they can be moved away
      // later.
      if (code == kWall || seen[static_cast<std::size_t>(r * kColumns + c)]) continue;
      seen[static_cast<std::size_t>(r * kColumns + c)] = 1;
      todo.push_back(r * kColumns + c);
    }
  }
  return true;
}

// What is wrong with a level text; empty when it can ship.
std::string LevelFault(const std::string& text) {
  // The length test guards the subtraction, which would wrap round to a huge position for a text
  // under three characters.
  if (text.size() < 3 || text.compare(text.size() - 3, 3, "!& ") != 0) return "the text does not end in \"!& \"";
  if (text.find_first_not_of("# $*.@!&") != std::string::npos) return "a character outside the notation";
  if (std::count(text.begin(), text.end(), '&') != 1) return "an \"&\" inside the level";
  const Measure m = MeasureOf(text);
  if (m.width < 7 || m.width > 20) return "width " + std::to_string(m.width);
  if (m.height < 6 || m.height > 17) return "height " + std::to_string(m.height);
  if (m.men != 1) return std::to_string(m.men) + " men";
  if (m.boxes != m.goals) return std::to_string(m.boxes) + " boxes for " + std::to_string(m.goals) + " goals";
  if (m.boxes < 3 || m.boxes > 34) return std::to_string(m.boxes) + " boxes";
  // A "$" is a box off its goal. Boxes and goals are equal in number by now, so without one all
  // the goals are filled.
  if (text.find('$') == std::string::npos) return "it starts solved";
  if (!Enclosed(LayOutLevel(text))) return "a hole in the walls";
  return {};
}

// Writes rows in the level notation: "#@#" and "###" become "#@#!###!& ".
std::string LevelOf(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "!";
  return text + "& ";
}

TEST(SokobanLevels, TheValidatorCatchesTheLevelsThatCouldNotBePlayed) {
  // Seven wide, six high and three boxes, this level sits on the lower limits, so it also shows
  // that the limits themselves are allowed.
  const std::vector<std::string> sound = {"#######", "#@ $ .#", "#  $ .#", "#  $ .#", "#     #", "#######"};
  EXPECT_EQ(LevelFault(LevelOf(sound)), "");
  struct Case {
    const char* fault;
    int row;
    std::string replaced;
  };
  // One row of the sound level is swapped at a time. The gap in the bottom wall lets the fill run
  // out below, while blanks in place of the left wall count as outside and are met right under the
  // man.
  const Case cases[] = {
      {"0 men", 1, "#  $ .#"},
      {"2 men", 4, "#  @  #"},
      {"4 boxes for 3 goals", 4, "#  $  #"},
      {"a hole in the walls", 5, "### ###"},
      {"a hole in the walls", 2, "   $ .#"},
      {"a character outside the notation", 4, "#  +  #"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = sound;
    rows[static_cast<std::size_t>(c.row)] = c.replaced;
    EXPECT_EQ(LevelFault(LevelOf(rows)), c.fault) << c.replaced;
  }
  EXPECT_EQ(LevelFault(LevelOf({"#######", "#@ * *#", "#  *  #", "#     #", "#     #", "#######"})), "it starts solved");
  // This text has too few boxes as well, but the height is checked earlier and gives the message.
  EXPECT_EQ(LevelFault(LevelOf({"#######", "#@ $ .#", "#######"})), "height 3");
  EXPECT_EQ(LevelFault(LevelOf(sound).substr(0, LevelOf(sound).size() - 2)), "the text does not end in \"!& \"");
}

TEST(SokobanLevels, EveryLevelIsSoundAndTheSetSpansItsRanges) {
  const std::vector<std::string>& levels = BuiltInLevels();
  // Stopping here on a wrong count also keeps the sets below from being empty when their first
  // elements are read.
  ASSERT_EQ(levels.size(), static_cast<std::size_t>(kLevelCount));
  std::set<int> widths, heights, boxes;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    EXPECT_EQ(LevelFault(levels[i]), "") << "level " << i + 1;
    const Measure m = MeasureOf(levels[i]);
    widths.insert(m.width), heights.insert(m.height), boxes.insert(m.boxes);
  }
  // The sets are sorted, so begin() is the smallest value found and rbegin() the largest.
  EXPECT_EQ(*widths.begin(), 7);
  EXPECT_EQ(*heights.begin(), 6);
  EXPECT_EQ(*boxes.begin(), 3);
  EXPECT_EQ(*boxes.rbegin(), 34);
  for (int width : {18, 19, 20}) EXPECT_TRUE(widths.count(width)) << width << " wide";
  for (int height : {16, 17}) EXPECT_TRUE(heights.count(height)) << height << " high";
}

// Where a level's first character lies on the board, read off the man's cell.
struct Origin {
  int row, column;
};
// Subtracts the man's place in the text from his place on the board. In level 1 he is at row 3,
// column 5 of the text and row 7, column 12 of the board, so the level starts at row 4, column 7.
// A text without a man gives 0, 0.
Origin OriginOf(const std::string& text, const Layout& layout) {
  const std::vector<std::string> rows = sokoban_search::Rows(text);
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (const std::size_t at = rows[r].find('@'); at != std::string::npos)
      return {layout.man.row - static_cast<int>(r), layout.man.column - static_cast<int>(at)};
  return {0, 0};
}

TEST(SokobanLevels, ThreeTopWallsAreBrokenByFloorAndOneLevelsRowsEndInBlanksThatLieOutside) {
  for (int level : {115, 127, 140}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const std::string& text = BuiltInLevels()[static_cast<std::size_t>(level - 1)];
    const Layout layout = LayOutLevel(text);
    const Origin origin = OriginOf(text, layout);
    const std::string top = sokoban_search::Rows(text)[0];
    // Finds the first blank after the first wall. If there is none, find gives npos, the largest
    // value, and the comparison below fails as it should.
    const std::size_t gap = top.find(' ', top.find('#'));
    ASSERT_LT(gap, top.find_last_of('#')) << "blanks between two pieces of the top wall";
    EXPECT_EQ(layout.board[static_cast<std::size_t>(origin.row)][static_cast<std::size_t>(origin.column) + gap], kFloor);
  }
  // Index 152 is level 153.
  const std::string& text = BuiltInLevels()[152];
  const Layout layout = LayOutLevel(text);
  const Origin origin = OriginOf(text, layout);
  const std::vector<std::string> rows = sokoban_search::Rows(text);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].back(), ' ') << "row " << r;
    EXPECT_EQ(layout.board[r + static_cast<std::size_t>(origin.row)][static_cast<std::size_t>(origin.column) + rows[r].size() - 1],
              kOutside);
  }
}

// The two tables run in parallel, so kKeys must keep the order of kLetters. A letter not among
// them gives 0.
int ArrowKey(char letter) {
  static constexpr int kKeys[] = {kKeyLeft, kKeyUp, kKeyRight, kKeyDown};
  const char* at = std::find(std::begin(sokoban_search::kLetters), std::end(sokoban_search::kLetters),
                             static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  return at == std::end(sokoban_search::kLetters) ? 0 : kKeys[at - std::begin(sokoban_search::kLetters)];
}

// A small letter asks for a pull, a capital for a walk or a push: "d" becomes the down key with
// the pull flag set.
Effects Press(SokobanGame& game, char letter) {
  return game.key(ArrowKey(letter), std::islower(static_cast<unsigned char>(letter)) != 0);
}

TEST(SokobanLevels, EveryLevelIsSolvedByItsStoredKeysWithTheLastKey) {
  SokobanGame game;
  EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<SokobanGame>(
      game, kSolutions,
      {.validate = [](const SokobanGame&, int level) { return LevelFault(BuiltInLevels()[static_cast<std::size_t>(level - 1)]); },
       .play = [](SokobanGame& g, const std::string& key) { return Press(g, key[0]); },
       .split = [](const std::string& keys) {
         std::vector<std::string> each;
         for (char k : keys) each.emplace_back(1, k);
         return each;
       }}));
}

// The first ten levels settle within a few thousand positions; their stored keys move boxes no more
// often than the search's shortest solution does.
TEST(SokobanLevels, TheSmallLevelsStoredKeysAreAsShortAsTheSearchsInBoxMoves) {
  int settled = 0;
  for (int level = 1; level <= 10; ++level) {
    const std::string& text = BuiltInLevels()[static_cast<std::size_t>(level - 1)];
    sokoban_search::Grid grid;
    sokoban_search::Position start;
    sokoban_search::Parse(text, grid, start);
    const sokoban_search::Result shortest = sokoban_search::Shortest(grid, start, 5000);
    // A search that hits its limit proves nothing about the shortest length, so the level is
    // passed over; the count at the end keeps too many from being skipped.
    if (!shortest.settled) continue;
    ++settled;
    ASSERT_TRUE(shortest.solvable) << "level " << level;
    SokobanGame game;
    game.startLevel(level);
    std::size_t boxMoves = 0;
    // The click sound marks a box move, and walking makes none, so counting clicks leaves out the
    // steps between pushes and pulls.
    for (char key : kSolutions[static_cast<std::size_t>(level - 1)])
      for (const shell::Effect& e : Press(game, key)) boxMoves += e == shell::SoundEffect(shell::SND_CLICK);
    EXPECT_EQ(boxMoves, shortest.steps.size()) << "level " << level;
  }
  EXPECT_GE(settled, 8) << "the search should settle nearly all of the first ten levels";
}

}  // namespace
}  // namespace sokoban
