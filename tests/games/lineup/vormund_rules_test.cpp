// Vormund: the start position, the lines of three in eight directions, Continue playing the
// board New Game set up, the 108-move draw, a side without a move passing, and the
// computer's search.
#include <gtest/gtest.h>

#include <array>

#include "games/lineup/vormund/vormund_rules.h"
#include "step_board_rows.h"
#include "support/hunt_rules_test_support.h"

namespace vormund {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using hunt_test::kClick;
using hunt_test::kOver;
using shell::CaptionEffect;

// Builds a board from text, string r being row r and character c column c, so "BBW." as the second
// string puts White at (1, 2).
Board Rows(const std::array<const char*, kBoardSize>& rows) {
  return lineup_test::BoardFromRows<Board>(rows, lineup_test::Coordinates::RowColumn);
}

TEST(VormundBoard, StartPositionsAlternateAndEitherColourMayHoldTheCorner) {
  // Indexed by the colour itself, so the corner's cell has to hold 0 or 1.
  std::array<bool, 2> corner{};
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    shell::RandomSource random(seed);
    const Board board = StartBoard(random);
    const int first = board.CellAt(0, 0);
    corner[first] = true;
    for (int c = 0; c < kBoardSize; ++c) {
      // With first = 1 the top row reads 1, 0, 1, 0 and the bottom row 0, 1, 0, 1.
      EXPECT_EQ(board.CellAt(0, c), (first + c) % 2);
      EXPECT_EQ(board.CellAt(3, c), (first + c + 1) % 2);
      EXPECT_EQ(board.CellAt(1, c), hunt::kEmpty);
      EXPECT_EQ(board.CellAt(2, c), hunt::kEmpty);
    }
    // The piece lists and the cells hold the same position twice, so they have to agree.
    for (int side : {kWhite, kBlack})
      for (int k = 0; k < kPieces; ++k) EXPECT_EQ(board.CellAt(board.pieces[side][k]), side);
  }
  EXPECT_TRUE(corner[kWhite] && corner[kBlack]);
}

TEST(VormundBoard, ThreeConsecutiveFieldsInAnyOfEightDirections) {
  struct Case {
    std::array<const char*, kBoardSize> rows;
    bool line;
    const char* why;
  };
  const Case cases[] = {
      {{".W..", "..W.", "...W", "W..."}, true, "a diagonal of three fields"},
      {{"...W", "..W.", ".W..", "...W"}, true, "the other diagonal"},
      {{"WW.W", "....", "....", "W..."}, false, "a row with a gap"},
      {{"WWWW", "....", "....", "...."}, true, "four in a row"},
      {{"W...", "W...", "....", "W..W"}, false, "a column with a gap"},
      {{"..W.", "..W.", "..W.", "W..."}, true, "a column"},
      {{"W...", "..W.", "....", ".W.W"}, false, "scattered"},
  };
  for (const Case& c : cases) EXPECT_EQ(HasLine(Rows(c.rows), kWhite), c.line) << c.why;
}

class VormundGameTest : public hunt_test::GameTest<VormundGame> {
 protected:
  hunt::HuntOptions options(int level, int whoFirst) const { return {kWhite, level, whoFirst}; }
  // The first click selects and the second steps; the effects returned are those of the second
  // click alone. The side merely labels a failure.
  shell::Effects clickMove(int side, Spot from, Spot to) {
    game.clickBox(VormundGame::BoxOf(from));
    EXPECT_EQ(game.selectedSpot(), from) << side;
    return game.clickBox(VormundGame::BoxOf(to));
  }
};

TEST_F(VormundGameTest, ContinuePlaysTheBoardNewGameSetUp) {
  // A start has just two colourings, so a board dealt afresh by Continue could match by luck in
  // one round.
  for (int round = 0; round < 4; ++round) {
    game.newGame(options(0, hunt::kYouFirst));
    const Board shown = game.board();
    game.pressContinue(options(0, hunt::kYouFirst));
    EXPECT_EQ(game.board(), shown);
  }
}

TEST_F(VormundGameTest, ShuttlingPiecesDrawsOnThe108thMove) {
  game.newGame(options(0, hunt::kYouFirst));
  const int corner = game.board().CellAt(0, 0);
  // The shuttle opens with the piece at (0, 0), so the side holding that corner has to begin.
  game.pressContinue(options(0, corner == kWhite ? hunt::kYouFirst : hunt::kOpponentFirst));
  shell::Effects last;
  for (int move = 0; move < kDrawLimit; ++move) {
    // Four moves make a cycle: (0, 0) down, (0, 1) down, (1, 0) up, (1, 1) up. The two columns
    // hold different colours, so the turns alternate, and no line of three arises on the way.
    const int column = move % 2, down = (move / 2) % 2 == 0 ? 1 : -1;
    const Spot from{down > 0 ? 0 : 1, column};
    last = clickMove(game.sideToMove(), from, {from.a + down, column});
    if (move < kDrawLimit - 1) { ASSERT_FALSE(game.gameOver()) << move; }
  }
  EXPECT_EQ(last, (shell::Effects{kClick, CaptionEffect("Draw"), kOver}));
  EXPECT_TRUE(game.gameOver());
}

// The computer's side hemmed in at the start: it passes instead of moving a piece it cannot.
TEST_F(VormundGameTest, AComputerWithoutAMovePassesItsTurn) {
  game.newGame(options(1, hunt::kOpponentFirst));
  // Set before Continue, which plays the board it finds. Black's four pieces are shut in by
  // White's and the edge; the empty (2, 2) touches (1, 1) only diagonally, which is no step.
  game.boardForTests() = Rows({"BBW.", "BBW.", "WW..", "...."});
  const shell::Effects effects = game.pressContinue(options(1, hunt::kOpponentFirst));
  EXPECT_EQ(effects, (shell::Effects{CaptionEffect("Black has no move - White's turn ")}));
  EXPECT_EQ(game.sideToMove(), kWhite);
  EXPECT_FALSE(game.computerToMove());
  const Board before = game.board();
  // White leaving (1, 2) opens a single way out, for the piece on (1, 1).
  EXPECT_EQ(clickMove(kWhite, {1, 2}, {1, 3}), (shell::Effects{kClick, CaptionEffect("Black's turn ")}));
  ASSERT_TRUE(game.computerToMove());
  // The computer's turn takes two calls: the first selects the piece, the second moves it.
  game.computerStep();
  EXPECT_EQ(game.selectedSpot(), (Spot{1, 1})) << "the only piece that can move now";
  game.computerStep();
  EXPECT_EQ(game.board().CellAt(1, 2), kBlack);
  EXPECT_NE(game.board(), before);
}

TEST(VormundSearch, TakesWinsAndBlocksLossesAtBothLevels) {
  shell::RandomSource random(9);
  const Board start = StartBoard(random);
  for (int level : {1, 2})
    hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, StepMove>(start, lineup::StepLevelDepth(level), 30, 80);
}

}  // namespace
}  // namespace vormund
