// The Treskel board driven with no window: generated layouts over many seeds, the tips, the
// hover's choice of partner and the clicks that place and remove dominoes.
#include "games/logic/treskel/treskel_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>

#include "shell/core/effects.h"

namespace treskel {
namespace {

// Runs the domino board against a host that draws nothing and records outlines, discs, the label
// and sounds for the tests to read. The board reports through this host, which also carries the
// move count and the done flag. The fixture deals a seeded layout, then plays it as the window
// would: pointer moves choose a pair, and a click on it places or removes the domino. Generated
// layouts are checked against the rules of a full set, and a search for other tilings shows that a
// solution need not be the generated one.
class FakeHost : public cTreskelHost {
 public:
  void PaintCell(int, int, int) override {}
  void FillBack(const PixelRect&) override {}
  void DrawLines(const std::array<PixelLine, 3>& lines, long colour, int) override { outlines.push_back({lines, colour}); }
  void StretchDisc(const PixelRect& area, int) override { discs.push_back(area); }
  long BackColor() const override { return 0x808080; }
  void SetLabel(const std::string& text) override { label = text; }
  void PlaySoundWaiting(int sound) override { sounds.push_back(sound); }
  bool SolutionEnabled() const override { return solutionEnabled; }

  std::vector<std::pair<std::array<PixelLine, 3>, long>> outlines;
  std::vector<PixelRect> discs;
  std::string label;
  std::vector<int> sounds;
  bool solutionEnabled = true;
};

// The two cells of a domino. Order matters to hover, which ends on the first cell, and to the
// comparison of tilings, where the first is the left or upper one.
struct Pair {
  int r1, c1, r2, c2;
};

class TreskelRulesTest : public ::testing::Test {
 protected:
  // Seeding comes before the pieces are created, so equal T and seed give an equal layout. A test
  // may deal repeatedly on the same board; the host's records and flags are not reset here.
  void deal(int T, std::uint32_t seed = 1) {
    random.seed(seed);
    board.constructor(T);
    board.createPieces();
  }
  // The pointer comes onto the first cell from the second, which makes the second its partner.
  void hover(const Pair& p) {
    board.mouseIn(p.r2, p.c2);
    board.mouseIn(p.r1, p.c1);
  }
  // The click acts on the pair that the hover has just highlighted, so both cells must be free
  // beforehand: a click on a linked cell removes its domino instead.
  void place(const Pair& p) {
    hover(p);
    board.mouseClick(p.r1, p.c1);
  }
  std::vector<Pair> generated() const {
    std::vector<Pair> pairs;
    for (int i = 0; i < board.solutionCount(); ++i) {
      const auto& e = board.solution(i);
      // A solution entry holds just the left or upper cell; the other is one column right if
      // horizontal, otherwise one row down.
      pairs.push_back({e.row, e.column, e.row + (e.horizontal ? 0 : 1), e.column + (e.horizontal ? 1 : 0)});
    }
    return pairs;
  }
  int number(int r, int c) const { return board.cell(r, c)->getNumber(); }

