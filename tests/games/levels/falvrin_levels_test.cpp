// Falvrin's built-in levels: each is sound as its text stands (codes, equal rows, one guide,
// arrows on free cells of their own, goals that its arrows can fill, not solved at the start),
// the set holds its sizes, its rebels and its largest level, every stored key list solves its
// level with its last key, and the search proves the small levels with the stored list as short.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/levels/falvrin/falvrin_rules.h"
#include "tests/support/level_witnesses.h"
#include "tools/falvrin_search.h"

namespace falvrin {
namespace {

// One string per level, with level n at index n - 1; each character is one key press, so a
// string's length is its number of keys.
const std::vector<std::string> kSolutions = {
#include "data/falvrin/solutions.inc"
};

// Cuts at commas and drops leading blanks, so "1,  4" gives "1" and "4". Trailing blanks stay in
// the piece, and a piece of blanks becomes an empty string. An empty line gives no pieces, so
// callers must not take piece 0 of one.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> pieces;
  std::stringstream in(line);
  for (std::string piece; std::getline(in, piece, ',');) {
    const std::size_t at = piece.find_first_not_of(' ');
    pieces.push_back(at == std::string::npos ? "" : piece.substr(at));
  }
  return pieces;
}

// Only the first letter decides. A line that starts with anything else, even a blank, counts as a
// board row, and LevelFault then rejects it by its length, its place or its codes.
bool IsArrowLine(const std::string& line) { return !line.empty() && std::string("gfr").find(line[0]) != std::string::npos; }

struct Shape {
  int rows = 0, cols = 0;
  std::map<std::string, int> arrows;  // by kind
};

Shape ShapeOf(const LevelText& level) {
  Shape s;
  for (const std::string& line : level) {
    // Piece 0 exists here because IsArrowLine has already seen a first letter.
    if (IsArrowLine(line)) ++s.arrows[Split(line)[0]];
    else ++s.rows;
  }
  s.cols = level.empty() ? 0 : static_cast<int>(Split(level[0]).size());
  return s;
}

// What is wrong with a level text; empty when it can ship.
std::string LevelFault(const LevelText& level) {
  // The checks run from coarse to fine and the first fault found is returned, so a text with
  // several faults reports the earliest check. Later checks rely on the earlier ones.
  const Shape s = ShapeOf(level);
  if (s.rows < 4 || s.rows > 20) return std::to_string(s.rows) + " rows";
  if (s.cols < 5 || s.cols > 23) return std::to_string(s.cols) + " columns";
  std::map<int, int> goals;  // by code
  std::set<std::pair<int, int>> taken;
  for (std::size_t k = 0; k < level.size(); ++k) {
    const std::vector<std::string> pieces = Split(level[k]);
    if (!IsArrowLine(level[k])) {
      // s.rows counts the rows of the whole text, so a row at that index or beyond must have an
      // arrow line before it. With 4 rows and an arrow line at index 2, the last row sits at index
      // 4 and is caught.
      if (static_cast<int>(k) >= s.rows) return "a board row among the arrow lines";
      if (static_cast<int>(pieces.size()) != s.cols) return "rows of unequal length";
      for (const std::string& p : pieces) {
        if (p.size() != 1 || p[0] < '0' || p[0] > '4') return "a cell code \"" + p + "\"";
        ++goals[p[0] - '0'];
      }
      continue;
    }
    // Digits alone rule out a minus sign, and at most three of them keep std::stoi below from
    // throwing or overflowing.
    const auto number = [](const std::string& p) { return !p.empty() && p.size() < 4 && std::all_of(p.begin(), p.end(), ::isdigit); };
    // The size is tested first, so pieces[0] and begin() + 1 are valid in the tests after it. The
    // kind must match in full, since IsArrowLine looked at one letter.
    if (pieces.size() != 4 || !std::set<std::string>{"guide", "follower", "rebel"}.count(pieces[0]) ||
        !std::all_of(pieces.begin() + 1, pieces.end(), number))
      return "an arrow line \"" + level[k] + "\"";
    const int row = std::stoi(pieces[1]), col = std::stoi(pieces[2]), d = std::stoi(pieces[3]);
    if (d > 3) return "a heading " + pieces[3];
    // The bounds come before the wall test, so cellCode is asked about cells of the board.
    if (row >= s.rows || col >= s.cols || cellCode(level, row, col) == kWall) return "an arrow off the free cells";
    if (!taken.insert({row, col}).second) return "two arrows on one cell";
  }
  // A kind without a line has no entry in the map, and at() would throw for it, so it counts as 0.
  const auto count = [&](const char* kind) { return s.arrows.count(kind) ? s.arrows.at(kind) : 0; };
  if (count("guide") != 1) return std::to_string(count("guide")) + " guide lines";
  if (count("follower") > 35 || count("rebel") > 13) return "too many arrows";
  struct Fill {
    int code;
    const char *kind, *name;
  };
  // Each cell holds one arrow, so a colour with more goals than arrows can never be filled. Fewer
  // goals than arrows is accepted, as the spare arrows may stand anywhere. A colour without goals
  // reads as 0 from the map.
  for (const Fill& f : {Fill{kGuideGoal, "guide", "more blue goals than guides"},
                        Fill{kFollowerGoal, "follower", "more green goals than followers"},
                        Fill{kRebelGoal, "rebel", "more red goals than rebels"}})
    if (goals[f.code] > count(f.kind)) return f.name;
  // Comes last because it builds the real board and arrows, which needs a text that has passed the
  // checks above.
  if (AllGoalsFilled(BuildBoard(level), CreateArrows(level))) return "it starts solved";
  return {};
}

TEST(FalvrinLevels, TheValidatorCatchesTheLevelsThatCouldNotBePlayed) {
  const LevelText sound = {"1, 1, 1, 1, 3", "1, 0, 0, 1, 1", "1, 1, 1, 1, 2", "4, 1, 1, 1, 1",
                           "guide, 0, 0, 2", "follower, 2, 4, 1", "rebel, 3, 1, 0"};
  EXPECT_EQ(LevelFault(sound), "");
  struct Case {
    const char* fault;
    std::size_t line;
    const char* replaced;  // nullptr takes the line out
  };
  // Some cases break two rules and so also fix the order of the checks. Without the guide line the
  // blue goal has no guide either, but the guide count is reported because it is tested first.
  const Case cases[] = {
      {"0 guide lines", 4, nullptr},
      {"2 guide lines", 6, "guide, 3, 3, 0"},
      {"two arrows on one cell", 6, "rebel, 2, 4, 0"},
      {"an arrow off the free cells", 6, "rebel, 1, 1, 0"},
      {"more green goals than followers", 1, "1, 0, 0, 3, 1"},
      {"more red goals than rebels", 6, nullptr},
      {"rows of unequal length", 2, "1, 1, 1, 1"},
      {"a cell code \"5\"", 3, "5, 1, 1, 1, 1"},
      {"a heading 4", 5, "follower, 2, 4, 4"},
  };
  for (const Case& c : cases) {
    LevelText level = sound;
    if (c.replaced) level[c.line] = c.replaced;
    else level.erase(level.begin() + static_cast<std::ptrdiff_t>(c.line));
    EXPECT_EQ(LevelFault(level), c.fault) << (c.replaced ? c.replaced : "line taken out");
  }
  // The same board with each arrow on the goal of its colour: guide at (2,4), follower at (0,4),
  // rebel at (3,0).
  EXPECT_EQ(LevelFault({"1, 1, 1, 1, 3", "1, 0, 0, 1, 1", "1, 1, 1, 1, 2", "4, 1, 1, 1, 1", "guide, 2, 4, 2",
                        "follower, 0, 4, 1", "rebel, 3, 0, 0"}),
            "it starts solved");
  EXPECT_EQ(LevelFault({"1, 1, 1, 1, 2", "guide, 0, 0, 2"}), "1 rows");
}

TEST(FalvrinLevels, EveryLevelIsSoundAndTheSetHoldsItsSizesRebelsAndLargestLevel) {
  const LevelTable& levels = FalvrinLevels();
  std::set<int> rebelLevels;
  std::set<std::pair<int, int>> smallest, largest;
  // The starting smallest area lies far above 20 x 23 = 460, the most LevelFault accepts, so level
  // 1 replaces it.
  int smallestArea = 1 << 20, largestArea = 0, mostArrows = 0, onOtherGoals = 0;
  for (int n = 1; n <= kLevelCount; ++n) {
    const LevelText& level = levels[static_cast<std::size_t>(n - 1)];
    // Stops the test at a faulty text, so that no board is built from one below.
    ASSERT_EQ(LevelFault(level), "") << "level " << n;
    const Shape s = ShapeOf(level);
    if (s.arrows.count("rebel")) rebelLevels.insert(n);
    const int area = s.rows * s.cols;
    // A new extreme empties the set and equal areas then join it, so a board of another shape with
    // the same area would show up in the comparison. Level 5, at 5 x 5 = 25, is just above 4 x 6 =
    // 24.
    if (area < smallestArea) smallestArea = area, smallest.clear();
    if (area == smallestArea) smallest.insert({s.rows, s.cols});
    if (area > largestArea) largestArea = area, largest.clear();
    if (area == largestArea) largest.insert({s.rows, s.cols});
    int arrows = 0;
    for (const auto& [kind, k] : s.arrows) arrows += k;
    // The last level is left out so that its 36 arrows can be compared with the most found
    // elsewhere.
    if (n < kLevelCount) mostArrows = std::max(mostArrows, arrows);
    const FalvrinBoard board = BuildBoard(level);
    falvrin_search::EachArrow(CreateArrows(level), [&](const mMover& a) {
      // Goals and arrows share the type mMover, so cell and colour compare directly; each match
      // adds 1.
      for (const mMover& goal : board.goals)
        onOtherGoals += goal.row == a.row && goal.col == a.col && goal.mType != a.mType;
    });
  }
  EXPECT_EQ(smallest, (std::set<std::pair<int, int>>{{4, 6}})) << "4 x 6 is the smallest board";
  EXPECT_EQ(largest, (std::set<std::pair<int, int>>{{20, 20}}));
  const auto shapeOf = [&](int n) {
    const Shape s = ShapeOf(levels[static_cast<std::size_t>(n - 1)]);
    return std::pair{s.rows, s.cols};
  };
  EXPECT_EQ(shapeOf(5), (std::pair{5, 5}));
  EXPECT_EQ(shapeOf(15), (std::pair{10, 21}));
  EXPECT_EQ(shapeOf(34), (std::pair{11, 23}));
  // With the two ranges below this makes 18 levels.
  std::set<int> wanted = {34, 45, 46, 49};
  for (int n = 24; n <= 32; ++n) wanted.insert(n);
  for (int n = 37; n <= 41; ++n) wanted.insert(n);
  EXPECT_EQ(rebelLevels, wanted);
  const Shape last = ShapeOf(levels[kLevelCount - 1]);
  // Comparing the whole map also proves that the last level has no rebels, since a rebel line
  // would add an entry.
  EXPECT_EQ(last.arrows, (std::map<std::string, int>{{"follower", 35}, {"guide", 1}}));
  EXPECT_LT(mostArrows, 36) << "level 50 has the most arrows";
  EXPECT_GT(onOtherGoals, 0) << "some arrows start on goals of another colour";
}

TEST(FalvrinLevels, LevelsTwelveToFourteenListTheirFollowersBeforeTheGuide) {
  for (int n : {12, 13, 14}) {
    const LevelText& level = FalvrinLevels()[static_cast<std::size_t>(n - 1)];
    // The first arrow line must be a follower and the last line of the text the guide. Numbers
    // follow the line order, so moving the guide up would change them.
    const auto first = std::find_if(level.begin(), level.end(), IsArrowLine);
    ASSERT_NE(first, level.end());
    EXPECT_EQ(first->rfind("follower", 0), 0u) << "level " << n;
    EXPECT_EQ(level.back().rfind("guide", 0), 0u) << "level " << n;
  }
}

int KeyCode(char key) { return key == 'L' ? kKeyLeft : key == 'R' ? kKeyRight : kKeyUp; }

TEST(FalvrinLevels, EveryLevelIsSolvedByItsStoredKeysWithTheLastKey) {
  FalvrinGame game;
  EXPECT_TRUE(shell_test::WitnessesSolveEveryLevel<FalvrinGame>(
      game, kSolutions,
      {.validate = [](const FalvrinGame&, int n) { return LevelFault(FalvrinLevels()[static_cast<std::size_t>(n - 1)]); },
       .play =
           [](FalvrinGame& g, const std::string& key) {
             // The effects of the press are kept for the caller. The turn must be finished and the
             // key released before the next key, or the game would refuse that key as busy or
             // held.
             Effects effects = g.keyDown(KeyCode(key[0]));
             g.finishTurn();
             g.keyUp(KeyCode(key[0]));
             return effects;
           },
       .split = [](const std::string& keys) {
         std::vector<std::string> each;
         for (char k : keys) each.emplace_back(1, k);
         return each;
       }}));
}

// The first levels settle within a few thousand positions; there the stored keys are as short
// as the search's. The larger ones need far more positions and rest on their stored keys above
// (bench_falvrin_search runs the search on every level).
TEST(FalvrinLevels, TheSearchProvesTheSmallLevelsAndTheStoredKeysAreShortest) {
  std::string proved;
  for (int n = 1; n <= 12; ++n) {
    const LevelText& level = FalvrinLevels()[static_cast<std::size_t>(n - 1)];
    const falvrin_search::Result shortest = falvrin_search::Shortest(BuildBoard(level), CreateArrows(level), 10000);
    // A search that did not settle within 10000 positions proves nothing either way, so its level
    // is skipped.
    if (!shortest.settled) continue;
    ASSERT_TRUE(shortest.solvable) << "level " << n;
    // Lengths are compared, not the keys themselves, because a level may have several shortest
    // lists.
    EXPECT_EQ(kSolutions[static_cast<std::size_t>(n - 1)].size(), shortest.keys.size()) << "level " << n;
    proved += " " + std::to_string(n) + ":" + std::to_string(shortest.keys.size());
  }
  std::printf("proved by the search (level:keys):%s\n", proved.c_str());
  // Keeps the test from passing with every level skipped: level 5 must be among the proved ones.
  EXPECT_NE(proved.find(" 5:"), std::string::npos);
}

// Longer key lists as the levels rise: each group of ten needs more keys on average than the one before.
TEST(FalvrinLevels, TheKeyListsGrowLongerGroupByGroup) {
  double before = 0;
  for (int group = 0; group < kLevelCount / 10; ++group) {
    double sum = 0;
    // Group 1 sums indices 10 to 19, which are levels 11 to 20.
    for (int k = 0; k < 10; ++k) sum += static_cast<double>(kSolutions[static_cast<std::size_t>(10 * group + k)].size());
    EXPECT_GT(sum / 10, before) << "levels " << 10 * group + 1 << " to " << 10 * group + 10;
    before = sum / 10;
  }
}

}  // namespace
}  // namespace falvrin
