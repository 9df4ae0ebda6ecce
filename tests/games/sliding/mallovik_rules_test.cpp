// Mallovik's rules without a window: type 1's pushes, the plungers that block crossing lines,
// the solved test and the deal; type 2's goals, the lines of three discs, the scramble; and
// seeded deals of both types solved again by the player's clicks: type 1 by a search, type 2
// by taking its scramble back.
#include "games/sliding/mallovik/mallovik_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

namespace mallovik {
namespace {

// The items that push each line: the left plunger of a row, the upper one of a column.
int RowPlunger(int row) { return 28 + row; }
int ColumnPlunger(int column) { return 24 + column; }
int LowerPlunger(int column) { return 16 + column; }
int RightPlunger(int row) { return 20 + row; }

MallovikGame InPlay() {
  MallovikGame game;
  game.newGame();
  game.setSlots(game.itemSlots());
  return game;
}

// The field's digits row by row, "." for a cell without a block.
std::string FieldDigits(const MallovikGame& game) {
  std::string text;
  for (int r = 2; r <= 5; ++r)
    for (int c = 2; c <= 5; ++c) text += IsBlock(game.slot(r, c)) ? static_cast<char>('0' + DigitOfItem(game.slot(r, c))) : '.';
  return text;
}

TEST(MallovikType1, TheHomeLayoutFramesFourRowsOfOneDigit) {
  MallovikGame game;
  EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
  EXPECT_TRUE(game.continueShown());
  EXPECT_EQ(FieldDigits(game), "1111222233334444");
  EXPECT_TRUE(game.IsSolvedType1());
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(game.slot(1, i + 2), 24 + i);
    EXPECT_EQ(game.slot(6, i + 2), 16 + i);
    EXPECT_EQ(game.slot(i + 2, 1), 28 + i);
    EXPECT_EQ(game.slot(i + 2, 6), 20 + i);
  }
  EXPECT_EQ(game.clickField(RowPlunger(0)), Effects{}) << "clicks wait for Continue";
}

TEST(MallovikType1, BothPlungersOfALineToggleItOffHomeAndBack) {
  const struct {
    int item, again;
    bool row;
    int line, firstPush;
  } cases[] = {
      {RowPlunger(0), RightPlunger(0), true, 0, 1},       {RightPlunger(1), RowPlunger(1), true, 1, -1},
      {ColumnPlunger(2), LowerPlunger(2), false, 2, -1},  {LowerPlunger(3), ColumnPlunger(3), false, 3, 1},
  };
  for (const auto& c : cases) {
    MallovikGame game = InPlay();
    const Slots home = game.itemSlots();
    EXPECT_EQ(game.clickField(c.item), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
    EXPECT_NE(game.itemSlots(), home);
    EXPECT_FALSE(game.IsSolvedType1()) << "a line off home";
    // The wedge's way: even rows right, odd rows left, even columns up, odd columns down.
    const int pushedTo = c.row ? (c.firstPush > 0 ? game.slot(c.line + 2, 7) : game.slot(c.line + 2, 0))
                               : (c.firstPush > 0 ? game.slot(7, c.line + 2) : game.slot(0, c.line + 2));
    EXPECT_NE(pushedTo, kEmpty) << "item " << c.item;
    game.clickField(c.again);
    EXPECT_EQ(game.itemSlots(), home) << "item " << c.again << " brings the line home";
    EXPECT_EQ(game.moveCount(), 2);
  }
}

// Off home, a column's plunger stands in the outer field row and a row's in the outer field
// column, and the crossing line cannot move; its plungers do nothing and count nothing.
TEST(MallovikType1, APlungerInTheWayStopsTheCrossingLine) {
  const struct {
    int pushed, blocked, free;
  } cases[] = {
      {ColumnPlunger(0), RowPlunger(3), RowPlunger(0)},   // even column up: its lower plunger in row 3
      {ColumnPlunger(1), RowPlunger(0), RowPlunger(3)},   // odd column down: its upper plunger in row 0
      {RowPlunger(0), ColumnPlunger(0), ColumnPlunger(3)},  // even row right: its left plunger in column 0
      {RowPlunger(1), ColumnPlunger(3), ColumnPlunger(0)},  // odd row left: its right plunger in column 3
      {RowPlunger(2), LowerPlunger(0), ColumnPlunger(1)},
  };
  for (const auto& c : cases) {
    MallovikGame game = InPlay();
    game.clickField(c.pushed);
    const Slots pushed = game.itemSlots();
    EXPECT_EQ(game.clickField(c.blocked), Effects{}) << c.pushed << " blocks " << c.blocked;
    EXPECT_EQ(game.itemSlots(), pushed);
    EXPECT_EQ(game.moveCount(), 1);
    EXPECT_FALSE(game.clickField(c.free).empty()) << c.free << " is not in the way";
  }
  MallovikGame game = InPlay();
  EXPECT_EQ(game.clickField(5), Effects{}) << "a block is no plunger";
}

TEST(MallovikType1, RowsOfOneDigitInAnyOrderSolveAndTheLastMoveSays) {
  MallovikGame game = InPlay();
  Slots slots = game.itemSlots();
  // Rows 0 and 3 exchanged, and two blocks of row 1 swapped: still one digit a row.
  for (int c = 2; c <= 5; ++c) std::swap(slots[static_cast<std::size_t>(2 * kGrid + c)], slots[static_cast<std::size_t>(5 * kGrid + c)]);
  std::swap(slots[3 * kGrid + 2], slots[3 * kGrid + 4]);
  game.setSlots(slots);
  EXPECT_TRUE(game.IsSolvedType1());
  EXPECT_EQ(FieldDigits(game), "4444222233331111");
  game.clickField(RowPlunger(1));
  EXPECT_EQ(game.clickField(RowPlunger(1)),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.locked());
  EXPECT_EQ(game.clickField(RowPlunger(1)), Effects{}) << "locked until New Game";
  game.newGame();
  EXPECT_FALSE(game.locked());
  EXPECT_EQ(game.moveCount(), 0);
}

TEST(MallovikType1, TheDealPermutesTheBlocksAndNeverComesOutSolved) {
  shell::RandomSource random;
  for (std::uint32_t seed = 0; seed < 200; ++seed) {
    random.seed(seed);
    MallovikGame game(random);
    game.newGame();
    game.pressContinue();
    ASSERT_FALSE(game.IsSolvedType1()) << "seed " << seed;
    std::multiset<int> items(game.itemSlots().begin(), game.itemSlots().end());
    items.erase(kEmpty);
    EXPECT_EQ(items.size(), 32u);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), 32u) << "every item once";
  }
}

