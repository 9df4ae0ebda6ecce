// Sallowen's generator over many seeds at every size: each crossword is built only of the list's
// words, each word fills a whole run of white cells, the passes keep to their lines, and every
// crossword is solved by placing its words; then the player's refused presses, the solution
// and the retry.
#include "games/logic/sallowen/sallowen_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "games/logic/common/word_list.h"
#include "sallowen_test_support.h"

namespace sallowen {
namespace {

using sallowen_test::Cell;
using sallowen_test::LoneCell;
using sallowen_test::SlotCells;
using sallowen_test::Upper;

// Generates crosswords from many seeds and checks that `placements()`, `solution()`, `board()` and
// `listRows()` agree about the same grid. Solution cells hold lower-case letters or '0' for black,
// while the board shows '_' for an empty white cell and upper-case letters once a word is in, so
// comparisons go through Upper or Shown. Setting the grid size builds the crossword, and presses
// come after it. A press passes column, then row, each shifted by `offset()`, followed by the list
// row of the word.
constexpr int kSeeds = 40;

const std::set<std::string>& ListWords() {
  // Built on the first call and kept, since the generator test looks up each placed word over many
  // seeds.
  static const std::set<std::string> words = [] {
    const std::vector<std::string> all = logic::BuiltInWords(0, kLongestBucket);
    return std::set<std::string>(all.begin(), all.end());
  }();
  return words;
}

// Members are initialised in the order they are declared, so `random` has to stand before `game`,
// which is constructed from it. The crossword is ready when the constructor ends.
struct Generated {
  shell::RandomSource random;
  SallowenGame game;
  Generated(int n, std::uint32_t seed) : random(seed), game(random) { game.setGridSize(n); }
};

bool White(const SallowenGame& g, int r, int c) {
  // The bounds are tested before the cell is read, so a position off the grid counts as black.
  // That lets callers probe just beyond the ends of a word at the border.
  return r >= 0 && c >= 0 && r < g.gridSize() && c < g.gridSize() && g.solution(r, c) != '0';
}

// Every run of two or more white cells, down and across, as the placement it must be.
std::vector<Placement> Runs(const SallowenGame& g) {
  std::vector<Placement> runs;
  const int n = g.gridSize();
  for (bool down : {true, false})
    for (int line = 0; line < n; ++line)
      for (int i = 0; i < n;) {
        // Turns a position along the line into a cell: for a down run the line is the column and k
        // the row, for an across run the other way round.
        auto at = [&](int k) { return down ? White(g, k, line) : White(g, line, k); };
        if (!at(i)) {
          ++i;
          continue;
        }
        int end = i;
        std::string word;
        while (end < n && at(end)) word += down ? g.solution(end, line) : g.solution(line, end), ++end;
        // A single white cell is no word in this direction and is skipped. The pass is given as 0
        // because the letters in the grid cannot tell which pass wrote them.
        if (end - i >= 2) runs.push_back({word, down, line, i, 0});
        // Continues after the run. The cell at i was white, so `end` is at least i + 1 and the
        // loop always advances.
        i = end;
      }
  return runs;
}

TEST(SallowenGenerator, EveryWordIsAListWordFillingAWholeRunAndThePassesKeepToTheirLines) {
  for (int n : kGridSizes) {
    // The longest word allowed grows with the grid: 5 letters at size 7, 8 letters at size 13.
    const int longest = (n + 3) / 2;
    // Both start beyond any real length and collect over all seeds of a size, since one crossword
    // need not contain both extremes.
    int shortestSeen = 99, longestSeen = 0;
    for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
      Generated gen(n, seed);
      const SallowenGame& g = gen.game;
      const std::vector<Placement>& placed = g.placements();
      ASSERT_FALSE(placed.empty()) << n << " seed " << seed;
      std::vector<std::string> listed;
      for (const Placement& p : placed) {
        EXPECT_TRUE(ListWords().count(p.word)) << p.word;
        const int length = static_cast<int>(p.word.size());
        shortestSeen = std::min(shortestSeen, length);
        longestSeen = std::max(longestSeen, length);
        // The first pass may use words up to `longest`; the second is held to three letters.
        EXPECT_LE(length, p.pass == 0 ? longest : 3) << p.word;
        EXPECT_EQ(p.line % 2, p.pass) << p.word << ": the first pass fills the even-numbered lines";
        for (std::size_t i = 0; i < p.word.size(); ++i) {
          const Cell cell = SlotCells(p)[i];
          EXPECT_EQ(g.solution(cell.r, cell.c), p.word[i]) << p.word;
        }
        const Cell before = p.down ? Cell{p.start - 1, p.line} : Cell{p.line, p.start - 1};
        const Cell after = p.down ? Cell{p.start + length, p.line} : Cell{p.line, p.start + length};
        EXPECT_FALSE(White(g, before.r, before.c) || White(g, after.r, after.c)) << p.word << " runs into a word";
        listed.push_back(Upper(p.word));
      }
      // Each run of the grid is one generated word, so the player's slots are the generator's.
      std::vector<Placement> runs = Runs(g), words = placed;
      // The passes are cleared in a copy, because Runs reports 0 for each run and the comparison
      // would otherwise fail on second-pass words.
      for (Placement& p : words) p.pass = 0;
      auto order = [](const Placement& a, const Placement& b) {
        // Two runs cannot share direction, line and start, so this key puts both lists in one
        // definite order.
        return std::tie(a.down, a.line, a.start) < std::tie(b.down, b.line, b.start);
      };
      std::sort(runs.begin(), runs.end(), order);
      std::sort(words.begin(), words.end(), order);
      // Equality works both ways: a placed word missing from the grid fails, and so does a run
      // formed by accident where words lie side by side.
      EXPECT_EQ(runs, words) << n << " seed " << seed;
      // The list: every placed word once, in upper case, the longest first.
      std::vector<std::string> rows = g.listRows();
      // Only lengths are compared, so words of equal length may stand in any order. This has to
      // come before the sort below, which destroys the order by length.
      EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                                 [](const std::string& a, const std::string& b) { return a.size() > b.size(); }));
      std::sort(rows.begin(), rows.end());
      std::sort(listed.begin(), listed.end());
      EXPECT_EQ(rows, listed);
    }
    EXPECT_EQ(shortestSeen, 2) << n;
    EXPECT_EQ(longestSeen, longest) << n;
  }
}

