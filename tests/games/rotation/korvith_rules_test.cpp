// Korvith through its rules: the turned display, slides and jumps into the empty cell, the
// win test, random starts, and every start proved solvable.
#include "games/rotation/korvith/korvith_rules.h"
#include "reachable_positions.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace korvith {

namespace {

using Cell = std::pair<int, int>;

// Lists the 17 cells by rising x, then rising y. KeyOf and the table of place values further down
// both depend on this order, so a change here must suit both.
std::vector<Cell> BoardCells() {
  std::vector<Cell> cells;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (IsBoardCell(x, y)) cells.emplace_back(x, y);
  return cells;
}

// The goal: black in the left square, white in the right, the centre empty.
Board Swapped() {
  // Only the colours are exchanged. The empty cell keeps its place in the centre, and emptyX and
  // emptyY stay right without being touched.
  Board board = StandardStart();
  for (const auto& [x, y] : BoardCells()) {
    int& code = board.cellCode[std::size_t(x)][std::size_t(y)];
    // Both comparisons look at the old code within one expression, so a white piece turned black
    // is not turned back again.
    code = code == kWhite ? kBlack : code == kBlack ? kWhite : code;
  }
  return board;
}

// Reads the board as a number in base 3, one digit a cell, with the first cell as the highest
// digit. Boards with different contents get different keys, as long as the codes stay within 0 to
// 2.
std::uint64_t KeyOf(const Board& board) {
  static const std::vector<Cell> cells = BoardCells();
  std::uint64_t key = 0;
  for (const auto& [x, y] : cells) key = key * 3 + std::uint64_t(board.cellCode[std::size_t(x)][std::size_t(y)]);
  return key;
}

TEST(KorvithRules, TheDisplayShowsBothSquaresAsDiamonds) {
  int shown = 0;
  for (int row = 0; row < kDisplayRows; ++row)
    for (int column = 0; column < kDisplayColumns; ++column) {
      int x = -9, y = -9;
      // Fields without a board cell are skipped. For the others the way back from cell to field
      // must give the same row and column, so no cell can be shown in two places.
      if (!BoardCellOf(row, column, x, y)) continue;
      ++shown;
      EXPECT_EQ(DisplayRow(x, y), row);
      EXPECT_EQ(DisplayColumn(x, y), column);
    }
  // Two squares of 9 cells share the centre: 9 + 9 - 1 = 17.
  EXPECT_EQ(shown, 17);
  struct Case {
    int row, column;
    bool cell;
  };
  for (const Case c : {Case{2, 0, true}, Case{2, 4, true}, Case{2, 8, true}, Case{0, 4, false}, Case{4, 4, false},
                       Case{0, 0, false}, Case{4, 0, false}, Case{0, 8, false}, Case{4, 8, false}, Case{2, 1, false},
                       Case{1, 4, false}, Case{0, 2, true}, Case{0, 6, true}, Case{0, 1, false}}) {
    int x = 0, y = 0;
    EXPECT_EQ(BoardCellOf(c.row, c.column, x, y), c.cell) << c.row << "," << c.column;
  }
}

TEST(KorvithRules, TheFirstMovesComeFromTheTwoLinesThroughTheCentre) {
  // Beside the centre four pieces can slide, and behind them four can jump, two along each line.
  const std::set<Cell> movable{{1, 2}, {3, 2}, {2, 1}, {2, 3}, {0, 2}, {4, 2}, {2, 0}, {2, 4}};
  for (const Cell& c : BoardCells()) {
    // A successful call changes the board, so each cell is tried on a fresh one.
    Board board = StandardStart();
    EXPECT_EQ(MoveIntoEmpty(board, c.first, c.second), movable.count(c) == 1) << c.first << "," << c.second;
  }
  Board board = StandardStart();
  ASSERT_TRUE(MoveIntoEmpty(board, 2, 0));
  EXPECT_EQ(board.cellCode[2][2], kWhite) << "jumped over (2, 1)";
  EXPECT_EQ(board.cellCode[2][1], kWhite);
  EXPECT_EQ(board.cellCode[2][0], kEmpty);
  // The empty cell is stored twice, as a code in cellCode and as emptyX and emptyY. A move has to
  // update both.
  EXPECT_EQ(std::make_pair(board.emptyX, board.emptyY), std::make_pair(2, 0));
}

TEST(KorvithRules, NoMoveFromThreeAwayOrDiagonal) {
  Board board = StandardStart();
  // The piece from (0, 2) jumps over (1, 2) into the centre, which puts the gap at the edge with
  // cells three and four away in its line.
  ASSERT_TRUE(MoveIntoEmpty(board, 0, 2));
  const Board before = board;
  for (const Cell& c : {Cell{3, 2}, Cell{4, 2}, Cell{1, 1}, Cell{1, 3}, Cell{0, 2}, Cell{-1, 2}})
    EXPECT_FALSE(MoveIntoEmpty(board, c.first, c.second)) << c.first << "," << c.second;
  // A refused move must leave the cells as they were; callers may try any cell without saving the
  // board first.
  EXPECT_EQ(board.cellCode, before.cellCode);
  EXPECT_TRUE(MoveIntoEmpty(board, 2, 2)) << "two away, over (1, 2)";
}

TEST(KorvithRules, SolvedOnlyWithTheCentreEmpty) {
  EXPECT_TRUE(IsSwapped(Swapped()));
  EXPECT_FALSE(IsSwapped(StandardStart()));
  // Each board is one move away from the goal. The piece from (2, 1) is black and the one from (2,
  // 3) is white, so neither colour on the centre passes as a win.
  for (const Cell& from : {Cell{2, 1}, Cell{2, 3}}) {
    Board board = Swapped();
    ASSERT_TRUE(MoveIntoEmpty(board, from.first, from.second));
    EXPECT_FALSE(IsSwapped(board)) << "a piece on the centre";
  }
}

TEST(KorvithRules, AClickedMoveCountsAndTheLastReportsTheMoves) {
  shell::RandomSource random(1);
  KorvithGame game;
  EXPECT_EQ(game.NewPosition(random), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.ClickField(2, 2), Effects{}) << "two away on the display, but diagonal on the board";
  EXPECT_EQ(game.ClickField(0, 0), Effects{}) << "no board cell";
  EXPECT_EQ(game.ClickField(1, 2), Effects{}) << "between cells";
  EXPECT_EQ(game.ClickField(DisplayRow(1, 2), DisplayColumn(1, 2)), Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
  EXPECT_EQ(game.moveCount(), 1);
  // Only the board is replaced. The count keeps the one move made above, which is why the win
  // reports "M 2".
  game.boardForTests() = Swapped();
  MoveIntoEmpty(game.boardForTests(), 2, 3);  // a white piece on the centre, (2, 3) empty
  EXPECT_EQ(game.ClickField(DisplayRow(1, 2), DisplayColumn(1, 2)), Effects{}) << "diagonal to the empty cell";
  EXPECT_EQ(game.ClickField(DisplayRow(2, 3), DisplayColumn(2, 3)), Effects{}) << "the empty cell itself";
  EXPECT_EQ(game.ClickField(DisplayRow(2, 2), DisplayColumn(2, 2)),
            (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                     shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.locked());
  // The centre has just been emptied and (2, 1) lies beside it, so this click would be a legal
  // slide if the game were not locked.
  EXPECT_EQ(game.ClickField(DisplayRow(2, 1), DisplayColumn(2, 1)), Effects{});
}

TEST(KorvithRules, RandomStartsHoldEightOfEachColourAndOneEmptyCell) {
  shell::RandomSource random(5);
  KorvithGame game;
  game.SetRandomStarts(true, random);
  std::set<std::uint64_t> starts;
  for (int deal = 0; deal < 50; ++deal) {
    game.NewPosition(random);
    const Board& board = game.board();
    int counts[3] = {0, 0, 0};
    // The cell codes serve as indexes into `counts`, so they must be 0, 1 and 2.
    for (const auto& [x, y] : BoardCells()) ++counts[board.cellCode[std::size_t(x)][std::size_t(y)]];
    EXPECT_EQ(counts[kEmpty], 1);
    EXPECT_EQ(counts[kWhite], 8);
    EXPECT_EQ(counts[kBlack], 8);
    EXPECT_EQ(board.cellCode[std::size_t(board.emptyX)][std::size_t(board.emptyY)], kEmpty);
    starts.insert(KeyOf(board));
  }
  EXPECT_GT(starts.size(), 40u);
  // Switching the option off lays the standard start at once, with no call of NewPosition in
  // between.
  game.SetRandomStarts(false, random);
  EXPECT_EQ(game.board().cellCode, StandardStart().cellCode);
}

TEST(KorvithRules, EveryStartReachesTheGoal) {
  // All 17 x C(16, 8) ways to lay the pieces are one walk from the goal: random starts and
  // the standard start are solvable.
  // Whether a piece may move depends on where it stands and where the gap is, never on the
  // colours: the rules' moves, asked once for every gap, make a table for a quick walk.
  const std::vector<Cell> cells = BoardCells();
  // movers[i] holds the indexes of the cells whose piece may move when the gap is at cell i.
  std::vector<std::vector<int>> movers(cells.size());
  std::vector<std::uint64_t> placeValue(cells.size());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // The weight of each cell's digit in KeyOf: 1 for the last cell, 3 for the one before it, up
    // to 3 to the 16th for the first.
    placeValue[i] = 1;
    for (std::size_t j = i + 1; j < cells.size(); ++j) placeValue[i] *= 3;
    for (std::size_t a = 0; a < cells.size(); ++a) {
      Board board = StandardStart();
      // Exchanging the centre with cell i moves the gap there and keeps the piece counts right.
      // emptyX and emptyY must follow by hand, since MoveIntoEmpty works from the gap's place.
      std::swap(board.cellCode[std::size_t(cells[i].first)][std::size_t(cells[i].second)], board.cellCode[2][2]);
      board.emptyX = cells[i].first;
      board.emptyY = cells[i].second;
      if (MoveIntoEmpty(board, cells[a].first, cells[a].second)) movers[i].push_back(int(a));
    }
  }
  struct Gapped {
    std::uint64_t key;
    std::size_t gap;
  };
  const auto gapOf = [&](const Board& board) {
    std::size_t i = 0;
    while (cells[i] != Cell{board.emptyX, board.emptyY}) ++i;
    return Gapped{KeyOf(board), i};
  };
  // The walk starts at the goal, yet it proves that starts can reach it: a piece that slid or
  // jumped into the gap can go straight back, so every path also runs the other way.
  const auto reached = rotation_test::Reachable(
      gapOf(Swapped()), 129140163 /* 3 to the 17th */, [](const Gapped& g) { return g.key; },
      [&](const Gapped& at, auto visit) {
        for (int a : movers[at.gap]) {
          const std::uint64_t code = at.key / placeValue[std::size_t(a)] % 3;
          // Moves one digit without rebuilding the board: the piece's code is taken out at cell a
          // and added at the gap. A piece of code 2 going from the last cell to the one before
          // changes the key by -2 + 6. This needs the empty cell to be coded 0.
          visit(Gapped{at.key - code * placeValue[std::size_t(a)] + code * placeValue[at.gap], std::size_t(a)});
        }
      });
  // 17 places for the gap times 12870 ways to choose 8 of the other 16 cells for one colour make
  // 218790 positions.
  EXPECT_EQ(reached.count, 17u * 12870u);
  EXPECT_TRUE(reached.contains(KeyOf(StandardStart())));
}

}  // namespace

}  // namespace korvith
