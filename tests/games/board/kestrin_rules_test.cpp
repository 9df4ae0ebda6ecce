// Kestrin's moves, win tests, the user's clicks and the computer's search.
#include <gtest/gtest.h>

#include "games/board/kestrin/kestrin_rules.h"
#include "games/board/kestrin/kestrin_search.h"
#include "support/hunt_rules_test_support.h"

namespace kestrin {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using shell::CaptionEffect;
using shell::Effects;
using hunt_test::kClick;
using hunt_test::kOver;
using hunt_test::kRefused;

// Checks Kestrin's rules on bare boards and on games played without a window. Position builds a
// board in which piece 0 is White's and pieces 1 to 4 are Black's, filling both the piece list and
// the grid of cells. The plain tests hand such boards to LegalMoves and HasWon, while the game
// tests go through start and clickBox and compare the list of effects in its exact order. Where a
// game needs a rare position, the board is put in after start, which settles who is on turn.
Board Position(Square white, std::array<Square, 4> black) {
  Board board;
  for (auto& column : board.cells) column.fill(-1);
  board.pieces[0] = white;
  for (int k = 0; k < 4; ++k) board.pieces[k + 1] = black[k];
  // Cells hold 0 for White, 1 for Black and -1 for an empty square, so k > 0 gives the colour.
  // Nothing is checked: two pieces given one square would share a cell, and the list and the grid
  // would disagree.
  for (int k = 0; k < kPieces; ++k) board.cells[board.pieces[k].x][board.pieces[k].y] = static_cast<std::int8_t>(k > 0);
  return board;
}

// Boxes are counted along a row first: with eight columns, Box(5, 1) is 5 + 8 * 1 = 13.
int Box(int x, int y) { return x + kSize * y; }

TEST(KestrinBoard, StartMovesOfEachSide) {
  const Board start = StartBoard();
  EXPECT_EQ(LegalMoves(start, kWhite), (std::vector<Move>{{0, {2, 1}}, {0, {4, 1}}}));
  EXPECT_EQ(LegalMoves(start, kBlack), (std::vector<Move>{{1, {1, 6}},
                                                           {2, {1, 6}},
                                                           {2, {3, 6}},
                                                           {3, {3, 6}},
                                                           {3, {5, 6}},
                                                           {4, {5, 6}},
                                                           {4, {7, 6}}}));
}

TEST(KestrinBoard, BlackStepsOnlyForwardAndARowZeroPieceNeverMoves) {
  // White behind a black piece that stands in the middle; another black piece on row 0.
  const Board board = Position({4, 5}, {Square{3, 4}, {1, 0}, {6, 7}, {0, 7}});
  // Black moves towards row 0, so piece 1 on (3, 4) reaches only row 3, and piece 2 on row 0 adds
  // nothing. Piece 4 in column 0 has one target, as the other would lie off the board.
  const std::vector<Move> black = LegalMoves(board, kBlack);
  EXPECT_EQ(black, (std::vector<Move>{{1, {2, 3}}, {1, {4, 3}}, {3, {5, 6}}, {3, {7, 6}}, {4, {1, 6}}}));
  EXPECT_EQ(LegalMoves(board, kWhite), (std::vector<Move>{{0, {3, 6}}, {0, {5, 4}}, {0, {5, 6}}}));
}

TEST(KestrinBoard, WinTests) {
  struct Case {
    const char* what;
    Board board;
    int mover;
    bool won;
  };
  // "Below" means a larger y. White wins once no black piece has a larger y than its own, so
  // pieces on the same row do not hold it back; Black wins when White has no empty neighbour.
  const Case cases[] = {
      {"the black line below White", Position({3, 4}, {Square{0, 5}, {2, 5}, {4, 5}, {6, 5}}), kWhite, false},
      {"one black piece still below White", Position({3, 6}, {Square{0, 5}, {2, 5}, {4, 7}, {6, 5}}), kWhite, false},
      {"White below every black piece, some on its row", Position({3, 6}, {Square{1, 6}, {5, 6}, {4, 5}, {6, 5}}),
       kWhite, true},
      {"White in a corner, its one neighbour black", Position({7, 0}, {Square{6, 1}, {2, 7}, {4, 7}, {0, 7}}), kBlack,
       true},
      {"White at the edge with one empty neighbour", Position({0, 3}, {Square{1, 4}, {2, 7}, {4, 7}, {6, 7}}), kBlack,
       false},
      {"White shut in on all four sides", Position({3, 4}, {Square{2, 3}, {4, 3}, {2, 5}, {4, 5}}), kBlack, true},
  };
  for (const Case& c : cases) EXPECT_EQ(HasWon(c.board, c.mover), c.won) << c.what;
}

using KestrinGameTest = hunt_test::GameTest<KestrinGame>;

TEST_F(KestrinGameTest, TheWhitePieceMovesByOneClickAndRefusedSquaresSoundTen) {
  start(kWhite, 0);
  EXPECT_EQ(game.clickBox(Box(5, 1)), Effects{kRefused}) << "not a neighbour";
  EXPECT_EQ(game.clickBox(Box(0, 7)), Effects{kRefused}) << "a black piece";
  EXPECT_EQ(game.clickBox(Box(4, 1)), (Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.board().pieces[0], (Square{4, 1}));
  EXPECT_EQ(game.clickBox(Box(4, 1)), Effects{kRefused}) << "White's piece on Black's turn";
  EXPECT_EQ(game.clickBox(Box(1, 6)), Effects{kRefused}) << "Black moves only a selected piece";
}

TEST_F(KestrinGameTest, ABlackPieceIsSelectedThenMovedAndARefusedTargetTakesOnlyTheMarkOff) {
  start(kBlack, 0);
  EXPECT_TRUE(game.clickBox(Box(2, 7)).empty());
  EXPECT_EQ(game.selected(), 2);
  EXPECT_TRUE(game.selectionMarked());
  EXPECT_EQ(game.clickBox(Box(2, 5)), Effects{kRefused}) << "two rows up";
  // A refused target leaves the piece selected and clears only the mark, so the two are checked
  // apart.
  EXPECT_EQ(game.selected(), 2);
  EXPECT_FALSE(game.selectionMarked());
  EXPECT_TRUE(game.clickBox(Box(4, 7)).empty()) << "another piece of one's own is selected instead";
  EXPECT_EQ(game.selected(), 3);
  EXPECT_EQ(game.clickBox(Box(5, 6)), (Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.board().pieces[3], (Square{5, 6}));
  EXPECT_EQ(game.selected(), -1);
}

TEST_F(KestrinGameTest, TrappingWhiteWinsForBlackAndEndsTheGame) {
  start(kBlack, 0);
  game.boardForTests() = Position({7, 0}, {Square{5, 2}, {2, 7}, {4, 7}, {0, 7}});
  game.clickBox(Box(5, 2));
  EXPECT_EQ(game.clickBox(Box(6, 1)), (Effects{kClick, CaptionEffect("Black won"), kOver}));
  EXPECT_TRUE(game.gameOver());
  // After the end a click gives no effects at all, not even the refusal.
  EXPECT_TRUE(game.clickBox(Box(2, 7)).empty());
}

TEST_F(KestrinGameTest, BlackWithEveryPieceBlockedPassesItsTurn) {
  start(kWhite, 0);
  // Three black pieces on row 0; the fourth, below White, is blocked once White stands in front.
  game.boardForTests() = Position({2, 1}, {Square{0, 3}, {1, 0}, {3, 0}, {5, 0}});
  // From (0, 3) Black's only forward square is (1, 2), which White now fills. White has not won
  // yet, because row 3 is still below row 2; its next step to row 3 draws level and wins.
  EXPECT_EQ(game.clickBox(Box(1, 2)), (Effects{kClick, CaptionEffect("Black has no move - White's turn ")}));
  EXPECT_EQ(game.sideToMove(), kWhite);
  EXPECT_EQ(game.clickBox(Box(2, 3)), (Effects{kClick, CaptionEffect("White won"), kOver}));
}

TEST(KestrinSearch, TakesAWinAtOnceAndBlocksALossAtOnceLeavingTheBoardAsItWas) {
  hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, Move>(StartBoard(), kSearchDepth, 60, 60);
}

}  // namespace
}  // namespace kestrin