TEST(SallowenGenerator, ASeedGivesTheSameCrossword) {
  Generated a(11, 77), b(11, 77), c(11, 78);
  EXPECT_EQ(a.game.placements(), b.game.placements());
  EXPECT_NE(a.game.placements(), c.game.placements());
}

TEST(SallowenGenerator, LengthsTheListLacksPlaceNothing) {
  shell::RandomSource random(5);
  // At size 9 the first pass could take words of up to 6 letters, but this list stops at 3, so the
  // longer lengths find nothing to place.
  SallowenGame g({"ox", "at", "in", "on", "cat", "dog", "ant", "toe"}, random);
  g.setGridSize(9);
  for (const Placement& p : g.placements()) EXPECT_LE(p.word.size(), 3u) << p.word;
  SallowenGame empty({}, random);
  empty.setGridSize(7);
  EXPECT_TRUE(empty.placements().empty());
  EXPECT_TRUE(empty.listRows().empty());
  // With no words at all the grid still exists, and its cells are black.
  EXPECT_EQ(empty.board(0, 0), '0');
}

// Places every word through the player's command into its generated slot: on each round, each
// word that has a cell no other fitting slot crosses. Returns the effects of each placing.
std::vector<Effects> PlayThrough(SallowenGame& g) {
  std::vector<Effects> played;
  // A copy, because placed words are struck from it while the game keeps its own list.
  std::vector<Placement> left = g.placements();
  // Each placed word fills cells and can stop a crossing slot from fitting another word, so words
  // skipped in one round may find a cell in the next. A round that places nothing ends the loop,
  // which keeps a stuck crossword from running forever.
  for (bool progress = true; progress && !left.empty();) {
    progress = false;
    for (auto p = left.begin(); p != left.end();) {
      const Cell cell = LoneCell(g, *p);
      if (cell.r < 0) {
        ++p;
        continue;
      }
      played.push_back(g.placeWord(cell.c + g.offset(), cell.r + g.offset(), sallowen_test::RowOf(g, *p)));
      // `erase` returns the following element, so the iterator is advanced by hand only when a
      // word is skipped.
      p = left.erase(p);
      progress = true;
    }
  }
  EXPECT_TRUE(left.empty()) << left.size() << " words found no cell of their own";
  return played;
}

TEST(SallowenPlay, EveryCrosswordIsSolvedByItsWordsAndOnlyTheLastOneEndsIt) {
  const Effects click{shell::WaitingSoundEffect(shell::SND_CLICK)};
  // The last word gives its click first, then the caption, then the ovation, and the comparison
  // holds that order.
  const Effects last{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(":-)"),
                     shell::SoundEffect(shell::SND_OVATION)};
  for (int n : kGridSizes)
    for (std::uint32_t seed = 1; seed <= kSeeds / 2; ++seed) {
      Generated gen(n, seed);
      SallowenGame& g = gen.game;
      const std::vector<Effects> played = PlayThrough(g);
      // An assertion, because `back()` below may not be called on an empty list.
      ASSERT_EQ(played.size(), g.placements().size());
      // Writing i + 1 < size leaves out the last placing without subtracting from an unsigned
      // size.
      for (std::size_t i = 0; i + 1 < played.size(); ++i) EXPECT_EQ(played[i], click) << n << " seed " << seed;
      EXPECT_EQ(played.back(), last) << n << " seed " << seed;
      EXPECT_TRUE(g.solved());
      for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
          EXPECT_EQ(g.board(r, c), sallowen_test::Shown(g.solution(r, c)));
        }
    }
}

