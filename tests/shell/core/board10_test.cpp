/*
 * Checks the rules of a 10 x 10 board kept as 100 numbers, where a cell's index is row * 10 +
 * column. Groups are counted from one cell through its side neighbours, blasts list the cells they
 * hit, and turns and mirrors rearrange the board in place. Boards drawn as text feed the group and
 * blast tests, while a board numbered by index feeds the turns.
 */
#include "shell/core/board10.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace shell {

namespace {

using Cells = std::array<std::int16_t, 100>;
constexpr std::int16_t kEmpty = 0;
constexpr std::int16_t kJoker = 9;

// A board from ten rows of ten digits; "." is empty.
Cells BoardFrom(const std::vector<std::string>& rows) {
  Cells b{};
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) b[r * 10 + c] = rows[r][c] == '.' ? kEmpty : rows[r][c] - '0';
  return b;
}

Cells Numbered() {
  Cells b{};
  // Each cell holds its own index, so after a turn b[i] tells which cell the value came from.
  for (int i = 0; i < 100; ++i) b[i] = static_cast<std::int16_t>(i);
  return b;
}

const std::vector<std::string> kGroups = {
    "1122......",  //
    "1.29......",  //
    "3.22....44",  //
    "........4.",  //
    "..5.......",  //
    "..9.......",  //
    "..5.......",  //
    "..........",  //
    "..........",  //
    "7........."};

TEST(NeighbourCellsTest, UpDownLeftRightWithinTheBoardOnly) {
  // The expected order is up, down, left, right, with missing sides dropped. Cell 40 has no left
  // neighbour, since 39 is the end of the row above.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {10, 1}}, {9, {19, 8}}, {90, {80, 91}}, {99, {89, 98}}, {5, {15, 4, 6}}, {40, {30, 50, 41}}, {55, {45, 65, 54, 56}},
  };
  for (const auto& [cell, expected] : cases) EXPECT_EQ(NeighbourCells(cell), expected) << cell;
}

TEST(CountGroupTest, GroupsAreFourConnectedAndJokersJoinThem) {
  const Cells board = BoardFrom(kGroups);
  struct Case {
    int cell;
    int special;
    int count;
  };
  const std::vector<Case> cases = {
      {0, 0, 3},    // 1 1 / 1
      {2, 0, 6},    // the 2s with the joker between them
      {28, 0, 3},   // 44 / 4
      {42, 0, 3},   // 5, joker, 5 are one group
      {20, 0, 0},   // a 3 beside a 1 and empty cells
      {90, 0, 0},   // a lone 7
      {99, 0, 0},   // empty
      {0, 1, 0},    // a special piece never groups
  };
  for (const auto& c : cases) {
    Cells mark{};
    // Filled with 5, a value CountGroup does not write, so the test can tell that a count of 0
    // leaves the marks alone.
    mark.fill(5);
    const int n = CountGroup(mark, static_cast<std::int16_t>(c.special), board, static_cast<std::int16_t>(c.cell),
                             kEmpty, kJoker);
    EXPECT_EQ(n, c.count) << "cell " << c.cell;
    if (c.count == 0) {
      EXPECT_TRUE(std::all_of(mark.begin(), mark.end(), [](auto m) { return m == 5; })) << "cell " << c.cell;
    } else {
      EXPECT_EQ(std::count(mark.begin(), mark.end(), -1), c.count);
      EXPECT_EQ(mark[c.cell], -1);
    }
  }
}

TEST(CountGroupTest, ACellBesideAJokerMakesAGroupOfTwo) {
  Cells board{};
  board[55] = 3;
  board[56] = kJoker;
  Cells mark{};
  // A lone piece counts as 0, not 1, so with one joker beside it the count goes straight to 2.
  EXPECT_EQ(CountGroup(mark, 0, board, 55, kEmpty, kJoker), 2);
  EXPECT_EQ(mark[56], -1);
}

TEST(BlastTest, HitCellsPerKind) {
  const Cells board = BoardFrom(kGroups);
  // Kind 1 hits the 3 x 3 square around the cell, cut at the board's edge: 4 cells in a corner, 6
  // on a side, 9 inside. Empty cells such as 11 are listed too.
  EXPECT_EQ(BlastHitCells(board, 0, 1).size(), 4u);
  EXPECT_EQ(BlastHitCells(board, 5, 1).size(), 6u);
  EXPECT_EQ(BlastHitCells(board, 55, 1), (std::vector<int>{55, 45, 65, 54, 56, 44, 46, 66, 64}));
  EXPECT_EQ(BlastHitCells(board, 34, 2), (std::vector<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39}));
  EXPECT_EQ(BlastHitCells(board, 34, 3), (std::vector<int>{4, 14, 24, 34, 44, 54, 64, 74, 84, 94}));
  EXPECT_TRUE(BlastHitCells(board, 34, 5).empty());

  Cells twelve{};
  // The 6s lie at 0, 8, 16 and so on up to 88, no two side by side, so kind 4 must find equal
  // pieces anywhere on the board.
  for (int i = 0; i < 12; ++i) twelve[i * 8] = 6;
  EXPECT_EQ(BlastHitCells(twelve, 88, 4).size(), 12u);
  EXPECT_EQ(BlastEffectOf(1).picture, 7);
  EXPECT_EQ(BlastEffectOf(4).sound, 5);
}

TEST(RotateTest, QuarterTurnsMoveCellsAsDescribed) {
  Cells b = Numbered();
  RotateBoardRight(b);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) ASSERT_EQ(b[r * 10 + c], (9 - c) * 10 + r);
  b = Numbered();
  RotateBoardLeft(b);
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) ASSERT_EQ(b[r * 10 + c], c * 10 + (9 - r));
  b = Numbered();
  FlipBoardRows(b);
  EXPECT_EQ(b[0], 90);
  EXPECT_EQ(b[99], 9);
  b = Numbered();
  FlipBoardCols(b);
  EXPECT_EQ(b[0], 9);
  EXPECT_EQ(b[99], 90);
  b = Numbered();
  RotateBoard180(b);
  // A half turn sends cell i to 99 - i, so 37 receives 62.
  EXPECT_EQ(b[0], 99);
  EXPECT_EQ(b[37], 62);
}

TEST(RotateTest, TurnsAndMirrorsUndoThemselves) {
  using Op = void (*)(Board10);
  const std::vector<std::vector<Op>> identities = {
      {RotateBoardRight, RotateBoardRight, RotateBoardRight, RotateBoardRight},
      {RotateBoard180, RotateBoard180},
      {FlipBoardRows, FlipBoardRows},
      {FlipBoardCols, FlipBoardCols},
      {RotateBoardRight, RotateBoardLeft},
  };
  for (const auto& ops : identities) {
    Cells b = Numbered();
    // The operations change b in place, so each one works on the result of the one before.
    for (Op op : ops) op(b);
    EXPECT_EQ(b, Numbered());
  }
}

}  // namespace

}  // namespace shell