// A weighted best-first search over the player's clicks on the plungers, led by how far each
// field row is from showing one digit and how many lines stand off home; the number of clicks
// it found, or -1 when it gave up.
int Type1ClicksToSolve(const MallovikGame& start) {
  using Key = std::array<std::int8_t, kGrid * kGrid>;
  const auto key = [](const MallovikGame& g) {
    Key k{};
    for (std::size_t i = 0; i < k.size(); ++i) {
      const int item = g.itemSlots()[i];
      k[i] = static_cast<std::int8_t>(IsBlock(item) ? DigitOfItem(item) : item);
    }
    return k;
  };
  const auto away = [](const MallovikGame& g) {
    int rows = 0, off = 0;
    for (int r = 2; r <= 5; ++r) {
      int count[5] = {};
      for (int c = 0; c < kGrid; ++c)
        if (IsBlock(g.slot(r, c))) ++count[DigitOfItem(g.slot(r, c))];
      rows += 4 - *std::max_element(count + 1, count + 5);
    }
    for (int i = 2; i <= 5; ++i)
      off += (g.slot(0, i) != kEmpty) + (g.slot(7, i) != kEmpty) + (g.slot(i, 0) != kEmpty) + (g.slot(i, 7) != kEmpty);
    return 2 * rows + off;
  };
  std::vector<MallovikGame> nodes{start};
  std::vector<int> depth{0};
  std::set<Key> seen{key(start)};
  using Entry = std::pair<int, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  open.push({0, 0});
  while (!open.empty() && nodes.size() < 40000) {
    const int at = open.top().second;
    open.pop();
    if (nodes[static_cast<std::size_t>(at)].IsSolvedType1()) return depth[static_cast<std::size_t>(at)];
    for (int plunger = 16; plunger < 24; ++plunger) {
      MallovikGame next = nodes[static_cast<std::size_t>(at)];
      if (next.clickField(plunger).empty() || !seen.insert(key(next)).second) continue;
      nodes.push_back(next);
      depth.push_back(depth[static_cast<std::size_t>(at)] + 1);
      open.push({depth.back() + 8 * away(next), static_cast<int>(nodes.size()) - 1});
    }
  }
  return -1;
}