  // The board is built from the host and the random source, so both must be declared before it.
  FakeHost host;
  shell::RandomSource random;
  cDomBoard board{host, random};
};

TEST_F(TreskelRulesTest, TheSetFillsTPlusOneRowsOfTPlusTwoColumns) {
  struct Case {
    int T, dominoes, lastRow, lastColumn;
  };
  // The count is half the cells: for T = 6, 7 rows of 8 columns make 56 cells and 28 dominoes.
  for (const Case& c : {Case{2, 6, 2, 3}, Case{6, 28, 6, 7}, Case{8, 45, 8, 9}}) {
    deal(c.T);
    EXPECT_EQ(board.dominoCount(), c.dominoes) << c.T;
    EXPECT_EQ(board.lastRow(), c.lastRow) << c.T;
    EXPECT_EQ(board.lastColumn(), c.lastColumn) << c.T;
  }
}

// Every layout is a tiling by the whole set, each domino once, so the player can find every
// domino, and the solution it keeps solves the board.
TEST_F(TreskelRulesTest, EveryGeneratedLayoutUsesEachDominoOnceAndItsSolutionSolves) {
  for (int T = kMinT; T <= kMaxT; ++T) {
    int mostCalls = 0;
    int mostShuffles = 0;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
      // The previous seed's solution has set the flag; left standing, it would let the check below
      // pass without a solved board.
      host.AllDone = false;
      deal(T, seed);
      mostCalls = std::max(mostCalls, board.layCalls());
      mostShuffles = std::max(mostShuffles, board.layShuffles());
      ASSERT_EQ(board.solutionCount(), board.dominoCount()) << T << " seed " << seed;
      std::set<std::pair<int, int>> covered;
      std::set<std::pair<int, int>> dominoes;
      for (const Pair& p : generated()) {
        ASSERT_TRUE(p.r2 <= T && p.c2 <= T + 1) << T << " seed " << seed;
        // A failed insert means that two dominoes overlap. With the size check after the loop,
        // this proves that each cell is covered exactly once.
        EXPECT_TRUE(covered.insert({p.r1, p.c1}).second);
        EXPECT_TRUE(covered.insert({p.r2, p.c2}).second);
        const int a = number(p.r1, p.c1), b = number(p.r2, p.c2);
        // The larger number goes first, so 1-3 and 3-1 count as the same domino.
        EXPECT_TRUE(dominoes.insert({std::max(a, b), std::min(a, b)}).second) << T << " seed " << seed;
      }
      EXPECT_EQ(covered.size(), std::size_t((T + 1) * (T + 2)));
      board.ShowSolution();
      EXPECT_TRUE(host.AllDone);
      for (int r = 0; r <= T; ++r)
        for (int c = 0; c <= T + 1; ++c) ASSERT_EQ(board.cell(r, c)->cState, locSolved);
    }
    // The effort of the generator is printed for information and not held to a limit.
    std::cout << "T = " << T << ": the layout took at most " << mostCalls << " calls and " << mostShuffles
              << " shuffles\n";
  }
}

TEST_F(TreskelRulesTest, TheTipsListEveryDominoNotYetChosen) {
  deal(2);
  // Each tip takes six characters, the three spaces included, so the length tells how many are
  // left: five of six after one placement.
  EXPECT_EQ(host.label, "0-0   1-0   1-1   2-0   2-1   2-2   ");
  const Pair first = generated().front();
  place(first);
  const int a = std::max(number(first.r1, first.c1), number(first.r2, first.c2));
  const int b = std::min(number(first.r1, first.c1), number(first.r2, first.c2));
  const std::string gone = std::to_string(a) + "-" + std::to_string(b) + "   ";
  EXPECT_EQ(host.label.find(gone), std::string::npos);
  EXPECT_EQ(host.label.size(), 5 * 6u);
}

// Where the pointer came from decides which neighbour is looked at first.
TEST_F(TreskelRulesTest, TheHoverLooksFirstTowardsWhereThePointerCameFrom) {
  struct Case {
    int fromRow, fromColumn;  // -1: no previous position
    int direction;
  };
  const int r = 1, c = 1;
  // The pointer's origin need not be adjacent: from (1, 3) the partner is on the right. A diagonal
  // origin, such as (0, 0) or (2, 3), gives Down, as does no origin at all.
  for (const Case& k : {Case{-1, -1, Down}, Case{1, 3, Right}, Case{1, 0, Left}, Case{2, 1, Down}, Case{0, 1, Up},
                        Case{0, 0, Down}, Case{2, 3, Down}}) {
    // A new deal for each case keeps links and highlights of the last one from shaping the choice.
    deal(2);
    if (k.fromRow >= 0) board.mouseIn(k.fromRow, k.fromColumn);
    board.mouseIn(r, c);
    const cDomCell* cell = board.cell(r, c);
    EXPECT_TRUE(cell->isHighlighted());
    EXPECT_EQ(cell->cLinkDirection, k.direction) << k.fromRow << "," << k.fromColumn;
    EXPECT_TRUE(cell->cLink->isHighlighted());
  }
  // Linked neighbours are passed over; the open side of the outline faces the partner.
  deal(2);
  // Links (1, 1) with (1, 2), which puts a linked cell directly below (0, 2) for the last hover.
  place({1, 2, 1, 1});
  board.mouseIn(1, 0);
  board.mouseIn(1, 1);  // linked: the hover leaves it be
  EXPECT_TRUE(board.cell(1, 1)->isLinked());
  board.mouseIn(0, 1);
  board.mouseIn(0, 2);  // from the left: Left, Right, Down (linked), Up
  EXPECT_EQ(board.cell(0, 2)->cLinkDirection, Left);
  // Cells are 29 pixels apart, starting at 2, so column 2 begins at x = 60 and its right edge runs
  // at x = 85 from y = 2 to 27.
  const int x0 = 2 + 29 * 2, y0 = 2;
  const PixelLine right{x0 + 25, y0, x0 + 25, y0 + 25};
  // The last two outlines are searched, so the check does not depend on which half of the pair was
  // drawn last. An outline has three lines, which leaves one side open.
  EXPECT_TRUE(std::any_of(host.outlines.end() - 2, host.outlines.end(),
                          [&](const auto& o) { return o.second == kBlue && o.first[1] == right; }))
      << "closed on the right, open on the left";
}

TEST_F(TreskelRulesTest, AClickPlacesTheHighlightedPairAndAClickOnItRemovesIt) {
  deal(3);
  const Pair p{0, 0, 0, 1};
  place(p);
  EXPECT_TRUE(board.cell(0, 0)->isLinked());
  EXPECT_TRUE(board.cell(0, 1)->isLinked());
  // A placement is one move for the pair, not one for each cell, and removing it below counts as
  // another.
  EXPECT_EQ(host.MoveCount, 1);
  EXPECT_EQ(host.sounds, std::vector<int>{shell::SND_CLICK});
  EXPECT_EQ(host.discs.back(), (PixelRect{1 + 29, 5, 17, 20})) << "the half facing its partner on the left";
  EXPECT_TRUE(board.DominoFor(number(0, 0), number(0, 1)).isOK());

  board.mouseClick(0, 0);
  EXPECT_FALSE(board.cell(0, 0)->isLinked());
  // The pointer has not left the cell, so the removed pair stays highlighted and can be clicked
  // back into place.
  EXPECT_TRUE(board.cell(0, 0)->isHighlighted());
  EXPECT_TRUE(board.cell(0, 1)->isHighlighted());
  EXPECT_EQ(host.MoveCount, 2);
  EXPECT_EQ(host.sounds, (std::vector<int>{shell::SND_CLICK, shell::SND_CLICK}));
  EXPECT_FALSE(board.DominoFor(number(0, 0), number(0, 1)).isChosen());
}

TEST_F(TreskelRulesTest, AClickWithNothingHighlightedOrOnCellsOffTheBoardChangesNothing) {
  deal(2);
  board.mouseClick(0, 0);  // the pointer never came onto the board
  place({0, 0, 0, 1});
  place({1, 0, 2, 0});
  place({1, 1, 2, 1});
  // (0, 0)'s neighbours are all linked now; a free cell whose neighbours are all linked.
  board.mouseClick(0, 0);  // unlinks (0,0)-(0,1)
  // No hover is needed in between, because the removal left the pair highlighted.
  board.mouseClick(0, 0);  // and links it again
  // Taken after the last valid move, so the comparison covers just the four calls with cells off
  // the board.
  const int moves = host.MoveCount;
  const std::string tips = host.label;
  board.mouseIn(5, 5);
  board.mouseIn(-1, 0);
  board.mouseClick(5, 5);
  board.mouseClick(0, -1);
  EXPECT_EQ(host.MoveCount, moves);
  EXPECT_EQ(host.label, tips);
}

TEST_F(TreskelRulesTest, ANormalCellWithOnlyLinkedNeighboursTakesNoClick) {
  deal(2);
  // The corner (0, 0) has two neighbours, and these placements link both of them.
  place({0, 1, 0, 2});
  place({1, 0, 2, 0});
  board.mouseIn(0, 0);  // Down (1,0) linked, Right (0,1) linked: no partner
  EXPECT_EQ(board.cell(0, 0)->cState, locNormal);
  const int moves = host.MoveCount;
  board.mouseClick(0, 0);
  EXPECT_EQ(host.MoveCount, moves);
  EXPECT_EQ(board.cell(0, 0)->cState, locNormal);
}

// Finds every tiling of the board by dominoes that uses each pair of numbers once.
void Tilings(const cDomBoard& b, std::vector<Pair>& chosen, std::set<std::pair<int, int>>& used,
             std::vector<std::vector<bool>>& covered, std::vector<std::vector<Pair>>& found) {
  // Finds the first uncovered cell in reading order. If there is none, r ends one past the last
  // row, which marks a complete tiling.
  int r = 0, c = 0;
  for (r = 0; r <= b.lastRow(); ++r) {
    for (c = 0; c <= b.lastColumn(); ++c)
      if (!covered[r][c]) break;
    if (c <= b.lastColumn()) break;
  }
  if (r > b.lastRow()) {
    // A copy is stored, since the callers go on to take dominoes off chosen again.
    found.push_back(chosen);
    return;
  }
  // Right and down are enough: everything to the left and above is already covered, because the
  // cell is the first free one.
  for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
    const int r2 = r + dr, c2 = c + dc;
    if (r2 > b.lastRow() || c2 > b.lastColumn() || covered[r2][c2]) continue;
    const int a = b.cell(r, c)->getNumber(), d = b.cell(r2, c2)->getNumber();
    const std::pair key{std::max(a, d), std::min(a, d)};
    // The domino is already in use elsewhere, so this branch is dropped before anything has been
    // marked.
    if (!used.insert(key).second) continue;
    covered[r][c] = covered[r2][c2] = true;
    chosen.push_back({r, c, r2, c2});
    Tilings(b, chosen, used, covered, found);
    // Undoes the step in all three shared containers; otherwise the next direction would start
    // with cells and dominoes still taken.
    chosen.pop_back();
    covered[r][c] = covered[r2][c2] = false;
    used.erase(key);
  }
}

