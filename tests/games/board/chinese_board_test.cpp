// The star's holes and seats, and the step and jump rules of a move.
#include "games/board/chinese/chinese_board.h"

#include <gtest/gtest.h>

#include <set>

#include "chinese_test_boards.h"

namespace chinese {
namespace {

using chinese_test::BoardWith;

TEST(ChineseBoard, HolesRowByRow) {
  const int widths[kStarRows] = {1, 2, 3, 4, 13, 12, 11, 10, 9, 10, 11, 12, 13, 4, 3, 2, 1};
  const int firsts[kStarRows] = {9, 8, 8, 7, 3, 3, 4, 4, 5, 4, 4, 3, 3, 7, 8, 8, 9};
  // The rows' widths add up to 121: 10 in the top tip, 101 in the nine wide rows, 10 in the bottom
  // tip. The total is compared with kHoles after the loop.
  int holes = 0;
  for (int r = 0; r < kGridRows; ++r) {
    int inRow = 0;
    for (int c = 0; c < kGridColumns; ++c) inRow += IsStarHole({c, r}) ? 1 : 0;
    holes += inRow;
    // Grid rows past the star must hold no hole at all, and widths and firsts have no entry for
    // them, so the loop has to go on before it reads either.
    if (r >= kStarRows) {
      EXPECT_EQ(inRow, 0) << "row " << r;
      continue;
    }
    EXPECT_EQ(inRow, widths[r]) << "row " << r;
    EXPECT_EQ(FirstHoleColumn(r), firsts[r]) << "row " << r;
    // The right edge follows from the two tables: row 4 starts at column 3 with 13 holes, so
    // column 15 is its last hole and column 16 is outside.
    EXPECT_TRUE(IsStarHole({firsts[r] + widths[r] - 1, r}));
    EXPECT_FALSE(IsStarHole({firsts[r] + widths[r], r}));
  }
  EXPECT_EQ(holes, kHoles);
  EXPECT_TRUE(IsStarHole({9, 0}));
  EXPECT_TRUE(IsStarHole({9, 16}));
  EXPECT_FALSE(IsStarHole({-1, 4}));
  EXPECT_FALSE(IsStarHole({9, -1}));
}

TEST(ChineseBoard, EachSeatStartsInItsPointOppositeItsTarget) {
  struct Point {
    int seat, opposite, firstRow, lastRow;
    // These tell which side of column 9 a point may reach. Seats 1 and 4 lie across the middle
    // column and have both set, so their columns go unchecked; the side seats must keep strictly
    // to one half.
    bool leftHalf, rightHalf;
  };
  const Point points[] = {{1, 4, 13, 16, true, true}, {2, 5, 9, 12, true, false}, {3, 6, 4, 7, true, false},
                          {4, 1, 0, 3, true, true},   {5, 2, 4, 7, false, true},  {6, 3, 9, 12, false, true}};
  std::set<std::pair<int, int>> all;
  for (const Point& p : points) {
    SCOPED_TRACE(p.seat);
    EXPECT_EQ(OppositeSeat(p.seat), p.opposite);
    // Marbles are numbered from 1 in blocks of ten for each seat, so seat 3 owns 21 to 30.
    for (int m = (p.seat - 1) * 10 + 1; m <= p.seat * 10; ++m) {
      const Cell c = StartCell(m);
      EXPECT_EQ(SeatOfMarble(m), p.seat);
      EXPECT_TRUE(IsStarHole(c));
      EXPECT_EQ(HomeSeatAt(c), p.seat);
      EXPECT_GE(c.row, p.firstRow);
      EXPECT_LE(c.row, p.lastRow);
      if (!p.leftHalf) {
        EXPECT_GT(c.col, 9);
      }
      if (!p.rightHalf) {
        EXPECT_LT(c.col, 9);
      }
      all.insert({c.col, c.row});
    }
  }
  // A set drops duplicates, so 60 cells mean that no two marbles share a starting hole. The centre
  // hole belongs to no seat, which HomeSeatAt reports as 0.
  EXPECT_EQ(all.size(), 60u);
  EXPECT_EQ(HomeSeatAt({9, 8}), 0);
}

TEST(ChineseBoard, StepsGoToTheSixNeighboursOfTheOffsetRows) {
  struct StepCase {
    Cell from, to;
    bool legal;
  };
  const StepCase cases[] = {
      // (8, 13) is on an odd row: the rows above and below are reached at columns 8 and 9.
      {{8, 13}, {8, 12}, true},
      {{8, 13}, {9, 12}, true},
      {{8, 13}, {8, 14}, true},
      {{8, 13}, {9, 14}, true},
      {{8, 13}, {7, 13}, true},
      {{8, 13}, {9, 13}, true},
      {{8, 13}, {7, 12}, false},
      {{8, 13}, {10, 12}, false},
      {{8, 13}, {7, 14}, false},
      {{8, 13}, {10, 14}, false},
      {{8, 13}, {8, 11}, false},
      // (9, 14) is on an even row: columns 8 and 9.
      {{9, 14}, {8, 13}, true},
      {{9, 14}, {9, 13}, true},
      {{9, 14}, {8, 15}, true},
      {{9, 14}, {9, 15}, true},
      {{9, 14}, {10, 13}, false},
      {{9, 14}, {10, 15}, false},
      // Off the star or off the grid.
      {{9, 0}, {8, 0}, false},
      {{9, 16}, {9, 17}, false},
      {{3, 4}, {2, 4}, false},
  };
  for (const StepCase& c : cases) {
    // With a single marble on the board there is nothing to jump over, so a true answer can come
    // only from the step rule.
    const Board board = BoardWith({{1, c.from}});
    EXPECT_EQ(board.CanStepOrJump(c.from, c.to), c.legal)
        << "(" << c.from.col << ", " << c.from.row << ") to (" << c.to.col << ", " << c.to.row << ")";
  }
}

TEST(ChineseBoard, AJumpGoesOverAnyMarbleButNotOverAnEmptyHole) {
  const Cell from{8, 13};
  const struct {
    Dir dir;
    Cell over, landing;
  } jumps[] = {{Dir::Left, {7, 13}, {6, 13}},    {Dir::Right, {9, 13}, {10, 13}},   {Dir::UpLeft, {8, 12}, {7, 11}},
               {Dir::UpRight, {9, 12}, {9, 11}}, {Dir::DownLeft, {8, 14}, {7, 15}}, {Dir::DownRight, {9, 14}, {9, 15}}};
  for (const auto& j : jumps) {
    EXPECT_EQ(Neighbour(from, j.dir), j.over);
    EXPECT_EQ(JumpLanding(from, j.dir), j.landing);
    // Neighbour and JumpLanding work on the grid alone and may name a place off the star. From (8,
    // 13) that happens to the left, at (6, 13), and down-left, at (7, 15); these two have only
    // their geometry checked.
    if (!IsStarHole(j.landing)) continue;
    EXPECT_FALSE(BoardWith({{1, from}}).CanStepOrJump(from, j.landing)) << "over an empty hole";
    for (int over : {2, 25, 60}) {  // the mover's own marble, or any other seat's
      EXPECT_TRUE(BoardWith({{1, from}, {over, j.over}}).CanStepOrJump(from, j.landing));
      EXPECT_FALSE(BoardWith({{1, from}, {over, j.over}, {3, j.landing}}).CanStepOrJump(from, j.landing))
          << "onto a marble";
    }
  }
}

// (9, 12) up-left over (8, 11) to (8, 10), up-right over (8, 9) to (9, 8), up-left over (8, 7) to (8, 6).
Board ThreeJumpBoard() { return BoardWith({{1, {9, 12}}, {40, {8, 11}}, {21, {8, 9}}, {2, {8, 7}}}); }

TEST(ChineseBoard, ADropIsAStepAJumpOrAChainOfJumps) {
  const Board board = ThreeJumpBoard();
  // A MarbleMove holds the marble, the landings in between and the final hole. The start is not
  // listed, so a step and a single jump both have an empty middle part, and the chain of three
  // jumps to (8, 6) lists two landings.
  EXPECT_EQ(board.LegalMove(1, {10, 12}), (MarbleMove{1, {}, {10, 12}}));
  EXPECT_EQ(board.LegalMove(1, {8, 10}), (MarbleMove{1, {}, {8, 10}}));
  EXPECT_EQ(board.LegalMove(1, {9, 8}), (MarbleMove{1, {{8, 10}}, {9, 8}}));
  EXPECT_EQ(board.LegalMove(1, {8, 6}), (MarbleMove{1, {{8, 10}, {9, 8}}, {8, 6}}));
  EXPECT_FALSE(board.LegalMove(1, {8, 11})) << "an occupied hole";
  EXPECT_FALSE(board.LegalMove(1, {1, 10})) << "no hole";
  EXPECT_FALSE(board.LegalMove(1, {9, 4})) << "out of reach";
  EXPECT_FALSE(board.LegalMove(1, {9, 12})) << "where it stands";
  EXPECT_FALSE(board.LegalMove(3, {8, 6})) << "a marble not on the board";
}

TEST(ChineseBoard, ReachableMovesListEveryHoleOnceByItsShortestChain) {
  const Board board = ThreeJumpBoard();
  const std::vector<MarbleMove> moves = board.ReachableMoves(1);
  std::set<std::pair<int, int>> targets;
  for (const MarbleMove& m : moves) {
    // The insertion fails for a hole already listed, so two chains to the same hole would show
    // here. LegalMove must then accept each listed hole, which keeps the two searches in
    // agreement.
    EXPECT_TRUE(targets.insert({m.to.col, m.to.row}).second) << "twice";
    EXPECT_EQ(board.LegalMove(1, m.to).has_value(), true);
  }
  // Five steps (the sixth neighbour holds a marble) and the three landings of the chain.
  EXPECT_EQ(moves.size(), 8u);
  EXPECT_TRUE(targets.count({8, 6}));
  // HasAnyMove takes a seat, while ReachableMoves and LegalMove take a marble; the 1 means seat 1
  // here and marble 1 above.
  EXPECT_TRUE(board.HasAnyMove(1));
  EXPECT_FALSE(board.HasAnyMove(5)) << "a seat without marbles on the board";
}

TEST(ChineseBoard, ASeatStopsOnlyInTheMiddleItsOwnPointAndItsTarget) {
  for (int seat = 1; seat <= kSeats; ++seat)
    for (int m = 1; m <= kMarbles; ++m) {
      const int home = SeatOfMarble(m);
      // For seat 2, only the starting holes of seats 2 and 5 pass, 20 of the 60.
      EXPECT_EQ(MayStopAt(StartCell(m), seat), home == seat || home == OppositeSeat(seat));
    }
  EXPECT_TRUE(MayStopAt({9, 8}, 2));
  // Free to go anywhere, marble 1 jumps into seat 3's point; kept to where seat 1 may stop, it
  // neither lands nor ends there.
  const Board board = BoardWith({{1, {6, 8}}, {40, {5, 7}}, {21, {5, 5}}});
  // Marble 1 can jump up-left over (5, 7) to (5, 6) and on up-right over (5, 5) to (6, 4). Proving
  // first that the free search gets into seat 3's point keeps the restricted check below from
  // passing merely because nothing led there.
  bool reachedSeat3Point = false;
  for (const MarbleMove& m : board.ReachableMoves(1)) reachedSeat3Point |= HomeSeatAt(m.to) == 3;
  EXPECT_TRUE(reachedSeat3Point);
  for (const MarbleMove& m : board.ReachableMoves(1, 1)) {
    EXPECT_TRUE(MayStopAt(m.to, 1));
    for (const Cell& c : m.via) EXPECT_TRUE(MayStopAt(c, 1));
  }
}

TEST(ChineseBoard, TheTargetIsFilledWhenEveryMarbleStandsInTheOppositePoint) {
  Board board;
  // Seat 1's marbles take the starting holes of marbles 31 to 40, which are seat 4's point and so
  // seat 1's target.
  for (int m = 1; m <= 10; ++m) board.placeMarble(m, StartCell(m + 30));
  EXPECT_TRUE(board.HasFilledTarget(1));
  board.moveMarble(10, {10, 4});
  EXPECT_FALSE(board.HasFilledTarget(1));
  // A move must clear the hole it leaves as well as fill the new one. The board answers with the
  // seat, so marble 10 reads as 1.
  EXPECT_EQ(board.at(StartCell(40)), kEmpty);
  EXPECT_EQ(board.at({10, 4}), 1);
}

}  // namespace
}  // namespace chinese