// Two-letter words of every pair of letters pack a 13 x 13 grid with more words than the list
// shows at once; every row counts, so the end comes with the last word only.
TEST(SallowenPlay, ACrosswordOfManyWordsEndsOnlyAtItsLastWord) {
  std::vector<std::string> pairs;
  for (char a = 'a'; a <= 'z'; ++a)
    for (char b = 'a'; b <= 'z'; ++b) pairs.push_back({a, b});
  shell::RandomSource random;
  SallowenGame g(pairs, random);
  // Tries seeds until a crossword has more than 54 words and keeps that one; each round reseeds
  // the shared source and builds the grid again.
  for (std::uint32_t seed = 1; seed <= 100 && g.listRows().size() <= 54; ++seed) {
    random.seed(seed);
    g.setGridSize(13);
  }
  // Without this, a run in which no seed gave enough words would pass without testing the long
  // list.
  ASSERT_GT(g.listRows().size(), 54u);
  const std::vector<Effects> played = PlayThrough(g);
  ASSERT_EQ(played.size(), g.listRows().size());
  for (std::size_t i = 0; i + 1 < played.size(); ++i)
    EXPECT_EQ(played[i], Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}) << i;
  EXPECT_EQ(played.back().size(), 3u);
}

TEST(SallowenPlay, AWordThatFitsDownAndAcrossGoesDown) {
  // Searches seeds for a suitable crossword, tests the first one found and returns. Running out of
  // seeds is a failure.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    Generated gen(13, seed);
    SallowenGame& g = gen.game;
    // An across word whose cell is crossed by an empty down slot of its length.
    for (const Placement& p : g.placements()) {
      if (p.down) continue;
      for (Cell cell : SlotCells(p)) {
        // Nothing has been placed yet, so the white cells of the crossing run are still '_' and
        // the fit depends on its length alone.
        if (!sallowen_test::CrossingFits(g, p, cell, Upper(p.word))) continue;
        g.placeWord(cell.c + g.offset(), cell.r + g.offset(), sallowen_test::RowOf(g, p));
        // Climbs from the pressed cell to the top of its down run, where the first letter of the
        // word must appear.
        const int top = [&] {
          int r = cell.r;
          while (r > 0 && g.board(r - 1, cell.c) != '0') --r;
          return r;
        }();
        for (std::size_t i = 0; i < p.word.size(); ++i)
          EXPECT_EQ(g.board(top + static_cast<int>(i), cell.c), Upper(p.word)[i]);
        // Looks at a cell the two slots do not share: if the press was on the first cell of the
        // across slot, the second one is read instead.
        EXPECT_EQ(g.board(p.line, p.start == cell.c ? p.start + 1 : p.start), '_') << "the across slot stays empty";
        return;
      }
    }
  }
  FAIL() << "no crossword had a word fitting both ways";
}

