// Ostravel's rules without a window: what each skill deals, the clear-path search on small
// boards, and presses from selecting to the cleared board.
#include "games/tiles/ostravel/ostravel_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ostravel {
namespace {

using shell::Effect;

// A board from nine rows of nine characters: '.' empty, '#' brown, 'a'.. images 2...
Board BoardOf(const std::vector<std::string>& rows) {
  Board board{};
  for (int r = 0; r < kSide; ++r)
    for (int c = 0; c < kSide; ++c) {
      const char ch = rows[r][c];
      board[CellOf(r, c)] = ch == '.' ? kEmpty : ch == '#' ? kBrown : static_cast<std::int16_t>(ch - 'a' + 2);
    }
  return board;
}

// Nine rows where every cell not given holds a filler image 'z', so that only the given
// empty cells open paths.
std::vector<std::string> Filled(std::map<int, std::string> rows) {
  std::vector<std::string> out(kSide, std::string(kSide, 'z'));
  for (auto& [r, text] : rows) out[r] = text;
  return out;
}

Effects Sound(int n) { return {shell::WaitingSoundEffect(n)}; }

TEST(OstravelDeal, EachSkillDealsItsKindsBrownSquaresAndPairs) {
  struct Case {
    int skill, kinds, brown, pairs;
  };
  const Case cases[] = {{1, 4, 1, 40}, {2, 6, 5, 38}, {3, 8, 9, 36}, {4, 10, 13, 34}, {5, 12, 17, 32}};
  for (const Case& c : cases) {
    EXPECT_EQ(KindCount(c.skill), c.kinds);
    EXPECT_EQ(BrownCount(c.skill), c.brown);
    EXPECT_EQ(PairCount(c.skill), c.pairs);
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << "skill " << c.skill << " seed " << seed);
      shell::RandomSource random(seed);
      const Board board = DealBoard(c.skill, random);
      std::map<int, int> count;
      for (std::int16_t v : board) ++count[v];
      EXPECT_EQ(count[kEmpty], 0);
      EXPECT_EQ(count[kBrown], c.brown);
      int pairs = 0;
      for (auto [v, n] : count) {
        if (v <= kBrown) continue;
        EXPECT_LE(v, c.kinds + 1) << "image numbers run 1.." << c.kinds;
        EXPECT_EQ(n % 2, 0) << "every image has its partner";
        pairs += n / 2;
      }
      EXPECT_EQ(pairs, c.pairs);
    }
  }
}

TEST(OstravelDeal, ANewGameClearsTheCaptionAndRevealsInOneOfFourOrders) {
  EXPECT_EQ(RevealSequence(RevealOrder::ColumnsFromLeft).front(), CellOf(0, 0));
  EXPECT_EQ(RevealSequence(RevealOrder::ColumnsFromLeft)[1], CellOf(1, 0));
  EXPECT_EQ(RevealSequence(RevealOrder::RowsFromTop)[1], CellOf(0, 1));
  EXPECT_EQ(RevealSequence(RevealOrder::ColumnsFromRight)[1], CellOf(1, 8));
  EXPECT_EQ(RevealSequence(RevealOrder::RowsFromBottom)[1], CellOf(8, 1));
  EXPECT_EQ(RevealSequence(RevealOrder::RowsFromBottom).back(), CellOf(0, 8));
  for (int order = 0; order < 4; ++order) {
    const std::vector<int> cells = RevealSequence(static_cast<RevealOrder>(order));
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 81u);
  }

  shell::RandomSource random(7);
  OstravelGame game(random);
  EXPECT_EQ(game.skill(), 5);
  game.setSkill(1);
  EXPECT_EQ(game.newGame(), (Effects{shell::CaptionEffect("")}));
  EXPECT_EQ(game.pairsLeft(), 40);
  ASSERT_TRUE(game.revealing());
  EXPECT_FALSE(game.revealedCell(0) && game.revealedCell(80));
  EXPECT_TRUE(game.press(0, 0).empty()) << "presses wait for the board";
  int steps = 0;
  while (game.revealing()) {
    game.revealStep();
    ++steps;
  }
  EXPECT_EQ(steps, 81);
  for (int cell = 0; cell < kCells; ++cell) EXPECT_TRUE(game.revealedCell(cell));
}

struct PathCase {
  const char* what;
  std::vector<std::string> rows;
  int from, target;
  bool reaches;
};

