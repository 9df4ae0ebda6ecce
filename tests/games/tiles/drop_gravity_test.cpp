/*
 * Runs the falling of images and the closing of empty columns frame by frame on small boards, and
 * checks both the result and the number of frames. Removed cells are given as marks of -1;
 * starting the fall empties them, and each step then moves the images above a gap down by one. The
 * closing begins once the fall has come to rest, works on the same board and marks, and finally
 * tells whether the board was cleared.
 */
#include "games/tiles/drop/drop_gravity.h"

#include <gtest/gtest.h>

#include "drop_test_boards.h"

namespace drop {
namespace {

using Rows = std::vector<std::string>;

// The counts cover steps that moved something; the last call, which returns false, is not
// included.
struct Settled {
  Rows rows;
  int fallFrames = 0;
  int closeFrames = 0;
  bool cleared = false;
};

// 'x' is a marked cell (a ball of kind 1 about to go); the rest as test::BoardOf.
Settled Settle(Rows rows) {
  // skip moves the given rows to the bottom: a single row gets skip 9, so its first cell is number
  // 90. Each row needs all ten characters, because the loop reads every column.
  Marks marks{};
  const int skip = kSide - static_cast<int>(rows.size());
  for (int r = 0; r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < kSide; ++c)
      if (rows[r][c] == 'x') {
        marks[(r + skip) * kSide + c] = -1;
        rows[r][c] = '1';
      }
  Cells board = test::BoardOf(rows);
  Settled out;
  Fall fall;
  fall.start(board, marks);
  while (fall.step(board, marks)) ++out.fallFrames;
  ColumnClose close;
  close.start();
  while (close.step(board, marks)) ++out.closeFrames;
  out.rows = test::RowsOf(board);
  out.cleared = close.cleared();
  // No mark may survive, or a later fall on the same array would find it again.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(marks[i], 0) << "mark left at " << i;
  return out;
}

Rows Padded(Rows bottom) {
  Rows all(kSide - bottom.size(), "..........");
  all.insert(all.end(), bottom.begin(), bottom.end());
  return all;
}

struct GravityCase {
  const char* name;
  Rows before;  // bottom rows of the board
  Rows after;
  int fallFrames;
  int closeFrames;
  bool cleared;
};

TEST(DropGravity, FallAndColumnClosing) {
  // Each removed cell costs its column one frame, even with nothing above it, and the column with
  // the most removed cells decides the total: one and two gaps side by side take two frames.
  // Closing takes one frame for each empty column that has images to its right.
  const GravityCase cases[] = {
      {"one removed cell under a stack",
       {"2.........", "3.........", "x........."},
       {"2.........", "3........."}, 1, 0, false},
      {"gaps at several heights in one column fall one frame each",
       {"4.........", "x.........", "5.........", "x.........", "x........."},
       {"4.........", "5........."}, 3, 0, false},
      {"columns fall side by side in the same frames",
       {"23........", "xx........", "4x........"},
       {"2.........", "43........"}, 2, 0, false},
      {"an emptied column closes: the columns right of it move left",
       {"x2.3......", "x2.3......"},
       {"23........", "23........"}, 2, 2, false},
      {"empty columns on the right stay where they are",
       {"2x........"},
       {"2........."}, 1, 0, false},
      {"the last images removed clear the level",
       {"x.........", "xx........"},
       {}, 2, 0, true},
      {"a gap in column 9 alone closes nothing",
       {"123451234x"},
       {"123451234."}, 1, 0, false},
  };
  for (const GravityCase& t : cases) {
    SCOPED_TRACE(t.name);
    const Settled s = Settle(t.before);
    EXPECT_EQ(s.rows, Padded(t.after));
    EXPECT_EQ(s.fallFrames, t.fallFrames);
    EXPECT_EQ(s.closeFrames, t.closeFrames);
    EXPECT_EQ(s.cleared, t.cleared);
  }
}

TEST(DropGravity, MarksFallWithTheirCells) {
  // A marked cell high in the column is carried down and found again by the scan.
  Marks marks{};
  // From the top the column is 7, 1, 8, 9. The first step closes the gap at the floor, so the 8
  // lands there and the emptied cell of the 1 comes down to row 1. The second step drops the 7
  // into it.
  Cells board = test::BoardOf({"7", "1", "8", "9"});
  marks[test::At(2, 0)] = -1;  // the 1
  marks[test::At(0, 0)] = -1;  // the 9
  Fall fall;
  fall.start(board, marks);
  EXPECT_EQ(board[test::At(2, 0)], kEmpty);
  EXPECT_EQ(board[test::At(0, 0)], kEmpty);
  ASSERT_TRUE(fall.step(board, marks));
  EXPECT_EQ(marks[test::At(1, 0)], -1) << "the emptied cell above moved down with its mark";
  while (fall.step(board, marks)) {}
  EXPECT_EQ(test::RowsOf(board), Padded({"7.........", "8........."}));
}

}  // namespace
}  // namespace drop
