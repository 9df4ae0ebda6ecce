// Sarrevi's rules without a window: the "at least" tests of the seven combinations, the deal
// and its shuffle, and swaps from the deal to the solved board.
#include "games/tiles/sarrevi/sarrevi_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sarrevi {
namespace {

// Empty is one above the highest kind, so it moves with the number of kinds: 8 here, 7 with six
// kinds, 9 with eight.
constexpr std::int16_t E = kDefaultKinds + 1;  // the empty value with seven kinds

Effects Click() { return {shell::WaitingSoundEffect(shell::SND_CLICK)}; }

// A board of seven rows of five characters: '.' empty, '1'..'8' a kind.
Board BoardOf(const std::vector<std::string>& rows, int kinds = kDefaultKinds) {
  // The text is not checked: rows must hold at least seven strings of at least five characters. An
  // '8' is a kind just when kinds is 8; with seven kinds it gives the same value as '.'.
  Board board{};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      const char ch = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      board[static_cast<std::size_t>(r * kColumns + c)] = static_cast<std::int16_t>(ch == '.' ? kinds + 1 : ch - '0');
    }
  return board;
}

// Seven rows that each hold their combination.
const std::vector<std::string> kSolved = {"11...", "222..", "3344.", "55666", "12345", "7777.", "33333"};

// Each case names the row it is judged as, since the row number picks the combination: "11122"
// holds as row 2 and as row 3 but not as row 5.
TEST(SarreviCombinations, EveryTestIsAnAtLeastTestAndEmptyCellsCountForNothing) {
  struct Case {
    int row;
    const char* cells;
    bool holds;
    const char* why;
  };
  const Case cases[] = {
      {0, "12.34", false, "no kind twice"},
      {0, "1.1..", true, "two of a kind among empty cells"},
      {0, "111..", true, "a triple is a pair as well"},
      {0, ".....", false, "an empty row"},
      {1, "11.22", false, "two pairs are no triple"},
      {1, "1111.", true, "four of a kind is a triple"},
      {2, "1122.", true, "two pairs"},
      {2, "1111.", false, "two pairs need two different kinds"},
      {2, "111.2", false, "a triple and a single"},
      {2, "11122", true, "a full is two pairs as well"},
      {3, "11122", true, "three of one kind and two of another"},
      {3, "22.12", false, "a triple alone"},
      {3, "11223", false, "two pairs are no full"},
      {3, "11111", false, "five of a kind has no second kind"},
      {4, "12345", true, "five different pieces"},
      {4, "7654.", false, "an empty cell spoils the row"},
      {4, "12341", false, "a kind twice"},
      {5, "1111.", true, "four of a kind"},
      {5, "11111", true, "five of a kind is a poker as well"},
      {5, "111.1", true, "the empty cell may lie between"},
      {5, "11122", false, "a full is no poker"},
      {6, "11111", true, "five of a kind"},
      {6, "1111.", false, "four of a kind and an empty cell"},
  };
  for (const Case& c : cases) {
    Row row{};
    for (int i = 0; i < kColumns; ++i) row[static_cast<std::size_t>(i)] = c.cells[i] == '.' ? E : c.cells[i] - '0';
    EXPECT_EQ(RowHolds(c.row, row, kDefaultKinds), c.holds) << kCombinations[static_cast<std::size_t>(c.row)].label
                                                           << " " << c.cells << ": " << c.why;
  }
}

TEST(SarreviDeal, TheSolutionShowsEveryCombinationAndTheShuffleKeepsItsPieces) {
  for (int kinds = kFewestKinds; kinds <= kMostKinds; ++kinds)
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
      SCOPED_TRACE(testing::Message() << kinds << " kinds, seed " << seed);
      // Each round has a generator of its own, so the kinds and the seed in the trace are enough
      // to repeat a failure.
      shell::RandomSource random(seed);
      const Board solution = GenerateSolution(kinds, random);
      for (int row = 0; row < kRows; ++row) ASSERT_TRUE(RowHolds(row, RowOf(solution, row), kinds)) << "row " << row;
      const auto empty = static_cast<std::int16_t>(kinds + 1);
      // The first three rows leave 3, 2 and 1 cells free and the four of a kind leaves 1, which
      // makes 7 for any number of kinds.
      EXPECT_EQ(std::count(solution.begin(), solution.end(), empty), 7);
      for (std::int16_t v : solution) ASSERT_TRUE(v >= 1 && v <= kinds + 1);
      const Row diff = RowOf(solution, 4);
      // The bound fits a run of five neighbouring kinds, whose start can be at most kinds - 4:
      // with eight kinds the highest run is 4 to 8.
      EXPECT_TRUE(diff[0] >= 1 && diff[0] <= kinds - 4);
      if (kinds == 6) {
        EXPECT_TRUE(diff == (Row{1, 2, 3, 4, 5}) || diff == (Row{2, 3, 4, 5, 6}));
      }
      EXPECT_NE(solution[5 * kColumns], solution[6 * kColumns]) << "the five of a kind differ from the four";

      Board shuffled = Shuffle(solution, random);
      // Sorting both boards removes the order, so equal results mean that the shuffle neither
      // lost, added nor changed a piece.
      Board sortedSolution = solution;
      std::sort(shuffled.begin(), shuffled.end());
      std::sort(sortedSolution.begin(), sortedSolution.end());
      EXPECT_EQ(shuffled, sortedSolution);
    }
}