TEST(OstravelPath, ImagesReachAlongEmptyCellsInsideTheBoardOnly) {
  const PathCase cases[] = {
      {"neighbours always reach", Filled({}), CellOf(4, 4), CellOf(4, 5), true},
      {"neighbours one above the other", Filled({}), CellOf(3, 4), CellOf(4, 4), true},
      {"nothing open between", Filled({}), CellOf(4, 4), CellOf(4, 6), false},
      {"straight along a row", Filled({{4, "zzzz..zzz"}}), CellOf(4, 3), CellOf(4, 6), true},
      {"round a corner", Filled({{2, "zz.zzzzzz"}, {3, "zz....zzz"}}), CellOf(1, 2), CellOf(3, 6), true},
      {"a brown square blocks", Filled({{4, "zzzz.#.zz"}}), CellOf(4, 3), CellOf(4, 7), false},
      {"an image blocks", Filled({{4, "zz.a.zzzz"}}), CellOf(4, 1), CellOf(4, 5), false},
      {"diagonal neighbours do not touch", Filled({}), CellOf(3, 4), CellOf(4, 3), false},
      {"along the top edge, inside", Filled({{0, "z.......z"}}), CellOf(0, 0), CellOf(0, 8), true},
      // Round the outside of the board the two would meet; the path stays inside it.
      {"never round the outside", Filled({{0, "a.zzzzz.a"}}), CellOf(0, 0), CellOf(0, 8), false},
      {"down the left edge", Filled({{1, ".zzzzzzzz"}, {2, ".zzzzzzzz"}, {3, ".zzzzzzzz"}}), CellOf(0, 0),
       CellOf(4, 0), true},
  };
  for (const PathCase& c : cases) {
    const Board board = BoardOf(c.rows);
    EXPECT_EQ(Reaches(board, c.from, c.target), c.reaches) << c.what;
    EXPECT_EQ(Reaches(board, c.target, c.from), c.reaches) << c.what << ", the other way";
  }
}

class OstravelPlay : public ::testing::Test {
 protected:
  void lay(std::map<int, std::string> rows) { game.setBoard(BoardOf(Filled(std::move(rows)))); }
  shell::RandomSource random{3};
  OstravelGame game{random};
};

TEST_F(OstravelPlay, SelectingDeselectingAndPressesThatDoNothing) {
  lay({{0, "ab#.zzzzz"}});
  EXPECT_TRUE(game.press(0, 2).empty()) << "a brown square with nothing selected";
  EXPECT_FALSE(game.selected());
  EXPECT_TRUE(game.press(0, 3).empty()) << "an empty cell";
  EXPECT_EQ(game.press(0, 0), Sound(shell::SND_CLICK));
  EXPECT_EQ(game.selected(), CellOf(0, 0));
  EXPECT_TRUE(game.press(0, 3).empty()) << "an empty cell keeps the selection";
  EXPECT_EQ(game.selected(), CellOf(0, 0));
  EXPECT_TRUE(game.press(0, 0).empty()) << "the selected image again deselects silently";
  EXPECT_FALSE(game.selected());
  EXPECT_TRUE(game.press(9, 0).empty()) << "outside the board";
  EXPECT_TRUE(game.press(0, -1).empty());
}

TEST_F(OstravelPlay, EqualNeighboursMatchAtOnceDifferentOnesAreRefused) {
  lay({{0, "aabzzzzzz"}});
  const int before = game.pairsLeft();
  game.press(0, 1);
  EXPECT_EQ(game.press(0, 2), Sound(shell::SND_O_NO)) << "reachable but different";
  EXPECT_FALSE(game.selected());
  game.press(0, 0);
  EXPECT_EQ(game.press(0, 1), Sound(shell::SND_BOTTLE));
  EXPECT_EQ(game.board()[CellOf(0, 0)], kEmpty);
  EXPECT_EQ(game.board()[CellOf(0, 1)], kEmpty);
  EXPECT_EQ(game.pairsLeft(), before - 1);
  EXPECT_FALSE(game.selected());
}

TEST_F(OstravelPlay, ABrownSquareBetweenEqualImagesMustBeMovedAwayFirst) {
  // c # c on the middle row, an open cell below the brown square.
  lay({{4, "zzzc#czzz"}, {5, "zzzz.zzzz"}});
  game.press(4, 3);
  EXPECT_EQ(game.press(4, 5), Sound(shell::SND_O_NO)) << "not reachable past the brown square";
  // The image on the right reaches the brown square, its neighbour, and they trade places.
  game.press(4, 5);
  EXPECT_TRUE(game.press(4, 4).empty());
  EXPECT_EQ(game.board()[CellOf(4, 4)], 4);
  EXPECT_EQ(game.board()[CellOf(4, 5)], kBrown) << "the brown square stays where the image was";
  EXPECT_FALSE(game.selected());
  game.press(4, 3);
  EXPECT_EQ(game.press(4, 4), Sound(shell::SND_BOTTLE));
}

TEST_F(OstravelPlay, AnImageTravelsToAFarBrownSquare) {
  lay({{2, "a....#zzz"}});
  game.press(2, 0);
  EXPECT_TRUE(game.press(2, 5).empty());
  EXPECT_EQ(game.board()[CellOf(2, 0)], kBrown);
  EXPECT_EQ(game.board()[CellOf(2, 5)], 2);
}

