/*
 * Checks which cells a click removes under the rules of Tandry, Pasqua and Gallendo, without a
 * window. Table rows draw a board and the expected removal as text pictures; test::BoardOf turns
 * the first into cells and CellsMarked turns the second into indexes, both aligned to the bottom
 * of the board. The table tests sort the removal before comparing, so they check the set of cells.
 * A separate Pasqua test compares the unsorted result, because there the order itself is the rule.
 */
#include "games/tiles/drop/title_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "drop_test_boards.h"

namespace drop {
namespace {

using Rows = std::vector<std::string>;
using test::At;

// The cells marked 'o' in rows given bottom-up like test::BoardOf.
std::vector<int> CellsMarked(const Rows& rows) {
  std::vector<int> out;
  // Pictures sit at the bottom as in BoardOf: two rows give a skip of 8, so {"o.", "o."} marks
  // cells 80 and 90.
  const int skip = kSide - static_cast<int>(rows.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] == 'o') out.push_back((r + skip) * kSide + c);
  // The row-by-row scan yields ascending indexes, so the result compares directly with a Sorted
  // removal; an empty picture yields an empty vector, meaning nothing goes.
  return out;
}

std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

struct RuleCase {
  const char* name;
  Rows board;
  int click;
  Rows removed;  // 'o' marks a removed cell; empty for a click that removes nothing
};

TEST(DropTandryRule, GroupsOfEqualImagesAndJokers) {
  // The digit 5 is the joker on these boards. In the last case the click lands on cell 70, so the
  // jokers at 70 and 80 go, while the 1 at 60 and the 2 at 90 stay although both touch a joker.
  const RuleCase cases[] = {
      {"two equal neighbours", {"12", "13"}, At(0, 0), {"o.", "o."}},
      {"a group of any shape, not diagonally", {"1110", "0010", "1011"}, At(2, 0), {"ooo.", "..o.", "..oo"}},
      {"a lone image beside a joker goes with it", {"25", "34"}, At(1, 0), {"oo", ".."}},
      {"a lone image with no equal or joker neighbour", {"12", "34"}, At(0, 0), {}},
      {"a joker between two different images stays", {"152"}, At(0, 1), {}},
      {"two touching jokers go", {"1552"}, At(0, 1), {".oo."}},
      {"two equal images joined only through a joker are one group", {"151", "234"}, At(1, 2), {"ooo", "..."}},
      {"the joker joins every group it touches, but a clicked joker groups only with jokers",
       {"1", "5", "5", "2"}, At(2, 0), {".", "o", "o", "."}},
  };
  for (const RuleCase& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Sorted(TandryRemoval(test::BoardOf(t.board), t.click)), CellsMarked(t.removed));
  }
}

struct PasquaCase {
  const char* name;
  PasquaWay way;
  Rows board;
  int click;
  Rows removed;
};

TEST(DropPasquaRule, EqualBallsInTheRowColumnOrBoth) {
  // Three equal balls are needed, counting the clicked one. In the first cross case the 4s lie at
  // cells 70, 90 and 93: row and column hold two each, but together they make three.
  const PasquaCase cases[] = {
      {"horizontal: three equal balls though they do not touch", PasquaWay::Horizontal,
       {"3120314523"}, At(0, 0), {"o...o....o"}},
      {"horizontal: only two equal balls in the row", PasquaWay::Horizontal, {"3120214521"}, At(0, 0), {}},
      {"horizontal ignores the column", PasquaWay::Horizontal, {"3", "3", "3"}, At(0, 0), {}},
      {"vertical: the column's equal balls", PasquaWay::Vertical,
       {"2...", "1...", "2...", "2333"}, At(0, 0), {"o...", "....", "o...", "o..."}},
      {"vertical ignores the row", PasquaWay::Vertical, {"3", "1", "3333"}, At(0, 3), {}},
      {"cross: one more in the row and one in the column suffice", PasquaWay::Cross,
       {"4.", "21", "4234"}, At(0, 0), {"o...", "....", "o..o"}},
      {"cross: the whole row and the whole column go", PasquaWay::Cross,
       {".0..", "10..", "0000", "10.."}, At(1, 1), {".o..", ".o..", "oooo", ".o.."}},
  };
  for (const PasquaCase& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Sorted(PasquaRemoval(test::BoardOf(t.board), t.click, t.way)), CellsMarked(t.removed));
  }
}

TEST(DropPasquaRule, RowFirstThenColumnThenTheClickedBall) {
  const Cells board = test::BoardOf({"2...", "2...", "2202"});
  // By index this is 91, 93, 70, 80, 90: the row from left to right, the column from top to
  // bottom, and the clicked cell last and just once.
  const std::vector<int> expected = {At(0, 1), At(0, 3), At(2, 0), At(1, 0), At(0, 0)};
  EXPECT_EQ(PasquaRemoval(board, At(0, 0), PasquaWay::Cross), expected);
}

// Two neighbours join when both open towards each other, and a pipe joined to nothing stays. In
// the last case the path runs from cell 93 left to 90, up to 80, right to 83, up to 73 and left to
// 70, so a search in one direction would miss part of it.
TEST(DropGallendoRule, ConnectedPipeNetworks) {
  // Kinds: 0 left-right, 1 up-down, 2 up-right, 3 right-down, 4 down-left, 5 up-left, + cross.
  const RuleCase cases[] = {
      {"a vertical pipe under a horizontal one is not joined", {"0", "1"}, At(0, 0), {}},
      {"two horizontal pipes side by side", {"00"}, At(0, 1), {"oo"}},
      {"corner up-right with corner down-left to its right", {"24"}, At(0, 0), {"oo"}},
      {"corner down-left with corner up-right to its right is not joined", {"42"}, At(0, 0), {}},
      {"a cross joins every neighbour that opens towards it", {"010", "0+0", "505"}, At(1, 1),
       {".o.", "ooo", "..."}},
      {"a pipe opening towards no neighbour's opening", {"111", "101", "111"}, At(1, 1), {}},
      {"the whole network, around corners", {"34..", "1230", "2500"}, At(2, 0),
       {"oo..", "oo..", "oo.."}},
      {"a network running back to the left is found by repeated sweeps", {"0004", "3005", "2000"},
       At(0, 3), {"oooo", "oooo", "oooo"}},
  };
  for (const RuleCase& t : cases) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(Sorted(GallendoRemoval(test::BoardOf(t.board), t.click)), CellsMarked(t.removed));
  }
}

}  // namespace
}  // namespace drop
