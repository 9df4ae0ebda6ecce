// Kakuro's layouts as copied, every stored puzzle proved to have one solution by a solver of
// the test's own, the loader's refusals, and a game played through the digit menu.
#include "games/logic/kakuro/kakuro_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace kakuro {
namespace {

// Solves as a player does, sharing nothing with the game's solver: each run keeps the digit
// sets of its length and sum that still fit its cells, and a cell keeps only the digits of
// those sets that no settled cell of its runs holds. Branches on the cell with the fewest
// digits left when that settles no more. Counts solutions up to limit.
class CountingSolver {
 public:
  // Sums are matched to runs by index, so sums[r] has to belong to layout.runs()[r]. The solver
  // keeps a reference to the layout's white cells, so the layout must outlive it.
  CountingSolver(const Layout& layout, const std::vector<int>& sums) : white_(layout.whiteCells()) {
    for (std::size_t r = 0; r < layout.runs().size(); ++r) {
      RunSets run{layout.runs()[r].cells, {}};
      // Bit d of a set stands for digit d. Bit 0 stands for nothing, hence the step of 2, and 1024
      // ends the count after bit 9. A two-cell run summing to 4 keeps only 10, binary 1010, which
      // is {1, 3}; 2+2 cannot be written as a set, so repeats are ruled out here.
      for (int set = 0; set < 1024; set += 2) {
        int total = 0;
        for (int d = 1; d <= 9; ++d)
          if (set & (1 << d)) total += d;
        if (std::popcount(static_cast<unsigned>(set)) == static_cast<int>(run.cells.size()) && total == sums[r])
          run.sets.push_back(set);
      }
      runs_.push_back(std::move(run));
    }
  }
  int count(int limit) {
    limit_ = limit;
    found_ = 0;
    Domains all{};
    // 0x3FE has bits 1 to 9 set, so each white cell starts with all nine digits open.
    for (int cell : white_) all[cell] = 0x3FE;
    search(all);
    return found_;
  }

 private:
  using Domains = std::array<int, kCells>;
  struct RunSets {
    std::vector<int> cells;
    std::vector<int> sets;
  };
  static bool settled(int domain) { return std::popcount(static_cast<unsigned>(domain)) == 1; }

  // Passes over the runs repeat until one changes nothing, since a digit lost in one run can rule
  // out sets in a crossing run. Domains only shrink, so the loop ends. False means a
  // contradiction: a digit settled twice in a run, or a cell with no digit left.
  bool narrow(Domains& d) const {
    for (bool changed = true; changed;) {
      changed = false;
      for (const RunSets& run : runs_) {
        int fixed = 0;
        for (int c : run.cells)
          if (settled(d[c])) {
            if (fixed & d[c]) return false;
            fixed |= d[c];
          }
        int allowed = 0;
        for (int set : run.sets) {
          if ((set & fixed) != fixed) continue;
          bool fits = true;
          // A quick test, not a full matching: three cells each holding {1, 2} pass for the set
          // {1, 2, 3} although 3 has no place. Branching exposes that later, when settling one
          // cell at 1 forces 2 on both others.
          for (int c : run.cells) fits = fits && (d[c] & set);
          if (fits) allowed |= set;
        }
        for (int c : run.cells) {
          // A settled cell's own digit is part of fixed, so masking it with ~fixed would empty it.
          // An open cell with {1, 3} in a run where 1 is settled keeps {3}.
          const int next = d[c] & allowed & (settled(d[c]) ? ~0 : ~fixed);
          if (next == 0) return false;
          // A cell settled here is not yet in this run's fixed set; raising changed forces another
          // pass, which takes its digit from its neighbours.
          if (next != d[c]) d[c] = next, changed = true;
        }
      }
    }
    return true;
  }
  // The domains are passed by value, so narrowing one branch leaves the caller's copy intact for
  // its next digit.
  void search(Domains d) {
    if (found_ >= limit_ || !narrow(d)) return;
    int branch = -1;
    for (int cell : white_)
      if (!settled(d[cell]) && (branch < 0 || std::popcount(static_cast<unsigned>(d[cell])) <
                                                  std::popcount(static_cast<unsigned>(d[branch]))))
        branch = cell;
    // With no open cell left, the narrowing has already checked each run against a set of the
    // right size and sum, so this is a full solution.
    if (branch < 0) {
      ++found_;
      return;
    }
    for (int d1 = 1; d1 <= 9; ++d1)
      if (d[branch] & (1 << d1)) {
        Domains next = d;
        next[branch] = 1 << d1;
        search(next);
      }
  }

