// Zarrow's generated boards checked as trees over many seeds, the quarter turns, and play on
// small boards of the tests' own.
#include "games/logic/zarrow/zarrow_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zarrow {
namespace {

// Checks the generator by properties that must hold for any seed, and the rules of play on a
// hand-made comb whose flow is easy to predict. A board is laid out together with its solution and
// a scramble count, after which the flood from the centre marks the cells it reaches. Play goes
// through SpinPipe, which returns the effects to show and ignores presses once the board is
// finished. This constant sets how many seeds are tried for each board size.
constexpr int kSeedsPerSize = 60;

// For checks where one effect matters and the others returned with it do not.
bool Has(const Effects& effects, const shell::Effect& effect) {
  for (const shell::Effect& e : effects)
    if (e == effect) return true;
  return false;
}

// A 5 x 5 comb: a spine down column 1 and a straight row to the right of each of its cells,
// ending in column 5. The start cell (3, 3) lies in the middle row.
Grid Comb() {
  // The comb is itself a tree: 13 openings in the spine and 7 in each of the five rows make 48,
  // which is two for each of its 24 joints.
  Grid g{};
  g[1][1] = CodeOfSides(kDown | kRight);
  for (int row = 2; row <= 4; ++row) g[row][1] = CodeOfSides(kUp | kDown | kRight);
  g[5][1] = CodeOfSides(kUp | kRight);
  for (int row = 1; row <= 5; ++row) {
    for (int column = 2; column <= 4; ++column) g[row][column] = CodeOfSides(kLeft | kRight);
    g[row][5] = CodeOfSides(kLeft);
  }
  return g;
}

TEST(ZarrowTurns, AQuarterTurnMovesEveryOpeningClockwiseAndFourGiveTheCodeBack) {
  // code -> its code after one clockwise quarter turn
  const int turned[kPieceCodes] = {0, 2, 1, 6, 3, 4, 5, 10, 7, 8, 9, 13, 14, 12, 11};
  // The table forms cycles: 1 and 2 swap, 3 goes to 6, 5, 4 and back, and 11 goes to 13, 12, 14
  // and back. Four turns therefore restore each code, though some return sooner.
  for (int code = 0; code < kPieceCodes; ++code) {
    SCOPED_TRACE(code);
    EXPECT_EQ(TurnPipeRight(code), turned[code]);
    int c = code;
    for (int i = 0; i < 4; ++i) c = TurnPipeRight(c);
    EXPECT_EQ(c, code);
  }
  // Border cells have no direction, so a turn must leave them as they are.
  EXPECT_EQ(TurnPipeRight(kFrame), kFrame);
}

TEST(ZarrowBoards, EveryGeneratedBoardIsATreeOverAllCellsThatTheScrambleTurned) {
  for (int n = kMinSize; n <= kMaxSize; ++n) {
    for (int seed = 1; seed <= kSeedsPerSize; ++seed) {
      SCOPED_TRACE(testing::Message() << n << "x" << n << " seed " << seed);
      // The multiplier is far larger than any board size, so each pair of size and seed gets its
      // own random sequence; size 5 with seed 1 uses 7924.
      shell::RandomSource random(static_cast<std::uint32_t>(seed * 7919 + n));
      ZarrowGame game(random);
      game.setSize(n);
      const Grid& s = game.solution();
      int openings = 0;
      bool matched = true;
      for (int row = 0; row <= n + 1; ++row) {
        for (int column = 0; column <= n + 1; ++column) {
          const bool frame = row == 0 || column == 0 || row == n + 1 || column == n + 1;
          if (frame) continue;
          // Stops at an empty cell, as a generated board has to fill the whole square.
          ASSERT_NE(s[row][column], kEmpty);
          const int sides = OpenSides(s[row][column]);
          openings += __builtin_popcount(static_cast<unsigned>(sides));
          // Every opening must meet an opposite one in the neighbouring cell. The results gather
          // in one flag, so a bad board gives one failure and not one for each cell.
          if (sides & kDown) matched &= (OpenSides(s[row + 1][column]) & kUp) != 0;
          if (sides & kUp) matched &= (OpenSides(s[row - 1][column]) & kDown) != 0;
          if (sides & kLeft) matched &= (OpenSides(s[row][column - 1]) & kRight) != 0;
          if (sides & kRight) matched &= (OpenSides(s[row][column + 1]) & kLeft) != 0;
        }
      }
      EXPECT_TRUE(matched) << "an opening faces no opening";
      // Each joint is counted from both of its cells, hence the half: 48 openings on a 5 x 5 board
      // are 24 joints. Together with the flood check below, this rules out loops.
      EXPECT_EQ(openings / 2, n * n - 1) << "a tree has one edge fewer than cells";
      EXPECT_GT(game.scrambleCount(), 0);
      EXPECT_EQ(game.filledCells(), n * n);

      // Connected: the flood over the solution reaches every cell.
      ZarrowGame check(random);
      check.setSize(n);
      // The solution serves as the board as well. The scramble count must be above zero, because
      // the flood does not run at zero.
      check.layOut(s, s, game.scrambleCount());
      EXPECT_EQ(check.reachedCount(), n * n);
      EXPECT_TRUE(check.finished());
    }
  }
}

TEST(ZarrowBoards, TheFloodStartsFromTheCentreCell) {
  struct Case {
    int n, start;
  };
  // The start is (n + 1) / 2 rounded down, so a board of 10, which has no middle cell, starts at
  // 5.
  for (const Case c : {Case{5, 3}, Case{7, 4}, Case{10, 5}}) {
    SCOPED_TRACE(c.n);
    ZarrowGame game;
    game.setSize(c.n);
    Grid upright{};
    // This fills the border cells too; the reached count of n shows that the flood still stops at
    // the edge of the board.
    for (auto& row : upright) row.fill(CodeOfSides(kUp | kDown));
    game.layOut(upright, upright, 1);
    // Upright straights carry the water up and down the start's column only.
    for (int row = 1; row <= c.n; ++row)
      for (int column = 1; column <= c.n; ++column) EXPECT_EQ(game.reached(row, column), column == c.start);
    EXPECT_EQ(game.reachedCount(), c.n);
  }
}

TEST(ZarrowBoards, NothingFlowsWhileTheScrambleTurnedNothing) {
  ZarrowGame game;
  game.setSize(5);
  game.layOut(Comb(), Comb(), 0);
  // The comb is complete, but with a scramble count of 0 only the start cell counts as reached, so
  // an unscrambled board is not taken for a win.
  EXPECT_EQ(game.reachedCount(), 1);
  EXPECT_FALSE(game.finished());
}

class ZarrowPlay : public testing::Test {
 protected:
  void SetUp() override {
    game.setSize(5);
    board = Comb();
  }
  // Tests change the board member first and then call this. The comb is passed as the solution,
  // and a count of 1 lets the flood run.
  Effects start() { return game.layOut(board, Comb(), 1); }

