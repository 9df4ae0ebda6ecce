// Teskavo's deals, proved solvable by a search of the test's own, its line labels and its swaps.
#include "games/logic/teskavo/teskavo_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace teskavo {
namespace {

// Cell by cell in reading order, each movable cell tried white then black, a line refused as
// soon as a colour passes half of it or three neighbours match.
class CellSearch {
 public:
  CellSearch(const Board& b, bool noTriple) : b_(b), noTriple_(noTriple) {}
  // True when the movable cells can be filled within the rules; b_ then holds the arrangement
  // found.
  bool run() { return fill(0); }

 private:
  // Judges the colour now in the cell against its row k and column j. Movable cells further on may
  // still hold the deal's colours or guesses from an abandoned branch, so they must not be
  // counted.
  bool fits(int cell) const {
    const int n = b_.n, k = cell / n, j = cell % n, colour = b_.pieces[cell];
    int inRow = 0, inColumn = 0;
    // The cells filled so far and the fixed pieces still ahead.
    for (int c = 0; c < n; ++c) inRow += (c <= j || b_.fixed[c + k * n]) && b_.at(k, c) == colour;
    for (int r = 0; r < n; ++r) inColumn += (r <= k || b_.fixed[j + r * n]) && b_.at(r, j) == colour;
    // Holding both colours to half is enough: once a line of even length is full, each colour must
    // have exactly half.
    if (inRow > n / 2 || inColumn > n / 2) return false;
    if (!noTriple_) return true;
    // Looking back is enough, since a run of three is caught at its last cell in reading order.
    // Fixed pieces ahead are tested when the search reaches them.
    const bool left = j >= 2 && b_.at(k, j - 1) == colour && b_.at(k, j - 2) == colour;
    const bool up = k >= 2 && b_.at(k - 1, j) == colour && b_.at(k - 2, j) == colour;
    return !left && !up;
  }
  bool fill(int cell) {
    if (cell == b_.n * b_.n) return true;
    // A fixed piece cannot be recoloured, so if it does not fit, the whole branch fails and an
    // earlier movable cell must change.
    if (b_.fixed[cell]) return fits(cell) && fill(cell + 1);
    for (int colour : {kWhite, kBlack}) {
      // The guess needs no undoing on failure, because fits ignores movable cells beyond the one
      // it judges.
      b_.pieces[cell] = colour;
      if (fits(cell) && fill(cell + 1)) return true;
    }
    return false;
  }