TEST(SallowenPlay, RefusedPressesChangeNothingAndSoundNothing) {
  Generated gen(9, 3);
  SallowenGame& g = gen.game;
  const int o = g.offset();
  const Placement& p = g.placements().front();
  const Cell slot = SlotCells(p).front();
  const int row = sallowen_test::RowOf(g, p);
  // A slot of another length, and a black cell.
  Cell otherLength{-1, -1}, black{-1, -1};
  for (const Placement& q : g.placements())
    if (q.word.size() != p.word.size() && otherLength.r < 0) {
      // A differing length along the slot is not enough. The crossing run must refuse the word
      // too, or the press would place it in the other direction.
      for (Cell cell : SlotCells(q))
        if (!sallowen_test::CrossingFits(g, q, cell, Upper(p.word))) otherLength = cell;
    }
  for (int r = 0; r < 9 && black.r < 0; ++r)
    for (int c = 0; c < 9; ++c)
      if (g.solution(r, c) == '0') black = {r, c};
  // Both special cells must have been found, otherwise the cases below would use -1 as a cell.
  ASSERT_GE(otherLength.r, 0);
  ASSERT_GE(black.r, 0);

  struct Case {
    const char* what;
    int x, y, row;
  };
  // Each case spoils a press in one respect, by its position or by its row. The row equal to the
  // size of the list is the first one past its end.
  const Case cases[] = {
      {"outside the grid, left of it", o - 1, slot.r + o, row},
      {"outside the grid, below it", slot.c + o, o + 9, row},
      {"a black cell", black.c + o, black.r + o, row},
      {"no row selected", slot.c + o, slot.r + o, -1},
      {"a row past the list", slot.c + o, slot.r + o, static_cast<int>(g.listRows().size())},
      {"a slot of another length", otherLength.c + o, otherLength.r + o, row},
  };
  auto expectRefused = [&](const Case& c) {
    // The cells are copied row by row, so cell (r, col) of the 9 x 9 board is found again at r * 9
    // + col.
    const std::vector<char> before = [&] {
      std::vector<char> cells;
      for (int r = 0; r < 9; ++r)
        for (int col = 0; col < 9; ++col) cells.push_back(g.board(r, col));
      return cells;
    }();
    const std::vector<std::string> rows = g.listRows();
    // No effects means neither sound nor caption; the board and the list are then compared with
    // the copies taken before the press.
    EXPECT_TRUE(g.placeWord(c.x, c.y, c.row).empty()) << c.what;
    for (int r = 0; r < 9; ++r)
      for (int col = 0; col < 9; ++col) EXPECT_EQ(g.board(r, col), before[static_cast<std::size_t>(r * 9 + col)]) << c.what;
    EXPECT_EQ(g.listRows(), rows) << c.what;
  };
  for (const Case& c : cases) expectRefused(c);

  // Placed once, the row is empty; a word whose letters disagree with the placed ones is refused.
  ASSERT_FALSE(g.placeWord(slot.c + o, slot.r + o, row).empty());
  EXPECT_TRUE(g.listRows()[static_cast<std::size_t>(row)].empty());
  expectRefused({"an emptied row", slot.c + o, slot.r + o, row});
  int disagreeing = 0;
  for (std::size_t other = 0; other < g.listRows().size(); ++other) {
    const std::string& word = g.listRows()[other];
    // Emptied rows drop out through their length. The word must also fail in the crossing
    // direction, since a fit there would be a valid placing.
    if (word.size() == p.word.size() && !sallowen_test::CrossingFits(g, p, slot, word)) {
      expectRefused({"letters that disagree", slot.c + o, slot.r + o, static_cast<int>(other)});
      ++disagreeing;
    }
  }
  // At least one such word has to turn up, or the check on disagreeing letters would not have run.
  EXPECT_GT(disagreeing, 0);
}

TEST(SallowenPlay, TheSolutionShowsEveryWordAndFreezesUntilTheSameGameIsRetried) {
  Generated gen(7, 11);
  SallowenGame& g = gen.game;
  // Copied before anything is placed, as the full list that both the solution and the retry must
  // bring back.
  const std::vector<std::string> full = g.listRows();
  std::vector<char> solution;
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) solution.push_back(g.solution(r, c));
  const Placement p = g.placements().front();
  const Cell cell = LoneCell(g, p);
  const int row = sallowen_test::RowOf(g, p);
  // One word is placed first, so there is an emptied row to refill and there are letters to clear.
  g.placeWord(cell.c + g.offset(), cell.r + g.offset(), row);

  EXPECT_EQ(g.showSolution(), Effects{shell::CaptionEffect("Solution")});
  EXPECT_TRUE(g.frozen());
  EXPECT_EQ(g.listRows(), full);
  // The solution appears in upper case, just as if each word had been placed by hand.
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(g.board(r, c), sallowen_test::Shown(solution[static_cast<std::size_t>(r * 7 + c)]));
  EXPECT_TRUE(g.placeWord(cell.c + g.offset(), cell.r + g.offset(), row).empty()) << "presses are ignored";

  EXPECT_EQ(g.retry(), Effects{shell::CaptionEffect("")});
  EXPECT_FALSE(g.frozen());
  EXPECT_EQ(g.listRows(), full);
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      // The retry keeps the same crossword and clears only the player's letters, so white cells go
      // back to '_' while the answers stay as they were.
      EXPECT_EQ(g.solution(r, c), solution[static_cast<std::size_t>(r * 7 + c)]);
      EXPECT_EQ(g.board(r, c), g.solution(r, c) == '0' ? '0' : '_');
    }
  // The press refused while frozen is accepted again.
  EXPECT_FALSE(g.placeWord(cell.c + g.offset(), cell.r + g.offset(), row).empty());
}

TEST(SallowenPlay, OnlyTheFourSizesAreTaken) {
  shell::RandomSource random(1);
  SallowenGame g(random);
  // A refused size returns no effects and leaves the game at 7, the size it starts with.
  for (int n : {0, 6, 8, 15}) EXPECT_TRUE(g.setGridSize(n).empty()) << n;
  EXPECT_EQ(g.gridSize(), 7);
  g.setGridSize(13);
  EXPECT_EQ(g.gridSize(), 13);
  // At size 13 there is no shift, so the coordinates of a press equal the column and row of the
  // cell.
  EXPECT_EQ(g.offset(), 0);
}

}  // namespace
}  // namespace sallowen
