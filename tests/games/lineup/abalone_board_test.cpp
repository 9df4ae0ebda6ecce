// The Abalone board: its cells, the start position, what a selection may move and push, and
// the cells a person clicks to move it.
#include "abalone_test_boards.h"
#include "games/lineup/abalone/abalone_board.h"

#include <gtest/gtest.h>

#include <string>

namespace abalone {
using abalone_test::BoardOf;
using abalone_test::MiddleRow;
using abalone_test::MiddleRowOf;
using abalone_test::PictureOf;

namespace {

TEST(AbaloneBoard, HasSixtyOneCellsAndTheStartPosition) {
  AbaloneBoard board;
  board.NewAbaloneGame(kRed);
  int cells = 0;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) cells += board.AbaloneCellAt(x, y) != kOffBoard;
  EXPECT_EQ(cells, kBoardCells);
  EXPECT_EQ(board.AbaloneCellAt(0, 0), kOffBoard);
  EXPECT_EQ(board.AbaloneCellAt(9, 4), kOffBoard) << "beyond the array";
  EXPECT_EQ(board.AbaloneCellAt(-1, 4), kOffBoard);
  EXPECT_EQ(board.abToMove, kRed);
  EXPECT_EQ(PictureOf(board), PictureOf(BoardOf({
                                  "R R R R R",
                                 "R R R R R R",
                                ". . R R R . .",
                               ". . . . . . . .",
                              ". . . . . . . . .",
                               ". . . . . . . .",
                                ". . B B B . .",
                                 "B B B B B B",
                                  "B B B B B",
                              })));
  EXPECT_EQ(board.MarbleCount(kRed), kStartMarbles);
  EXPECT_EQ(board.MarbleCount(kBlue), kStartMarbles);
  EXPECT_EQ(DistanceFromCentre({4, 0}), 4);
  EXPECT_EQ(DistanceFromCentre({0, 8}), 4);
  EXPECT_EQ(DistanceFromCentre({5, 3}), 1);
}

// Moves along the middle row: the selection's ends by x, the direction 0 (right) or 3 (left),
// and the row afterwards ("" when the move is not possible).
struct PushCase {
  const char* what;
  const char* row;
  int firstX;
  int lastX;  // -1 for a single marble
  int direction;
  const char* after;
  int toMove = kBlue;
};

class AbalonePush : public ::testing::TestWithParam<PushCase> {};

TEST_P(AbalonePush, MovesOrRefusesLeavingTheBoardAlone) {
  const PushCase& c = GetParam();
  AbaloneBoard board = MiddleRow(c.row, c.toMove);
  board.Select({c.firstX, 4}, c.lastX < 0 ? kNoCell : Cell{c.lastX, 4});
  const Step step = kSteps[std::size_t(c.direction)];
  const bool possible = std::string(c.after) != "";
  EXPECT_EQ(board.CanMoveSelection(step.dx, step.dy), possible);
  const AbaloneBoard before = board;
  EXPECT_EQ(board.ApplyAbaloneMove(step.dx, step.dy), possible);
  EXPECT_EQ(MiddleRowOf(board), possible ? c.after : c.row);
  EXPECT_EQ(board.abSelFirst, before.abSelFirst) << "moving leaves the selection to the game";
  EXPECT_EQ(board.abToMove, before.abToMove);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AbalonePush,
    ::testing::Values(PushCase{"a single marble steps into an empty cell", "...B.....", 3, -1, 0, "....B...."},
                      PushCase{"a single marble never pushes", "...BR....", 3, -1, 0, ""},
                      PushCase{"two push one", "..BBR....", 2, 3, 0, "...BBR..."},
                      PushCase{"two push one off the edge", "......BBR", 6, 7, 0, ".......BB"},
                      PushCase{"two cannot push two", "..BBRR...", 2, 3, 0, ""},
                      PushCase{"two are blocked by their own marble behind the pushed one", "..BBRB...", 2, 3, 0, ""},
                      PushCase{"three push one", ".BBBR....", 1, 3, 0, "..BBBR..."},
                      PushCase{"three push two", "BBBRR....", 0, 2, 0, ".BBBRR..."},
                      PushCase{"three push two at the edge and only the outer one leaves", "....BBBRR", 4, 6, 0,
                               ".....BBBR"},
                      PushCase{"three cannot push three", "BBBRRR...", 0, 2, 0, ""},
                      PushCase{"three are blocked by their own marble behind two", "BBBRRB...", 0, 2, 0, ""},
                      PushCase{"three are blocked by their own marble behind one", "BBBRB....", 0, 2, 0, ""},
                      PushCase{"their own marble ahead blocks a line", ".BBBB....", 1, 3, 0, ""},
                      PushCase{"a line cannot step off the board", "......BBB", 6, 8, 0, ""},
                      PushCase{"the other end leads the other way", ".BBR.....", 1, 2, 3, "BB.R....."},
                      PushCase{"a pair chosen from its front end pushes alike", "..BBR....", 3, 2, 0, "...BBR..."},
                      PushCase{"a triple chosen from its front end pushes alike", ".BBBR....", 3, 1, 0, "..BBBR..."},
                      PushCase{"a gap between first and last is no group", ".B.BR....", 1, 3, 0, ""},
                      PushCase{"Red pushes Blue", "RRB......", 0, 1, 0, ".RRB.....", kRed},
                      PushCase{"a group of the other player's does not move", "RRB......", 0, 1, 0, ""}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return "Case" + std::to_string(info.index); });

TEST(AbaloneBoard, SidewaysMovesNeedEveryCellAheadEmptyAndNeverPush) {
  AbaloneBoard board;
  board.Set({3, 4}, kBlue);
  board.Set({4, 4}, kBlue);
  board.Select({3, 4}, {4, 4});
  AbaloneBoard moved = board;
  ASSERT_TRUE(moved.ApplyAbaloneMove(0, 1));
  EXPECT_EQ(moved.At({3, 5}), kBlue);
  EXPECT_EQ(moved.At({4, 5}), kBlue);
  EXPECT_EQ(moved.At({3, 4}), kEmpty);
  EXPECT_EQ(moved.At({4, 4}), kEmpty);

  for (const auto& [blocker, code] : {std::pair{Cell{4, 5}, kRed}, std::pair{Cell{3, 5}, kBlue}}) {
    AbaloneBoard blocked = board;
    blocked.Set(blocker, code);
    EXPECT_FALSE(blocked.CanMoveSelection(0, 1));
    EXPECT_FALSE(blocked.ApplyAbaloneMove(0, 1));
    EXPECT_EQ(blocked.At({3, 4}), kBlue);
  }

  AbaloneBoard triple;
  for (int x = 2; x <= 4; ++x) triple.Set({x, 4}, kBlue);
  triple.Select({2, 4}, {4, 4});
  ASSERT_TRUE(triple.ApplyAbaloneMove(0, -1));
  for (int x = 2; x <= 4; ++x) EXPECT_EQ(triple.At({x, 3}), kBlue) << x;
  EXPECT_EQ(triple.MarbleCount(kBlue), 3);

  // Along the top edge nothing moves up: a place that is no cell is never empty.
  AbaloneBoard top;
  top.Set({5, 0}, kBlue);
  top.Set({6, 0}, kBlue);
  top.Select({5, 0}, {6, 0});
  EXPECT_FALSE(top.CanMoveSelection(0, -1));
  EXPECT_FALSE(top.CanMoveSelection(1, -1));
  EXPECT_TRUE(top.CanMoveSelection(0, 1));
}

TEST(AbaloneBoard, TargetsLieOnlyWhereTheSelectionCanGo) {
  AbaloneBoard board;
  board.Set({4, 4}, kBlue);
  board.Set({5, 4}, kRed);
  board.Select({4, 4});
  board.ComputeMoveTargets();
  // A single marble: every empty neighbour, none where the red marble stands.
  EXPECT_EQ(board.abTargets[0], kNoCell);
  for (int d = 1; d < kDirections; ++d) EXPECT_EQ(board.abTargets[std::size_t(d)], (Cell{4, 4} + kSteps[std::size_t(d)]));

  // A pair: the cell beside the end that lies further in each direction.
  AbaloneBoard pair;
  pair.Set({3, 4}, kBlue);
  pair.Set({4, 4}, kBlue);
  pair.Select({3, 4}, {4, 4});
  pair.ComputeMoveTargets();
  const std::array<Cell, kDirections> expected{{{5, 4}, {4, 5}, {2, 5}, {2, 4}, {3, 3}, {5, 3}}};
  EXPECT_EQ(pair.abTargets, expected);
  for (int d = 0; d < kDirections; ++d) EXPECT_EQ(pair.TargetDirection(expected[std::size_t(d)]), d);
  EXPECT_EQ(pair.TargetDirection({4, 3}), -1);

  // Blocked ways have no target: a push against two, a sideways step onto a marble.
  pair.Set({5, 4}, kRed);
  pair.Set({6, 4}, kRed);
  pair.Set({4, 5}, kRed);
  pair.ComputeMoveTargets();
  EXPECT_EQ(pair.abTargets[0], kNoCell);
  EXPECT_EQ(pair.abTargets[1], kNoCell);
  EXPECT_EQ(pair.abTargets[2], (Cell{2, 5}));

  // A push's target is the marble pushed.
  AbaloneBoard push = MiddleRow("..BBBR...");
  push.Select({2, 4}, {4, 4});
  push.ComputeMoveTargets();
  EXPECT_EQ(push.abTargets[0], (Cell{5, 4}));

  push.ClearSelection();
  push.ComputeMoveTargets();
  for (const Cell& target : push.abTargets) EXPECT_EQ(target, kNoCell);
}

TEST(AbaloneBoard, LegalMovesListEveryGroupWithEachWayItCanGo) {
  AbaloneBoard board = MiddleRow("..BBR....");
  const std::vector<Move> moves = board.LegalMoves(kBlue);
  // The left marble has five free neighbours, the right one four (Red stands beside it); the
  // pair moves four ways sideways, pushes right and steps left.
  ASSERT_EQ(moves.size(), 5u + 4u + 6u);
  EXPECT_EQ(moves.front(), (Move{{2, 4}, kNoCell, 1})) << "single marbles first, direction 0 blocked";
  EXPECT_EQ(moves.back(), (Move{{2, 4}, {3, 4}, 5}));
  EXPECT_TRUE(board.HasMove(kBlue));

  AbaloneBoard start;
  start.NewAbaloneGame(kBlue);
  EXPECT_EQ(start.LegalMoves(kBlue).size(), start.LegalMoves(kRed).size()) << "the start is symmetric";

  // A red marble in a corner hemmed in by blue ones cannot move.
  AbaloneBoard corner;
  corner.Set({4, 0}, kRed);
  for (const Cell& c : {Cell{5, 0}, Cell{4, 1}, Cell{3, 1}}) corner.Set(c, kBlue);
  EXPECT_FALSE(corner.HasMove(kRed));
  EXPECT_TRUE(corner.HasMove(kBlue));
}

}  // namespace

}  // namespace abalone