  const std::vector<int>& white_;
  std::vector<RunSets> runs_;
  int limit_ = 0;
  int found_ = 0;
};

// The tables go by level while ForList takes a list index, and the two differ: list index 9 is
// captioned "L 8" further down. kListIndexes translates between them.
TEST(KakuroLayouts, HaveTheCountsOfTheirTablesAndClosedRuns) {
  const int whites[] = {42, 48, 44, 48, 48, 48, 48, 48};
  const int sums[] = {33, 30, 32, 33, 35, 28, 30, 27};
  for (int level = 0; level < kLevels; ++level) {
    const Layout& layout = Layout::ForList(kListIndexes[level]);
    EXPECT_EQ(static_cast<int>(layout.whiteCells().size()), whites[level]) << "Level " << level + 1;
    EXPECT_EQ(static_cast<int>(layout.runs().size()), sums[level]) << "Level " << level + 1;
    EXPECT_TRUE(layout.runsAreClosed()) << "Level " << level + 1;
  }
}

// The sums are worked out from the stored digits, then solved afresh. A limit of 2 is enough: the
// search stops at a second solution, so 1 means exactly one and 2 means at least two.
TEST(KakuroPuzzles, EveryStoredPuzzleFitsItsLayoutAndHasOneSolution) {
  for (int listIndex : kListIndexes) {
    const Layout& layout = Layout::ForList(listIndex);
    const auto& puzzles = StoredPuzzles(listIndex);
    EXPECT_GE(puzzles.size(), 100u) << listIndex;
    for (std::string_view record : puzzles) {
      const auto digits = layout.load(record);
      ASSERT_TRUE(digits) << listIndex << ": " << record;
      const std::vector<int> sums = layout.sums(*digits);
      CountingSolver solver(layout, sums);
      EXPECT_EQ(solver.count(2), 1) << listIndex << ": " << record;
    }
  }
}

TEST(KakuroPuzzles, TheLoaderRefusesRecordsThatBreakTheLayout) {
  const Layout& layout = Layout::ForList(0);
  // The untouched record is asserted to load first, so each refusal below comes from the one
  // change made to its copy.
  const std::string good(StoredPuzzles(0).at(0));
  ASSERT_TRUE(layout.load(good));
  std::string zero = good;
  zero[5] = '0';
  std::string letter = good;
  letter[0] = 'x';
  // The first two white cells share Level 1's first across run.
  std::string repeat = good;
  repeat[1] = repeat[0];
  for (const std::string& bad : {good.substr(1), good + "1", zero, letter, repeat, std::string()})
    EXPECT_FALSE(layout.load(bad)) << bad;
}

TEST(KakuroRules, SumsShowInTwoDigitsAndTheLoadSkipsMissingLists) {
  EXPECT_EQ(SumText(3), "03");
  EXPECT_EQ(SumText(45), "45");
  // Rnd values landing on 2 and 6 are drawn again; the hundredth miss gives "Level 1".
  shell::RandomSource random(7);
  KakuroGame game(random);
  for (int i = 0; i < 200; ++i) {
    const int index = game.DrawListIndex();
    EXPECT_NE(index, 2);
    EXPECT_NE(index, 6);
    EXPECT_TRUE(std::find(kListIndexes.begin(), kListIndexes.end(), index) != kListIndexes.end());
  }
}

// A game on Level 1 with a known solution.
class KakuroPlay : public ::testing::Test {
 protected:
  // The level is chosen first so that game.layout() is the one the record belongs to; layOut then
  // replaces whatever was dealt with a puzzle that is the same on each run.
  void SetUp() override {
    game.chooseLevel(0);
    game.layOut(*game.layout().load(StoredPuzzles(0).at(0)));
  }
  const std::vector<int>& white() const { return game.layout().whiteCells(); }
  // Goes the player's way: a right press (true) has to open the menu before a digit is chosen for
  // that cell.
  Effects put(int cell, int digit) {
    EXPECT_TRUE(game.press(cell, true)) << cell;
    return game.chooseDigit(digit);
  }
  // Gives the next digit, with 9 wrapping to 1: 4 becomes 5, 9 becomes 1. It stays in 1 to 9 and
  // cannot equal the solution.
  int wrong(int cell) const { return game.solution(cell) % 9 + 1; }