  ZarrowGame game;
  Grid board;
};

TEST_F(ZarrowPlay, ARightPressTurnsClockwiseAndALeftPressAnticlockwise) {
  struct Case {
    int button, after;
  };
  // The member board is not changed by SpinPipe, so each round begins with code 13 at (1, 5), and
  // laying it out again sets the move count back to zero.
  for (const Case c : {Case{kRightButton, 12}, Case{kLeftButton, 11}}) {
    // Without this the comb would be finished at once and the press ignored.
    board[2][5] = 14;  // an end turned away, so that the board is open
    start();
    game.SpinPipe(1, 5, c.button);
    EXPECT_EQ(game.board()[1][5], c.after);  // 13 is the end open to the left
    EXPECT_EQ(game.moves(), 1);
    EXPECT_FALSE(game.optionsEnabled());
  }
}

TEST_F(ZarrowPlay, TheTurnThatCompletesTheBoardWinsWithTheOvationAlone) {
  // The end piece now opens upwards, away from its row, so only this one of the 25 cells is cut
  // off.
  board[4][5] = TurnPipeRight(board[4][5]);
  start();
  EXPECT_EQ(game.reachedCount(), 24);
  EXPECT_TRUE(game.optionsEnabled());
  // A left press turns anticlockwise and so undoes the clockwise turn exactly.
  const Effects effects = game.SpinPipe(4, 5, kLeftButton);
  // The whole list is compared, which also shows that the winning turn plays no click.
  EXPECT_EQ(effects, (Effects{shell::CaptionEffect("M 1 :-)"), shell::WaitingSoundEffect(shell::SND_OVATION)}));
  EXPECT_TRUE(game.finished());
  EXPECT_FALSE(game.boardEnabled());
}

TEST_F(ZarrowPlay, ATurnThatLeavesTheBoardOpenClicks) {
  board[4][5] = TurnPipeRight(board[4][5]);
  start();
  EXPECT_EQ(game.SpinPipe(2, 3, kRightButton), (Effects{shell::WaitingSoundEffect(shell::SND_CLICK)}));
  EXPECT_FALSE(game.finished());
}

TEST_F(ZarrowPlay, PressesThatMustChangeNothing) {
  struct Case {
    const char* what;
    int row, column, button;
    bool solveFirst, solutionFirst;
  };
  const Case cases[] = {
      {"middle press", 4, 5, kMiddleButton, false, false},
      {"empty cell", 5, 5, kLeftButton, false, false},
      {"after a win", 4, 5, kRightButton, true, false},
      {"after Solution", 4, 5, kRightButton, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rebuilt for each case, so that changes made for one cannot reach the next.
    board = Comb();
    board[5][5] = kEmpty;
    board[4][5] = TurnPipeRight(board[4][5]);
    start();
    // The first press brings the piece back and wins; the second is already ignored, as the press
    // under test must be.
    if (c.solveFirst) game.SpinPipe(4, 5, kLeftButton), game.SpinPipe(4, 5, kLeftButton);
    if (c.solutionFirst) game.ShowPipeSolution();
    const Grid before = game.board();
    const int moves = game.moves();
    // An ignored press must leave no trace: no effects, no turned piece and no counted move.
    EXPECT_TRUE(game.SpinPipe(c.row, c.column, c.button).empty());
    EXPECT_EQ(game.board(), before);
    EXPECT_EQ(game.moves(), moves);
  }
}

TEST_F(ZarrowPlay, ABoardWithAnEmptyCellIsWonOnItsFilledCells) {
  board[5][5] = kEmpty;
  // The neighbour of the empty cell becomes an end, so that no opening points into the gap. The
  // solution is copied before the turn that scrambles this piece.
  board[5][4] = CodeOfSides(kLeft);
  Grid solution = board;
  board[5][4] = TurnPipeRight(board[5][4]);
  game.layOut(board, solution, 1);
  // The win is measured against the 24 filled cells, not the 25 of the full square.
  EXPECT_EQ(game.filledCells(), 24);
  EXPECT_EQ(game.SpinPipe(5, 4, kLeftButton).front(), shell::CaptionEffect("M 1 :-)"));
}

TEST_F(ZarrowPlay, SolutionPutsBackTheGeneratedBoardAllReached) {
  shell::RandomSource random(99);
  ZarrowGame generated(random);
  generated.setSize(6);
  // One press first, so that the board has a move of the player's to be replaced.
  generated.SpinPipe(1, 1, kRightButton);
  EXPECT_TRUE(Has(generated.ShowPipeSolution(), shell::CaptionEffect("Solution")));
  EXPECT_EQ(generated.board(), generated.solution());
  // All 36 cells of the 6 x 6 board are reached, but the board is closed to further play.
  EXPECT_EQ(generated.reachedCount(), 36);
  for (int row = 1; row <= 6; ++row)
    for (int column = 1; column <= 6; ++column) EXPECT_TRUE(generated.reached(row, column));
  EXPECT_FALSE(generated.boardEnabled());
}

TEST(ZarrowGameFlow, ANewGameOpensTheOptionsAgainAndASizeOutsideTheMenuIsRefused) {
  ZarrowGame game;
  game.newGame();
  // Any press that turns a pipe starts play, which closes the options until the next new game.
  game.SpinPipe(1, 1, kRightButton);
  EXPECT_FALSE(game.optionsEnabled());
  EXPECT_TRUE(game.solutionEnabled());
  game.newGame();
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.moves(), 0);
  // A refused size gives no effects and leaves the current size in place.
  EXPECT_TRUE(game.setSize(11).empty());
  EXPECT_EQ(game.size(), kDefaultSize);
}

}  // namespace
}  // namespace zarrow
