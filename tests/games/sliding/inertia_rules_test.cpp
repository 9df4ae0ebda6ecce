// Inertia's rules without a window: the eight directions, how far a slide goes and what stops
// it, a mine's end and the last gem's, and every generated board on every size holding what
// it should and proved winnable by a search of its own over resting cells and gems taken.
#include "games/sliding/inertia/inertia_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

namespace inertia {
namespace {

// A board from rows of text in the cell codes.
InertiaBoard FromRows(const std::vector<std::string>& rows) {
  // The number of rows sets the side, so each row needs at least that many characters. The row
  // index is y and the position in the text is x.
  InertiaBoard board;
  board.side = static_cast<int>(rows.size());
  for (int y = 0; y < board.side; ++y)
    for (int x = 0; x < board.side; ++x) board.at(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  return board;
}

TEST(InertiaDirections, ClockwiseFromUp) {
  // Pairs are x then y, with y growing downwards, so up is (0, -1).
  const int expected[kDirections][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  for (int d = 0; d < kDirections; ++d) {
    EXPECT_EQ(DirX(d), expected[d][0]) << d;
    EXPECT_EQ(DirY(d), expected[d][1]) << d;
  }
}

// Where the piece ends up from (1, 1), with what comes back, after a click.
struct SlideCase {
  // Names the case in a failure message.
  const char* what;
  std::vector<std::string> rows;
  // The clicked cell gives only a direction. A click on (3, 1) from (1, 1) means right, and the
  // piece may slide on past it.
  int clickX, clickY;
  int endX, endY;
  // The complete list expected from the click, empty when it is refused.
  Effects effects;
  int gemsLeft;
};

TEST(InertiaSlide, ThePieceSlidesUntilAWallTheEdgeOrAStopAndDiesOnAMine) {
  const Effects click = {shell::WaitingSoundEffect(shell::SND_CLICK)};
  const Effects none;
  // Two cases differ by one gem. With another gem left in the corner, the slide passes over (3, 3)
  // and ends at (4, 4). When (3, 3) holds the last gem, it ends there. A click at (3, 2) is two
  // across and one down from (1, 1), which is none of the eight directions.
  const SlideCase cases[] = {
      {"to the edge", {".....", ".S..g", ".....", ".....", "g...."}, 3, 1, 4, 1, click, 1},
      {"up to a wall", {".....", ".S.w.", ".....", ".....", "g...g"}, 4, 1, 2, 1, click, 2},
      {"onto a stop", {".....", ".S...", ".....", "...s.", "g...g"}, 2, 2, 3, 3, click, 2},
      {"every way of eight: up-left", {".....", ".S...", ".....", "...g.", "g...."}, 0, 0, 0, 0, click, 2},
      {"down-left", {".....", ".S...", ".....", "...g.", "g...."}, 0, 2, 0, 2, click, 2},
      {"up-right", {".....", ".S...", ".....", "...g.", "g...."}, 2, 0, 2, 0, click, 2},
      {"up", {".....", ".S...", ".....", "...g.", "g...."}, 1, 0, 1, 0, click, 2},
      {"left", {".....", ".S...", ".....", "...g.", "g...."}, 0, 1, 0, 1, click, 2},
      {"a gem does not stop it", {".....", ".S...", ".....", "...g.", "g...."}, 2, 2, 4, 4, click, 1},
      {"the last gem does", {".....", ".S...", ".....", "...g.", "....."}, 2, 2, 3, 3,
       {shell::CaptionEffect("M 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}, 0},
      {"a mine", {".....", ".S...", ".....", "...m.", "g...."}, 4, 4, 3, 3,
       {shell::CaptionEffect(":-("), shell::WaitingSoundEffect(shell::SND_OVER)}, 1},
      {"blocked at once", {".....", ".Sw..", ".....", ".....", "g...."}, 4, 1, 1, 1, none, 1},
      {"not in line", {".....", ".S...", ".....", ".....", "g...."}, 3, 2, 1, 1, none, 1},
      {"its own cell", {".....", ".S...", ".....", ".....", "g...."}, 1, 1, 1, 1, none, 1},
      {"the outer line to the right", {".....", ".S...", ".....", ".....", "g...."}, 5, 1, 4, 1, click, 1},
  };
  for (const SlideCase& c : cases) {
    SCOPED_TRACE(c.what);
    InertiaGame game;
    std::vector<std::string> rows = c.rows;
    // The dots keep the tables readable and are turned into the real code for an empty cell before
    // the board is built. This works on a copy, as the cases are constant.
    for (std::string& row : rows) std::replace(row.begin(), row.end(), '.', kEmpty);
    game.setBoard(FromRows(rows));
    EXPECT_EQ(game.click(c.clickX, c.clickY), c.effects);
    EXPECT_EQ(game.pieceX(), c.endX);
    EXPECT_EQ(game.pieceY(), c.endY);
    EXPECT_EQ(game.gemsLeft(), c.gemsLeft);
    // A refused click and a fatal one leave the move count at 0, and the others make it 1. The
    // test for an empty list comes first because back() must not be called on one.
    EXPECT_EQ(game.moves(), c.effects.empty() || c.effects.back().value == shell::SND_OVER ? 0 : 1);
    EXPECT_FALSE(game.optionsEnabled()) << "any click closes the options";
  }
}

TEST(InertiaGame, AMineFreezesTheBoardAndRetryBringsBackEveryGemAndTheStart) {
  InertiaGame game;
  game.setBoard(FromRows({"bbbbb", "bSbbg", "bbbbb", "bbbmb", "gbbbb"}));
  EXPECT_EQ(game.board().at(1, 1), kEmpty) << "in play the start is an empty cell";
  // Slides right from (1, 1) to the edge at (4, 1) and takes the gem there, leaving the one at (0,
  // 4).
  game.click(4, 1);
  ASSERT_EQ(game.gemsLeft(), 1);
  game.click(0, 1);
  EXPECT_EQ(game.pieceX(), 0) << "sliding over the start does not stop the piece";
  game.click(0, 0);  // up to the corner
  EXPECT_EQ(game.click(2, 2), (Effects{shell::CaptionEffect(":-("), shell::WaitingSoundEffect(shell::SND_OVER)}))
      << "down-right over the start onto the mine at (3, 3)";
  ASSERT_TRUE(game.dead());
  // The piece died at (3, 3) and this cell is directly above it, so the click would be a valid
  // direction if the board were not frozen.
  EXPECT_EQ(game.click(3, 2), Effects{}) << "frozen";
  // Retry also clears the sad face, with an empty caption.
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.gemsLeft(), 2);
  EXPECT_EQ(game.moves(), 0);
  EXPECT_EQ(game.pieceX(), 1);
  EXPECT_EQ(game.pieceY(), 1);
  EXPECT_EQ(game.board().at(4, 1), kGem);
  EXPECT_TRUE(game.optionsEnabled());
}

// Slides the piece from a resting cell as play does; -1 for a death. Taken gems are bits of
// taken, by their order in gems.
int Slide(const InertiaBoard& board, const std::vector<int>& gems, int from, int d, std::uint32_t& taken) {
  // An independent version of the slide, so the generator is not checked with its own code. It has
  // no case for the start cell, which is therefore crossed like an empty one.
  const int n = board.side;
  // One bit for each gem, so 3 gems give binary 111. The shift needs fewer than 32 gems.
  const std::uint32_t all = (1u << gems.size()) - 1;
  int x = from % n, y = from / n;
  for (;;) {
    const int nx = x + DirX(d), ny = y + DirY(d);
    // Looks ahead before stepping, so a piece that is blocked at once returns the cell it began
    // on.
    if (nx < 0 || ny < 0 || nx >= n || ny >= n || board.at(nx, ny) == kWall) return y * n + x;
    x = nx;
    y = ny;
    const char cell = board.at(x, y);
    if (cell == kMine) return -1;
    if (cell == kStop) return y * n + x;
    if (cell == kGem) {
      // The gem's place in the list is its bit: with gems at cells 4 and 20, reaching 20 sets bit
      // 1. Setting a bit again changes nothing, so crossing the place of a gem already taken does
      // no harm.
      taken |= 1u << (std::find(gems.begin(), gems.end(), y * n + x) - gems.begin());
      // As in play, the last gem ends the slide, so a mine further along the line no longer
      // counts.
      if (taken == all) return y * n + x;
    }
  }
}

// Whether some sequence of slides takes every gem: a search over (resting cell, gems taken).
bool Winnable(const InertiaBoard& board) {
  // The board must still hold its start code, as a generated one does. In play that cell has
  // become empty and no start would be found.
  std::vector<int> gems;
  int start = -1;
  for (int cell = 0; cell < board.count(); ++cell) {
    if (board.cells[static_cast<std::size_t>(cell)] == kGem) gems.push_back(cell);
    if (board.cells[static_cast<std::size_t>(cell)] == kStart) start = cell;
  }
  const std::uint32_t all = (1u << gems.size()) - 1;
  std::unordered_set<std::uint64_t> seen;
  std::vector<std::pair<int, std::uint32_t>> stack = {{start, 0u}};
  // The limit keeps the search finite in practice. Reaching it returns false, so a board that was
  // not fully searched fails the test and does not pass unproved.
  while (!stack.empty() && seen.size() < 2'000'000) {
    const auto [cell, taken] = stack.back();
    stack.pop_back();
    // Packs both numbers into one key, with the cell in the low 8 bits, so cell numbers must stay
    // below 256. Gems 3 and cell 12 give 3 * 256 + 12 = 780. A state can be on the stack twice,
    // but it is expanded once.
    if (!seen.insert((std::uint64_t{taken} << 8) | static_cast<std::uint64_t>(cell)).second) continue;
    for (int d = 0; d < kDirections; ++d) {
      // A fresh copy for each direction, because Slide() adds to it and may do so even on a slide
      // that ends in death.
      std::uint32_t after = taken;
      const int rest = Slide(board, gems, cell, d, after);
      if (rest < 0) continue;
      // Tested before the push, so the search ends at the first win it meets. That win need not be
      // the shortest, as the newest state is tried first.
      if (after == all) return true;
      stack.push_back({rest, after});
    }
  }
  return false;
}

TEST(InertiaGenerator, EveryBoardHoldsItsQuotaAndOneStartAndCanBeWon) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
      SCOPED_TRACE(testing::Message() << side << " x " << side << ", seed " << seed);
      // A new source for each board, so the side and seed shown in a failure are enough to make
      // that board again.
      shell::RandomSource random(seed);
      const InertiaBoard board = GenerateInertiaBoard(side, random);
      ASSERT_EQ(board.side, side);
      // Whole-number division: side 8 gives 64 / 5 = 12 of each kind, and 64 - 48 - 1 = 15 cells
      // stay empty.
      const int quota = side * side / 5;
      const auto count = [&board](char code) {
        // Counts just the first board.count() cells, the ones that belong to a board of this side.
        return static_cast<int>(std::count(board.cells.begin(), board.cells.begin() + board.count(), code));
      };
      EXPECT_EQ(count(kWall), quota);
      EXPECT_EQ(count(kStop), quota);
      EXPECT_EQ(count(kMine), quota);
      EXPECT_EQ(count(kGem), quota);
      EXPECT_EQ(count(kStart), 1);
      EXPECT_EQ(count(kEmpty), side * side - 4 * quota - 1);
      EXPECT_TRUE(Winnable(board));
    }
}

TEST(InertiaGenerator, TheFallbackBoardCanBeWonToo) {
  // This board involves no random source, so one check for each side is enough.
  for (int side = kSmallestSide; side <= kLargestSide; ++side) EXPECT_TRUE(Winnable(FallbackBoard(side))) << side;
}

TEST(InertiaGenerator, CandidatesAreTheCellsThePieceCanComeBackToFromAnywhere) {
  // On an open board every cell lies on a road the piece can take again and again.
  InertiaBoard board = FromRows({"Sbbb", "bbbb", "bbbb", "bbbb"});
  // The 16 cells less the start itself.
  EXPECT_EQ(CountGemCandidates(board), 15);
  board = FromRows({"Smbb", "mmbb", "bbbb", "bbbb"});
  // From the corner five directions leave the board and the other three run straight into a mine,
  // so the piece has nowhere to go.
  EXPECT_EQ(CountGemCandidates(board), 0) << "hemmed in by mines";
}

}  // namespace
}  // namespace inertia
