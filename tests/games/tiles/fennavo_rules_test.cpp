// Fennavo's rules without a window: the deal of each size, the Latin-square check and the
// lines' counts, swaps, the drop on itself, and a deal that lies solved already.
#include "games/tiles/fennavo/fennavo_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace fennavo {
namespace {

// A board from rows of digits, '1' kind 1 ... '9' kind 9, '0' kind 10.
Board BoardOf(const std::vector<std::string>& rows) {
  // Cells beyond the given rows stay 0, which is no kind.
  Board board{};
  const int side = static_cast<int>(rows.size());
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      // Cells are packed by the board's own side, not by the largest one: on a 4 by 4 board row 1
      // starts at index 4.
      board[static_cast<std::size_t>(r * side + c)] = static_cast<std::int16_t>(ch == '0' ? 10 : ch - '0');
    }
  return board;
}

// The cyclic Latin square of a side: row r holds r + 1, r + 2, ... round the end.
Board Cyclic(int side) {
  Board board{};
  // With side 4, cell 7 is row 1, column 3, giving (1 + 3) % 4 + 1 = 1, so row 1 reads 2 3 4 1.
  for (int cell = 0; cell < side * side; ++cell)
    board[static_cast<std::size_t>(cell)] = static_cast<std::int16_t>((cell / side + cell % side) % side + 1);
  return board;
}

TEST(FennavoDeal, EachSizeDealsNCopiesOfNKinds) {
  for (int side = kSmallestSide; side <= kLargestSide; ++side)
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
      // Fixed seeds make a failing deal repeatable.
      shell::RandomSource random(seed);
      FennavoGame game(random);
      game.setSide(side);
      const Effects effects = game.newGame();
      // Just the first effect is compared, since a board that lies solved adds more effects after
      // the empty caption.
      EXPECT_EQ(effects.front(), shell::CaptionEffect(""));
      // Counting stops at side * side, the end of the cells in play. As side kinds with side
      // copies each fill that range exactly, no other value can be among them.
      const auto used = game.board().begin() + side * side;
      for (int kind = 1; kind <= side; ++kind) EXPECT_EQ(std::count(game.board().begin(), used, kind), side) << side;
      EXPECT_EQ(game.moves(), 0) << "the deal's own check counts no move";
      EXPECT_TRUE(game.optionsEnabled());
    }
}

TEST(FennavoCheck, EveryRowAndColumnMustHoldDifferentImages) {
  struct Case {
    std::vector<std::string> rows;
    bool latin;
    std::vector<int> rowCounts, columnCounts;
  };
  // The second board is a Latin square that isn't cyclic. The third and fourth fail in one
  // direction alone, and the last repeats a 1 in row 3 and in column 3, which leaves both at 3.
  const std::vector<Case> cases{
      {{"1234", "2341", "3412", "4123"}, true, {4, 4, 4, 4}, {4, 4, 4, 4}},
      {{"1234", "2143", "3412", "4321"}, true, {4, 4, 4, 4}, {4, 4, 4, 4}},
      {{"1234", "1234", "1234", "1234"}, false, {4, 4, 4, 4}, {1, 1, 1, 1}},
      {{"1111", "2222", "3333", "4444"}, false, {1, 1, 1, 1}, {4, 4, 4, 4}},
      {{"1234", "2341", "3421", "4113"}, false, {4, 4, 4, 3}, {4, 4, 4, 3}},
  };
  for (const Case& c : cases) {
    const Board board = BoardOf(c.rows);
    EXPECT_EQ(IsLatinSquare(board, 4), c.latin) << c.rows[1] << c.rows[2];
    for (int line = 0; line < 4; ++line) {
      EXPECT_EQ(DifferentInRow(board, 4, line), c.rowCounts[static_cast<std::size_t>(line)]) << line;
      EXPECT_EQ(DifferentInColumn(board, 4, line), c.columnCounts[static_cast<std::size_t>(line)]) << line;
    }
  }
  for (int side = kSmallestSide; side <= kLargestSide; ++side) {
    EXPECT_TRUE(IsLatinSquare(Cyclic(side), side)) << side;
    Board broken = Cyclic(side);
    // Row 0 still holds different images after this trade, but column 0 now has 2 in rows 0 and 1,
    // so the column check has to catch it.
    std::swap(broken[0], broken[1]);
    EXPECT_FALSE(IsLatinSquare(broken, side)) << side;
  }
}

TEST(FennavoPlay, SwapsUntilTheBoardIsALatinSquare) {
  FennavoGame game;
  game.setSide(4);
  Board board = Cyclic(4);
  std::swap(board[0], board[5]);  // 1 and 3 traded between (0, 0) and (1, 1)
  // Cells 10 and 15 also hold 1 and 3, so two separate swaps are needed to restore the square.
  std::swap(board[10], board[15]);
  game.setBoard(board);
  EXPECT_TRUE(game.swap(3, 3).empty()) << "dropped on itself: no move, no sound";
  EXPECT_EQ(game.moves(), 0);
  // A swap that doesn't solve the board gives the click alone; the first counted move also turns
  // the options off.
  EXPECT_EQ(game.swap(0, 5), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_FALSE(game.solved());
  // The cells are named in the opposite order to the trade above, which makes no difference to a
  // swap. The click comes before the caption and the ovation.
  const Effects effects = game.swap(15, 10);
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(effects, (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.swap(0, 1).empty()) << "the solved board is frozen";
}

TEST(FennavoPlay, ADealLyingSolvedIsSolvedInNoMoves) {
  FennavoGame game;
  game.setSide(5);
  // Laying a board runs the same check as a swap, so the solved caption and the ovation follow the
  // cleared caption, with no click because nothing was swapped.
  const Effects effects = game.setBoard(Cyclic(5));
  EXPECT_TRUE(game.solved());
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect(""), shell::CaptionEffect("M 0 :-)"),
                              shell::WaitingSoundEffect(shell::SND_OVATION)}));
}

}  // namespace
}  // namespace fennavo
