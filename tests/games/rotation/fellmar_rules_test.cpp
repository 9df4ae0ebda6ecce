// Fellmar through its rules: the starts, one-way slides and jumps, the solving move, and
// every start proved solvable.
#include "games/rotation/fellmar/fellmar_rules.h"
#include "reachable_positions.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace fellmar {

namespace {

// Short names let a Row literal read like the board: nine fields numbered from 0, with 0 for an
// empty one. White starts on the left and moves right, black the other way.
constexpr int W = kWhite, B = kBlack;

TEST(FellmarRules, StartsStandNextToTheEmptyMiddle) {
  // The whites fill the fields up to 3 and the blacks those from 5, so field 4 stays empty. Fewer
  // pieces leave the outer ends free, never a gap beside the middle.
  EXPECT_EQ(StartRow(2, 2), (Row{0, 0, W, W, 0, B, B, 0, 0}));
  EXPECT_EQ(StartRow(4, 3), (Row{W, W, W, W, 0, B, B, B, 0}));
  EXPECT_EQ(StartRow(3, 4), (Row{0, W, W, W, 0, B, B, B, B}));
  shell::RandomSource random(7);
  FellmarGame game;
  std::set<std::pair<int, int>> counts;
  for (int deal = 0; deal < 200; ++deal) {
    EXPECT_EQ(game.SetupRow(true, random), Effects{shell::CaptionEffect("")});
    const Row start = game.fieldState();
    // The counts are read back from the dealt row and the row is rebuilt from them, which proves
    // the pieces are packed against the middle whatever was drawn.
    const int whites = int(std::count(start.begin(), start.end(), W)), blacks = int(std::count(start.begin(), start.end(), B));
    ASSERT_EQ(start, StartRow(whites, blacks));
    counts.emplace(whites, blacks);
    // Field 3 holds a white in each start and field 4 is empty, so this click always makes a move
    // for the retry to undo.
    game.ClickPiece(3);
    game.SetupRow(false, random);
    EXPECT_EQ(game.fieldState(), start) << "retry keeps the start";
    EXPECT_EQ(game.moveCount(), 0);
  }
  // Three possible counts for each colour, drawn independently, give 3 x 3 = 9 pairs.
  EXPECT_EQ(counts.size(), 9u) << "2 to 4 of each colour, drawn apart";
  // Pairs sort by their first member, so the two ends of the set give the smallest and largest
  // number of whites.
  EXPECT_EQ(counts.begin()->first, 2);
  EXPECT_EQ(counts.rbegin()->first, 4);
}

TEST(FellmarRules, WhiteGoesRightAndBlackLeftByOneOrByAJump) {
  struct Case {
    Row row;
    int field;
    int target;
  };
  // A target of -1 means the piece cannot move. An empty neighbour is preferred; otherwise the
  // piece may jump exactly one piece of either colour, provided the field behind it is empty and
  // on the board.
  for (const Case& c : {
           Case{{0, 0, W, W, 0, B, B, 0, 0}, 3, 4},
           Case{{0, 0, W, W, 0, B, B, 0, 0}, 2, 4},    // over its own colour
           Case{{0, 0, W, W, B, B, 0, 0, 0}, 3, -1},   // the next two taken
           Case{{0, 0, W, W, 0, B, B, 0, 0}, 5, 4},
           Case{{0, 0, W, W, 0, B, B, 0, 0}, 6, 4},
           Case{{0, 0, W, W, B, 0, B, 0, 0}, 3, 5},    // over black
           Case{{0, 0, W, B, W, 0, B, 0, 0}, 6, 5},
           Case{{0, 0, 0, B, W, 0, B, 0, 0}, 3, 2},
           Case{{0, 0, W, B, B, 0, 0, 0, 0}, 4, -1},   // black, two behind it taken
           Case{{0, 0, 0, 0, 0, 0, 0, 0, W}, 8, -1},   // white at the right end
           Case{{0, 0, 0, 0, 0, 0, 0, W, B}, 7, -1},
           Case{{B, 0, 0, 0, 0, 0, 0, 0, 0}, 0, -1},   // black at the left end
           Case{{0, B, 0, 0, 0, 0, 0, 0, 0}, 1, 0},
           Case{{0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, -1},   // an empty field
       })
    EXPECT_EQ(TargetOf(c.row, c.field), c.target) << c.field;
}

TEST(FellmarRules, TheSolvingMoveCheersInsteadOfClicking) {
  shell::RandomSource random(1);
  FellmarGame game;
  game.SetupRow(true, random);
  // Replaces the dealt row two moves before the end. White slides from 3 to 4, then black jumps
  // from 5 over it to 3, which puts the last black on 3 and the first white on 4.
  game.rowForTests() = Row{0, 0, B, W, 0, B, W, 0, 0};
  EXPECT_EQ(game.ClickPiece(3), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_FALSE(game.locked());
  EXPECT_EQ(game.ClickPiece(5), (Effects{shell::CaptionEffect(":-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_EQ(game.fieldState(), (Row{0, 0, B, B, W, 0, W, 0, 0}));
  EXPECT_TRUE(game.locked());
  EXPECT_EQ(game.moveCount(), 2);
  EXPECT_EQ(game.ClickPiece(6), Effects{});
}

// Only the order of the colours counts, not where the pieces stand or the gaps between them. In B,
// W, B the last black is on 2, beyond the white on 1, so the row is not swapped.
TEST(FellmarRules, TheSwapTestComparesTheLastBlackWithTheFirstWhite) {
  EXPECT_TRUE(RowSwapped(Row{B, B, 0, 0, W, W, 0, 0, 0}));
  EXPECT_TRUE(RowSwapped(Row{0, B, W, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(RowSwapped(Row{B, W, B, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(RowSwapped(StartRow(2, 2)));
}

TEST(FellmarRules, EveryStartCanBeSwapped) {
  for (int whites = 2; whites <= 4; ++whites)
    for (int blacks = 2; blacks <= 4; ++blacks) {
      // Set by the search below as soon as a reached row passes the swap test.
      bool swapped = false;
      // Three values on nine fields give 3^9 = 19683 possible rows, so the base-3 key of any row
      // stays below that limit.
      const auto reached = rotation_test::Reachable(
          StartRow(whites, blacks), 19683 /* 3 to the 9th */, [](const Row& r) { return rotation_test::DigitKey(r, 3); },
          [&](const Row& at, auto visit) {
            swapped = swapped || RowSwapped(at);
            for (int field = 0; field < fieldCount; ++field) {
              const int target = TargetOf(at, field);
              if (target < 0) continue;
              Row moved = at;
              // The target field is always empty, so exchanging the two fields is the same as
              // moving the piece.
              std::swap(moved[std::size_t(field)], moved[std::size_t(target)]);
              visit(moved);
            }
          });
      EXPECT_TRUE(swapped) << whites << " whites, " << blacks << " blacks, " << reached.count << " rows seen";
    }
}

}  // namespace

}  // namespace fellmar