TEST(SarreviDeal, ANewGameShowsTheTitleAloneAndKeepsItsSolution) {
  shell::RandomSource random(7);
  SarreviGame game(random);
  game.setKinds(8);
  EXPECT_EQ(game.newGame().front(), shell::CaptionEffect(""));
  EXPECT_EQ(game.kinds(), 8);
  EXPECT_EQ(game.emptyValue(), 9);
  EXPECT_EQ(game.moves(), 0);
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_TRUE(game.boardOpen());
  Board board = game.board(), solution = game.solution();
  // A shuffle could by chance give the solution back; the fixed seed makes the outcome the same on
  // each run.
  EXPECT_NE(board, solution);
  std::sort(board.begin(), board.end());
  std::sort(solution.begin(), solution.end());
  EXPECT_EQ(board, solution);
  // The game still stands at 8 kinds, so the result shows that a number below the range is raised
  // to its lower end and not ignored.
  game.setKinds(3);
  EXPECT_EQ(game.kinds(), kFewestKinds);
}

TEST(SarreviPlay, SwapsCountUntilEveryRowHoldsAndTheBoardCloses) {
  SarreviGame game;
  // The solved board with a 1 of the top row's pair traded for a 3 of the bottom row.
  game.setBoard(BoardOf({"1.3..", "222..", "3344.", "55666", "12345", "7777.", "13333"}));
  EXPECT_FALSE(game.solved());
  EXPECT_FALSE(game.rowHolds(0));
  EXPECT_FALSE(game.rowHolds(6));
  EXPECT_TRUE(game.rowHolds(5));
  EXPECT_EQ(game.moves(), 0);

  EXPECT_TRUE(game.swap(0, 0).empty()) << "dropped where it began";
  EXPECT_TRUE(game.swap(1, 3).empty()) << "an empty cell is not dragged";
  // The two refused swaps neither count as moves nor close the options.
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.moves(), 0);

  // Cell 30 begins the bottom row. Its 1 goes to cell 1 and leaves an empty cell behind, so the
  // top row becomes 1 1 3 and the bottom row is down to four 3s.
  EXPECT_EQ(game.swap(30, 1), Click()) << "a piece onto an empty cell";
  EXPECT_TRUE(game.rowHolds(0)) << "1 1 3 holds a pair";
  EXPECT_FALSE(game.rowHolds(6));
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_EQ(game.moves(), 1);
  // The 3 in cell 2 fills cell 30, which completes the last open row. The order of the effects is
  // part of the test: the click, the caption with the move count, then the ovation.
  EXPECT_EQ(game.swap(2, 30), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("M 2 :-)"),
                                       shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_FALSE(game.boardOpen());
  EXPECT_TRUE(game.swap(0, 1).empty()) << "the solved board is closed";
  EXPECT_EQ(game.moves(), 2);
}

TEST(SarreviPlay, ABoardDealtSolvedIsSolvedAtOnceInNoMoves) {
  SarreviGame game;
  // There is no click among the effects, because no swap took place. setBoard itself checks for a
  // solved board, after it has cleared the caption.
  EXPECT_EQ(game.setBoard(BoardOf(kSolved)), (Effects{shell::CaptionEffect(""), shell::CaptionEffect("M 0 :-)"),
                                                       shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.solved());
  EXPECT_TRUE(game.holdsAll());
}

TEST(SarreviPlay, TheSolutionIsShownAndClosesTheBoardUntilANewGame) {
  shell::RandomSource random(3);
  SarreviGame game(random);
  game.newGame();
  // An empty cell cannot be dragged, so the swap starts at cell 0 if that holds a piece and at
  // cell 1 otherwise.
  const int from = game.draggable(0) ? 0 : 1;
  game.swap(from, from == 0 ? 1 : 0);
  EXPECT_EQ(game.showSolution(), Effects{shell::CaptionEffect("Solution")});
  // The solution takes the place of the player's own arrangement on the board, so there is nothing
  // left to play on with.
  EXPECT_EQ(game.board(), game.solution());
  EXPECT_TRUE(game.solutionShown());
  EXPECT_FALSE(game.boardOpen());
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_TRUE(game.swap(5, 6).empty());
  game.newGame();
  EXPECT_FALSE(game.solutionShown());
  EXPECT_TRUE(game.boardOpen());
  EXPECT_TRUE(game.optionsEnabled());
}

}  // namespace
}  // namespace sarrevi