TEST_F(OstravelPlay, TheLastPairClearsTheBoardAndFreezesIt) {
  Board board{};
  board[CellOf(0, 0)] = board[CellOf(8, 8)] = 5;
  board[CellOf(4, 4)] = kBrown;
  game.setBoard(board);
  ASSERT_EQ(game.pairsLeft(), 1);
  game.press(0, 0);
  EXPECT_EQ(game.press(8, 8), (Effects{shell::WaitingSoundEffect(shell::SND_BOTTLE), shell::CaptionEffect(":-)"),
                                       shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.cleared());
  EXPECT_EQ(game.pairsLeft(), 0);
  EXPECT_TRUE(game.press(4, 4).empty());
  game.newGame();
  EXPECT_FALSE(game.cleared());
}

// Which cells reach which, by the open areas: two cells reach each other when they are
// neighbours or touch the same area of empty cells. Trading an image with a brown square keeps
// the areas as they are.
class OpenAreas {
 public:
  explicit OpenAreas(const Board& board) {
    std::array<int, kCells> area;
    area.fill(-1);
    int areas = 0;
    for (int start = 0; start < kCells; ++start) {
      if (board[start] != kEmpty || area[start] >= 0) continue;
      std::vector<int> todo{start};
      area[start] = areas;
      while (!todo.empty()) {
        const int cell = todo.back();
        todo.pop_back();
        forAround(cell, [&](int n) {
          if (board[n] == kEmpty && area[n] < 0) {
            area[n] = areas;
            todo.push_back(n);
          }
        });
      }
      ++areas;
    }
    // At most 41 areas: empty cells that do not touch are never more than half the board.
    for (int cell = 0; cell < kCells; ++cell)
      forAround(cell, [&](int n) {
        if (area[n] >= 0) touches_[cell] |= std::uint64_t{1} << area[n];
      });
  }
  bool reach(int a, int b) const {
    const int d = std::abs(a - b);
    const bool neighbours = (d == kSide) || (d == 1 && a / kSide == b / kSide);
    return neighbours || (touches_[a] & touches_[b]) != 0;
  }

 private:
  template <class F>
  static void forAround(int cell, F f) {
    const int r = cell / kSide, c = cell % kSide;
    if (r > 0) f(cell - kSide);
    if (r < kSide - 1) f(cell + kSide);
    if (c > 0) f(cell - 1);
    if (c < kSide - 1) f(cell + 1);
  }
  std::array<std::uint64_t, kCells> touches_{};
};

// A plain solver that plays through the game's presses: it matches the first equal pair that
// reaches, else lets an image trade places with a brown square from where it then reaches its
// partner, else with a brown square drawn at random (so images walled in by brown squares, or
// by each other, get out). True when the game says the board is cleared.
bool SolveByPresses(OstravelGame& game, shell::RandomSource& random) {
  for (int step = 0; step < 5000 && !game.cleared(); ++step) {
    const Board& board = game.board();
    const OpenAreas areas(board);
    std::vector<std::pair<int, int>> pair, swapTowards, swaps;
    for (int a = 0; a < kCells && pair.empty(); ++a) {
      if (board[a] <= kBrown) continue;
      for (int b = 0; b < kCells; ++b) {
        if (b == a || board[b] == kEmpty || !areas.reach(a, b)) continue;
        if (board[b] == board[a]) {
          pair.push_back({a, b});
          break;
        }
        if (board[b] != kBrown) continue;
        swaps.push_back({a, b});
        for (int partner = 0; partner < kCells; ++partner)
          if (partner != a && board[partner] == board[a] && areas.reach(b, partner)) swapTowards.push_back({a, b});
      }
    }
    const bool atRandom = pair.empty() && swapTowards.empty();
    const std::vector<std::pair<int, int>>& moves = !pair.empty() ? pair : !atRandom ? swapTowards : swaps;
    if (moves.empty()) return false;
    const auto [a, b] = moves[atRandom ? std::size_t(random.below(double(moves.size()))) : 0];
    game.press(a / kSide, a % kSide);
    game.press(b / kSide, b % kSide);
  }
  return game.cleared();
}

TEST(OstravelDeal, EveryDealOfEverySkillCanBeCleared) {
  for (int skill = kLowestSkill; skill <= kHighestSkill; ++skill)
    for (std::uint32_t seed = 1; seed <= 100; ++seed) {
      SCOPED_TRACE(testing::Message() << "skill " << skill << " seed " << seed);
      shell::RandomSource deal(seed), solver(seed);
      OstravelGame game(deal);
      game.setSkill(skill);
      game.newGame();
      while (game.revealing()) game.revealStep();
      EXPECT_TRUE(SolveByPresses(game, solver));
    }
}

}  // namespace
}  // namespace ostravel