TEST_F(TreskelRulesTest, AnyTilingByTheWholeSetSolvesAndAPairChosenTwiceDoesNot) {
  std::vector<Pair> other;
  // Not each layout has a second tiling, so seeds are tried until one does. The board keeps that
  // deal when the loop ends.
  for (std::uint32_t seed = 1; seed < 200 && other.empty(); ++seed) {
    deal(3, seed);
    std::vector<Pair> chosen;
    std::set<std::pair<int, int>> used;
    std::vector<std::vector<bool>> covered(4, std::vector<bool>(5, false));
    std::vector<std::vector<Pair>> found;
    Tilings(board, chosen, used, covered, found);
    if (found.size() < 2) continue;
    const auto mine = generated();
    for (const auto& tiling : found) {
      // Compares the cells whatever their order in the lists. Both lists name the left or upper
      // cell first, so a domino cannot appear reversed.
      bool same = std::all_of(tiling.begin(), tiling.end(), [&](const Pair& p) {
        return std::any_of(mine.begin(), mine.end(), [&](const Pair& q) {
          return p.r1 == q.r1 && p.c1 == q.c1 && p.r2 == q.r2 && p.c2 == q.c2;
        });
      });
      if (!same) other = tiling;
    }
  }
  ASSERT_FALSE(other.empty()) << "some 5x4 board has a second tiling";

  // Two placements of one pair of numbers: no longer a tip, and the board is not solved.
  const Pair p = other[0];
  place(p);
  // Looks for two free adjacent cells that show the same numbers as p, or returns -1 if the layout
  // has none.
  const Pair twin = [&] {
    for (int r = 0; r <= 3; ++r)
      for (int c = 0; c <= 4; ++c)
        for (const auto& [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
          const Pair q{r, c, r + dr, c + dc};
          if (q.r2 > 3 || q.c2 > 4 || (q.r1 == p.r1 && q.c1 == p.c1) || board.cell(r, c)->isLinked() ||
              board.cell(q.r2, q.c2)->isLinked())
            continue;
          // A multiset ignores which cell holds which number, yet still asks for both halves of a
          // double: 2-2 needs two cells with a 2.
          const std::multiset<int> want{number(p.r1, p.c1), number(p.r2, p.c2)};
          if (std::multiset<int>{number(q.r1, q.c1), number(q.r2, q.c2)} == want) return q;
        }
    return Pair{-1, -1, -1, -1};
  }();
  if (twin.r1 >= 0) {
    place(twin);
    EXPECT_EQ(board.DominoFor(number(p.r1, p.c1), number(p.r2, p.c2)).placements(), 2);
    // A domino placed twice still counts as chosen, which keeps it out of the tips, but it is not
    // OK until one of the two is removed.
    EXPECT_TRUE(board.DominoFor(number(p.r1, p.c1), number(p.r2, p.c2)).isChosen());
    EXPECT_FALSE(board.DominoFor(number(p.r1, p.c1), number(p.r2, p.c2)).isOK());
    board.mouseIn(twin.r1, twin.c1);
    board.mouseClick(twin.r1, twin.c1);
    EXPECT_FALSE(board.cell(twin.r1, twin.c1)->isLinked());
  }
  // Starts at 1 because other[0] is still on the board from the placement of p; placing it again
  // would remove it.
  for (std::size_t i = 1; i < other.size(); ++i) place(other[i]);
  EXPECT_TRUE(host.AllDone);
  EXPECT_EQ(host.label, "Solved in " + std::to_string(host.MoveCount) + " moves.");
  EXPECT_EQ(host.sounds.back(), shell::SND_OVATION);
}

TEST_F(TreskelRulesTest, TheSolutionShownLeavesTheMovesAndSaysNothingOfThem) {
  deal(4);
  place(generated().front());
  host.solutionEnabled = false;  // the window disables "Solution" while it shows it
  board.ShowSolution();
  // The count still shows the one domino placed by hand, and the click below is its sound; showing
  // the solution adds neither a move nor an ovation.
  EXPECT_EQ(host.MoveCount, 1);
  EXPECT_EQ(host.label, "Solution");
  EXPECT_EQ(host.sounds, std::vector<int>{shell::SND_CLICK});
  EXPECT_TRUE(host.AllDone);
}

}  // namespace
}  // namespace treskel