TEST(MallovikType1, SeededDealsAreSolvedAgainByASearch) {
  shell::RandomSource random;
  for (std::uint32_t seed : {3u, 4u, 9u}) {
    random.seed(seed);
    MallovikGame game(random);
    game.newGame();
    game.pressContinue();
    EXPECT_GT(Type1ClicksToSolve(game), 0) << "seed " << seed;
  }
}

TEST(MallovikType2, TheGoalIsNineEightOrFiveDiscsNumberedInReadingOrder) {
  shell::RandomSource random;
  std::set<std::string> goals;
  for (std::uint32_t seed = 0; seed < 60; ++seed) {
    random.seed(seed);
    MallovikGame game(random);
    game.setVariant(kType2);
    std::string text;
    for (int v : game.goal()) text += static_cast<char>('0' + v);
    goals.insert(text);
    EXPECT_EQ(game.board(), game.goal());
  }
  EXPECT_EQ(goals, (std::set<std::string>{"0000001230045600789000000", "0000001230040500678000000",
                                          "0000000100023400050000000"}));
}

Discs Laid(const std::vector<std::string>& rows) {
  Discs discs{};
  for (int r = 0; r < gridSide; ++r)
    for (int c = 0; c < gridSide; ++c) discs[static_cast<std::size_t>(r * gridSide + c)] = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] - '0';
  return discs;
}

TEST(MallovikType2, OnlyLinesOfThreeDiscsMoveTowardsTheArrow) {
  const Discs eight = Laid({"00000", "01230", "04050", "06780", "00000"});
  MallovikGame game;
  game.setDiscs(eight, eight);
  for (const auto& [row, column] : std::vector<std::pair<int, int>>{{0, 2}, {4, 2}, {2, 0}, {2, 4}, {0, 0}, {2, 2}})
    EXPECT_EQ(game.ShiftLine(row, column), 0) << "two discs in the middle lines, or no arrow: " << row << "," << column;
  EXPECT_EQ(game.clickField(0 * gridSide + 1), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_EQ(game.board(), Laid({"01000", "04230", "06050", "00780", "00000"}));
  EXPECT_EQ(game.clickField(0 * gridSide + 1), Effects{}) << "the disc covers the top arrow";
  EXPECT_EQ(game.moveCount(), 1);
  EXPECT_EQ(game.clickField(4 * gridSide + 1),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.locked());
  // Rows move the same way: right, then left back.
  MallovikGame rows;
  const Discs nine = Laid({"00000", "01230", "04560", "07890", "00000"});
  rows.setDiscs(nine, nine);
  EXPECT_EQ(rows.ShiftLine(3, 4), -1);
  EXPECT_EQ(rows.board(), Laid({"00000", "01230", "04560", "00789", "00000"}));
  EXPECT_EQ(rows.ShiftLine(3, 0), -1);
  EXPECT_EQ(rows.board(), nine);
}

// The scramble's moves taken back by the player's clicks, last first: each is undone by the
// arrow at the other end of its line. The number of clicks, or -1 when one was refused.
int ClicksToGoal(MallovikGame game) {
  const std::vector<int> moves = game.scrambleMoves();
  for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
    const int row = *move / gridSide, column = *move % gridSide;
    const int opposite = (row == 0 || row == 4) ? (4 - row) * gridSide + column : row * gridSide + (4 - column);
    if (game.IsGoalReached()) return static_cast<int>(move - moves.rbegin());
    if (game.clickField(opposite).empty()) return -1;
  }
  return game.IsGoalReached() ? static_cast<int>(moves.size()) : -1;
}

TEST(MallovikType2, EverySeededScrambleDiffersFromItsGoalAndCanBeSolved) {
  shell::RandomSource random;
  std::set<int> kinds;
  for (std::uint32_t seed = 0; seed < 12; ++seed) {
    random.seed(seed);
    MallovikGame game(random);
    game.setVariant(kType2);
    game.pressContinue();
    kinds.insert(game.layoutKind() == 0 ? 9 : (game.reducedKind() == 0 ? 8 : 5));
    EXPECT_FALSE(game.IsGoalReached()) << "seed " << seed;
    EXPECT_EQ(game.moveCount(), 0);
    EXPECT_GT(ClicksToGoal(game), 0) << "seed " << seed;
  }
  EXPECT_EQ(kinds, (std::set<int>{5, 8, 9}));
}

}  // namespace
}  // namespace mallovik