  // Declared before the game because members are built in order and the game is constructed from
  // it.
  shell::RandomSource random{3};
  KakuroGame game{random};
};

TEST_F(KakuroPlay, WrongDigitsTurnRedOnlyWithErrorDetection) {
  const int a = white()[0];
  const int b = white()[1];
  EXPECT_EQ(put(a, wrong(a)), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.ink(a), Ink::Red);
  game.errorDetection = false;
  put(b, wrong(b));
  EXPECT_EQ(game.ink(b), Ink::Blue);
  put(a, game.solution(a));
  EXPECT_EQ(game.ink(a), Ink::Blue);
  // The check on demand works with detection off: it reddens the wrong digit in b and leaves the
  // corrected a blue.
  game.checkForErrors();
  EXPECT_EQ(game.ink(a), Ink::Blue);
  EXPECT_EQ(game.ink(b), Ink::Red);
  EXPECT_EQ(game.ink(white()[2]), Ink::White) << "empty cells stay untouched";
}

TEST_F(KakuroPlay, PressesOnBlackOrClueCellsOrAFinishedBoardOpenNothing) {
  EXPECT_FALSE(game.press(0, true)) << "black";
  EXPECT_FALSE(game.press(1, true)) << "clue";
  EXPECT_FALSE(game.press(white()[0], false)) << "a left press only selects";
  EXPECT_EQ(game.selected(), white()[0]);
  game.showSolution();
  EXPECT_FALSE(game.press(white()[0], true));
}

TEST_F(KakuroPlay, ADeletedRedCellBlocksTheSolveUntilFilledAgain) {
  const int last = white().back();
  for (int cell : white())
    if (cell != last) put(cell, game.solution(cell));
  // The board is now full, but one wrong digit keeps it from being finished.
  put(last, wrong(last));
  ASSERT_EQ(game.ink(last), Ink::Red);
  EXPECT_EQ(game.deleteEntry(), Effects{});
  EXPECT_EQ(game.entry(last), 0);
  EXPECT_EQ(game.ink(last), Ink::Red);
  EXPECT_FALSE(game.finished());
  // The cell is pressed again so that the hint goes to it; filling the last gap correctly then
  // brings the caption and the ovation after the click.
  ASSERT_TRUE(game.press(last, true));
  const Effects solved = game.hint();
  EXPECT_EQ(game.entry(last), game.solution(last));
  EXPECT_EQ(solved, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("L 1 :-)"),
                             shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.finished());
  EXPECT_FALSE(game.press(last, true));
}

TEST_F(KakuroPlay, SolutionShowsEveryDigitInGreenAndFinishes) {
  EXPECT_EQ(game.chooseLevel(9), Effects{shell::CaptionEffect("L 8")});
  EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("L 8 - Solution")});
  for (int cell : white()) {
    EXPECT_EQ(game.entry(cell), game.solution(cell));
    EXPECT_EQ(game.ink(cell), Ink::Green);
  }
  game.checkForErrors();
  EXPECT_EQ(game.ink(white()[0]), Ink::Green) << "nothing is checked once finished";
}

}  // namespace
}  // namespace kakuro