  // A copy, so the search's guesses never reach the caller's board.
  Board b_;
  bool noTriple_;
};

// The adjacency option comes first and the fixed quarter second, in all four combinations.
constexpr Options kOptionSets[] = {{true, true}, {true, false}, {false, true}, {false, false}};

// Counts the pieces of one colour, either over the whole board or among the fixed ones alone.
int Count(const Board& b, bool fixedOnes, int colour) {
  int count = 0;
  for (int c = 0; c < b.n * b.n; ++c) count += (fixedOnes ? b.fixed[c] : true) && b.pieces[c] == colour;
  return count;
}

void ExpectFixedWithinLimits(const Board& b) {
  for (int line = 0; line < b.n; ++line)
    for (int colour : {kWhite, kBlack}) {
      int inRow = 0, inColumn = 0;
      for (int i = 0; i < b.n; ++i) {
        inRow += b.fixed[i + line * b.n] && b.at(line, i) == colour;
        inColumn += b.fixed[line + i * b.n] && b.at(i, line) == colour;
      }
      // At most a quarter of a line may be fixed in one colour. For n = 6 that is one piece, as 4
      // * 2 = 8 already exceeds 6.
      EXPECT_LE(4 * inRow, b.n) << "row " << line;
      EXPECT_LE(4 * inColumn, b.n) << "column " << line;
    }
}

void ExpectSoundDeal(const TeskavoGame& game, const Options& o) {
  const Board& b = game.board();
  const int cells = b.n * b.n;
  EXPECT_EQ(Count(b, false, kWhite), cells / 2);
  EXPECT_EQ(Count(b, false, kBlack), cells / 2);
  EXPECT_EQ(Count(b, true, kWhite) + Count(b, true, kBlack), o.fixedQuarter ? cells / 4 : 0);
  if (o.maxTwoAdjacent) ExpectFixedWithinLimits(b);
  // The search overwrites the movable pieces, so the answer depends on the fixed ones and the
  // adjacency option, not on how the rest were dealt.
  EXPECT_TRUE(CellSearch(b, o.maxTwoAdjacent).run());
}

TEST(TeskavoDeal, EveryDealOfEverySizeAndOptionSetIsSolvableAndBalanced) {
  for (const Options& o : kOptionSets)
    for (int n : kSizes) {
      // The seed differs for each size and option set and is the same on every run, so a failing
      // deal can be repeated.
      shell::RandomSource random(static_cast<std::uint32_t>(97 * n + 2 * o.maxTwoAdjacent + o.fixedQuarter));
      TeskavoGame game(random);
      game.setOptions(o);
      for (int deal = 0; deal < (n == 10 ? 25 : 100); ++deal) {
        game.setSize(n);
        SCOPED_TRACE(testing::Message() << "n " << n << " adjacency " << o.maxTwoAdjacent << " fixed "
                                        << o.fixedQuarter << " deal " << deal);
        ExpectSoundDeal(game, o);
        EXPECT_EQ(game.moves(), 0);
        // The EXPECT checks in the helper do not end the loop themselves; stopping here keeps one
        // bad deal from being followed by a flood of reports.
        if (HasFatalFailure() || HasFailure()) return;
      }
    }
}

TEST(TeskavoDeal, TheDealFromASolvedBoardIsSolvableAndBalancedToo) {
  for (const Options& o : kOptionSets)
    for (int n : kSizes) {
      shell::RandomSource random(static_cast<std::uint32_t>(31 * n + o.maxTwoAdjacent));
      TeskavoGame game(random);
      // With no attempts allowed, the deal has to come from the solved board. This is set before
      // setSize, and the check of dealAttempt below confirms it.
      game.setDealAttempts(0);
      game.setOptions(o);
      for (int deal = 0; deal < 40; ++deal) {
        game.setSize(n);
        SCOPED_TRACE(testing::Message() << "n " << n << " deal " << deal);
        ASSERT_EQ(game.dealAttempt(), 0);
        ExpectSoundDeal(game, o);
        if (HasFailure()) return;
      }
    }
}

TEST(TeskavoDeal, TheGamesSolverRefusesAFixedSetNoArrangementCompletes) {
  Board b;
  b.n = 4;
  b.pieces.fill(kBlack);
  for (int j = 0; j < 3; ++j) {  // three fixed whites in a row of four
    b.pieces[j] = kWhite;
    b.fixed[j] = true;
  }
  // The adjacency option is off, so the refusal rests on the count alone: three fixed whites
  // exceed the half of four, which CellSearch sees at the very first cell.
  EXPECT_FALSE(Solvable(b, {false, true}));
  EXPECT_FALSE(CellSearch(b, false).run());
}

// Random fixed pieces, the limits ignored, so that many boards have no solution: the game's
// search must agree with the test's on every one, refusing none that can be solved.
TEST(TeskavoDeal, TheGamesSolverAgreesWithTheTestsOnRandomFixedPieces) {
  int solvable = 0, unsolvable = 0;
  for (const Options& o : {Options{true, true}, Options{false, true}})
    for (int n : {4, 6, 8}) {
      shell::RandomSource random(static_cast<std::uint32_t>(7 * n + o.maxTwoAdjacent));
      for (int trial = 0; trial < 100; ++trial) {
        Board b;
        b.n = n;
        b.pieces.fill(kEmpty);
        // The count rises only when a free cell is found, so exactly n * n / 4 different cells
        // become fixed: 4, 9 or 16.
        for (int placed = 0; placed < n * n / 4;) {
          const int cell = random.below(n * n);
          if (b.fixed[cell]) continue;
          b.fixed[cell] = true;
          b.pieces[cell] = random.below(2);
          ++placed;
        }
        const bool expected = CellSearch(b, o.maxTwoAdjacent).run();
        ASSERT_EQ(Solvable(b, o), expected) << "n " << n << " adjacency " << o.maxTwoAdjacent << " trial " << trial;
        Board solution;
        if (o.maxTwoAdjacent && expected) {
          ASSERT_TRUE(Solvable(b, o, &solution));
          for (int c = 0; c < n * n; ++c) {
            if (b.fixed[c]) {
              EXPECT_EQ(solution.pieces[c], b.pieces[c]) << "fixed cell " << c;
            }
          }
          // With every cell fixed, CellSearch has nothing to guess and simply checks the
          // arrangement against the rules.
          solution.fixed.fill(true);
          EXPECT_TRUE(CellSearch(solution, true).run()) << "the arrangement given is itself a solution";
        }
        (expected ? solvable : unsolvable) += 1;
      }
    }
  // Agreement would prove little if nearly all 600 boards fell on one side, so each outcome must
  // turn up more than 60 times.
  EXPECT_GT(solvable, 60);
  EXPECT_GT(unsolvable, 60);
}

// One row of 8 laid out over an otherwise balanced, triple-free board.
Board WithFirstRow(const char* row) {
  Board b;
  b.n = 8;
  // A chequerboard gives every row four of each colour with no equal neighbours. Replacing the
  // first row can upset the columns, so only that row's label is worth reading.
  for (int k = 0; k < 8; ++k)
    for (int j = 0; j < 8; ++j) b.pieces[j + 8 * k] = ((j + k) / 1 % 2) ? kBlack : kWhite;
  for (int j = 0; j < 8; ++j) b.pieces[j] = row[j] == 'w' ? kWhite : kBlack;
  return b;
}

TEST(TeskavoLabels, ShowTwiceTheSmallerCountInRedOnlyWhenTheLineIsRight) {
  struct Case {
    const char* row;
    bool adjacency;
    int value;
    bool red;
  } cases[] = {
      {"wwbwbwbw", true, 6, false},   // 5 white, 3 black
      {"wwwbbwbb", true, 8, false},   // balanced, three neighbouring whites
      {"wwwbbwbb", false, 8, true},   // the same without the option
      {"wwbbwbwb", true, 8, true},
  };
  for (const Case& c : cases) {
    TeskavoGame game;
    game.setOptions({c.adjacency, false});
    game.layOut(WithFirstRow(c.row));
    // The value is twice the smaller count, so 5 white and 3 black give 6. A value of 8 means
    // balance but not yet red, as three equal neighbours still spoil the line when the adjacency
    // option is on.
    const LineLabel label = game.rowLabel(0);
    EXPECT_EQ(label.value, c.value) << c.row << " " << c.adjacency;
    EXPECT_EQ(label.red, c.red) << c.row << " " << c.adjacency;
  }
}

// A solved 6 x 6 board from the game's own solver, with two fixed pieces.
Board SolvedBoard() {
  Board b;
  b.n = 6;
  b.pieces.fill(kEmpty);
  Board solved;
  EXPECT_TRUE(Solvable(b, {true, false}, &solved));
  // Fixed only after solving, so both pieces already agree with the solution. Cell 7 is the second
  // cell of the second row.
  solved.fixed[0] = solved.fixed[7] = true;
  return solved;
}

TEST(TeskavoPlay, ABoardSolvedAtOnceReportsNoMovesAndStaysOpen) {
  TeskavoGame game;
  game.setOptions({true, true});
  const Effects effects = game.layOut(SolvedBoard());
  EXPECT_TRUE(game.solved());
  // Being laid out solved does not close the board; a swap that solves it does, as the next test
  // shows.
  EXPECT_TRUE(game.boardEnabled());
  EXPECT_NE(std::find(effects.begin(), effects.end(), shell::CaptionEffect("M 0 :-)")), effects.end());
}

TEST(TeskavoPlay, OnlySwapsCountAndTheOptionsCloseAfterTheFirst) {
  Board b = SolvedBoard();
  const int n = b.n;
  // Two movable cells of different colours in one row: swapping them unbalances two columns.
  int a = -1, z = -1;
  for (int j = 1; j < n && z < 0; ++j)
    if (!b.fixed[n + j] && b.pieces[n + j] != b.pieces[n]) z = n + j;
  // The first cell of the second row is movable, since only cells 0 and 7 are fixed. A solved row
  // holds three of each colour, so a movable partner of the other colour exists.
  a = n;
  ASSERT_FALSE(b.fixed[a]);
  ASSERT_GE(z, 0);
  // Done before the board is laid out, so the game starts exactly one swap from solved with no
  // moves counted.
  std::swap(b.pieces[a], b.pieces[z]);

  TeskavoGame game;
  game.setOptions({true, true});
  game.layOut(b);
  ASSERT_FALSE(game.solved());
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_FALSE(game.draggable(0)) << "a fixed piece";
  EXPECT_FALSE(game.draggable(n * n)) << "beyond the board";

  // A refused drop sounds but changes nothing, while a drop onto itself is silent. Neither counts
  // as a move or closes the options.
  EXPECT_EQ(game.drop(a, 7), Effects{shell::WaitingSoundEffect(shell::SND_O_NO)}) << "onto a fixed piece";
  EXPECT_EQ(game.drop(a, a), Effects{}) << "onto itself";
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());

  game.drop(a, z);  // back to the solved board
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.boardEnabled());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.moves(), 1);
  EXPECT_FALSE(game.draggable(a)) << "a solved board takes no more drags";
}

TEST(TeskavoPlay, TheSolvedCaptionCountsEverySwapAndNothingElse) {
  Board b = SolvedBoard();
  TeskavoGame game;
  game.setOptions({true, true});
  const int n = b.n;
  int a = n, z = -1;
  for (int j = 1; j < n && z < 0; ++j)
    if (!b.fixed[n + j] && b.pieces[n + j] != b.pieces[a]) z = n + j;
  ASSERT_GE(z, 0);
  game.layOut(b);
  // The board was laid out solved and is still open, so this swap is accepted and breaks it,
  // making move 1. Swapping the pair back below is move 2 and closes the board.
  game.drop(a, z);
  EXPECT_FALSE(game.solved());
  game.drop(a, 0);  // fixed: no move
  game.drop(z, a);
  ASSERT_TRUE(game.solved());
  const Effects last = game.drop(a, z);
  EXPECT_TRUE(last.empty()) << "the solved board refuses the drag";
  EXPECT_EQ(game.moves(), 2);
}

}  // namespace
}  // namespace teskavo
