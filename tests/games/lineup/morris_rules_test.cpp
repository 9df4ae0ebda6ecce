// Three Men's Morris: wins by a line and by blocking in the placing phase, the diagonals that
// do not count, the 108-move draw, the user's clicks, the computer's placements and two-step
// moves, and its search.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "games/lineup/morris/morris_rules.h"
#include "step_board_rows.h"
#include "support/hunt_rules_test_support.h"

namespace morris {
namespace {

using hunt::kBlack;
using hunt::kWhite;
using hunt_test::kClick;
using hunt_test::kOver;
using shell::CaptionEffect;

// Checks positions, whole games and the search without a window. Positions are written as three
// strings, the string index being y and the character index x, and become boards for HasWon,
// LegalMoves, play and undo. Game tests call start first, then send box numbers to clickBox and
// compare the returned effects exactly and in order. Board, side to move, selection and move count
// carry over from click to click, so the order of boxes in a list decides which side gets which
// piece.
Board Rows(const std::array<const char*, kBoardSize>& rows) {
  return lineup_test::BoardFromRows<Board>(rows, lineup_test::Coordinates::ColumnRow);
}

// Numbers run along x first, so Box(2, 1) is 2 + 3 * 1 = 5.
int Box(int x, int y) { return x + kBoardSize * y; }

TEST(MorrisBoard, LinesAndBlocks) {
  struct Case {
    std::array<const char*, kBoardSize> rows;
    int mover;
    bool won;
    const char* why;
  };
  // The mover is the side that has just moved, so a block is judged by whether the other side can
  // still step. In the fifth case White's free neighbours, (1, 2) and (2, 1), can be reached only
  // diagonally; in the sixth, (0, 1) can step to (0, 2).
  const Case cases[] = {
      {{"WWW", "BB.", "..."}, kWhite, true, "a row"},
      {{"BW.", "BW.", ".W."}, kWhite, true, "a column"},
      {{"W.B", ".WB", "..W"}, kWhite, false, "a diagonal does not count"},
      {{"B.W", ".W.", "W.B"}, kWhite, false, "nor the other diagonal"},
      {{"WWB", "WB.", "B.."}, kBlack, true, "White blocked; its diagonal way out does not count"},
      {{"WWB", "WB.", "..B"}, kBlack, false, "White can step down"},
      {{"WW.", "BB.", "..."}, kBlack, false, "a side with pieces to place is never blocked"},
  };
  for (const Case& c : cases) EXPECT_EQ(HasWon(Rows(c.rows), c.mover), c.won) << c.why;
}

TEST(MorrisBoard, PlacementsWhileAPieceIsOffThenStepsAlongRowsAndColumns) {
  const Board two = Rows({"W..", ".B.", "..."});
  const std::vector<StepMove> places = LegalMoves(two, kWhite);
  // Nine points less the two taken. A placement is written as a move whose offsets are the target
  // plus one, so {1, 1, 2} puts piece 1 on (0, 1) and {1, 3, 3} puts it on (2, 2).
  ASSERT_EQ(places.size(), 7u);
  EXPECT_EQ(places.front(), (StepMove{1, 1, 2})) << "piece 1 to (0, 1): x by x, y by y within";
  EXPECT_EQ(places.back(), (StepMove{1, 3, 3}));
  const Board full = Rows({"W.B", "BWW", "B.."});
  // With all three pieces down each entry is a single step: the corner piece can only go right,
  // the centre piece up or down, and the piece at (2, 1) only down.
  EXPECT_EQ(LegalMoves(full, kWhite),
            (std::vector<StepMove>{{0, 1, 0}, {1, 0, -1}, {1, 0, 1}, {2, 0, 1}}));
  Board board = full;
  board.play(kWhite, {1, 0, 1});
  EXPECT_EQ(board.cells, Rows({"W.B", "B.W", "BW."}).cells);
  board.undo(kWhite, {1, 0, 1});
  // Compares the whole board and not just the cells, so undo must bring back everything that play
  // changed.
  EXPECT_EQ(board, full);
}

class MorrisGameTest : public hunt_test::GameTest<MorrisGame> {
 protected:
  // At level 0 no computer plays, and the clicks move both sides in turn.
  void start(int level, int whoFirst = hunt::kYouFirst) { GameTest::start(kWhite, level, whoFirst); }
  // Returns the effects of the last click only; what earlier clicks returned is dropped.
  shell::Effects clicks(std::initializer_list<int> boxes) {
    shell::Effects last;
    for (int box : boxes) last = game.clickBox(box);
    return last;
  }
};

TEST_F(MorrisGameTest, PlacingALineWinsAtOnceTheSixthPlacementIncluded) {
  start(0);
  EXPECT_EQ(clicks({Box(0, 0), Box(0, 1), Box(1, 0), Box(1, 1)}), (shell::Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.clickBox(Box(2, 0)), (shell::Effects{kClick, CaptionEffect("White won"), kOver}));
  EXPECT_TRUE(game.gameOver());
  EXPECT_TRUE(game.clickBox(Box(2, 2)).empty()) << "nothing after the end";

  start(0);
  // Black's boxes are the second, fourth and sixth, which fill the column x = 2.
  EXPECT_EQ(clicks({Box(0, 0), Box(2, 0), Box(1, 1), Box(2, 1), Box(0, 2), Box(2, 2)}),
            (shell::Effects{kClick, CaptionEffect("Black won"), kOver}));
  EXPECT_EQ(game.moveCount(), 6);
}

TEST_F(MorrisGameTest, ADiagonalPlacedGoesOnAndBlockingOnTheSixthPlacementWins) {
  start(0);
  EXPECT_EQ(clicks({Box(0, 0), Box(1, 0), Box(1, 1), Box(2, 0), Box(2, 2)}),
            (shell::Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_FALSE(game.gameOver());
  EXPECT_TRUE(game.clickBox(Box(1, 1)).empty()) << "an occupied point takes no piece";

  start(0);
  // White ends on (0, 0), (1, 0) and (0, 1). Black's last piece on (0, 2) closes the only free
  // neighbour, so White, with no piece left to place, cannot move.
  clicks({Box(0, 0), Box(2, 0), Box(1, 0), Box(1, 1), Box(0, 1)});
  EXPECT_EQ(game.clickBox(Box(0, 2)), (shell::Effects{kClick, CaptionEffect("Black won"), kOver}));
}

TEST_F(MorrisGameTest, StepsBySelectionAndTheSelectionTakenBack) {
  start(0);
  clicks({Box(0, 0), Box(2, 0), Box(1, 1), Box(0, 1), Box(2, 1), Box(1, 2)});
  ASSERT_EQ(game.board(), Rows({"W.B", "BWW", ".B."}));
  EXPECT_TRUE(game.clickBox(Box(2, 0)).empty()) << "Black's piece on White's turn";
  EXPECT_EQ(game.selected(), -1);
  game.clickBox(Box(1, 1));
  EXPECT_EQ(game.selectedSpot(), (Spot{1, 1}));
  // A click on another of White's own pieces does not switch the selection; it has to be taken
  // back first.
  EXPECT_TRUE(game.clickBox(Box(2, 1)).empty()) << "another piece";
  EXPECT_TRUE(game.clickBox(Box(2, 2)).empty()) << "a diagonal step";
  EXPECT_EQ(game.selectedSpot(), (Spot{1, 1}));
  game.clickBox(Box(1, 1));
  EXPECT_EQ(game.selected(), -1) << "the selected piece again takes the selection back";
  game.clickBox(Box(0, 0));
  EXPECT_EQ(game.clickBox(Box(1, 0)), (shell::Effects{kClick, CaptionEffect("Black's turn ")}));
  EXPECT_EQ(game.board(), Rows({".WB", "BWW", ".B."}));
}

// Two pieces shuttling to and fro on a board where no step wins.
TEST_F(MorrisGameTest, The108thMoveDrawsUnlessItWins) {
  // The four steps in the cycle bring the position back, so any multiple of four moves ends on
  // this board with White to move.
  const Board shuttle = Rows({"W.B", "B.W", "WB."});
  const std::array<std::pair<int, int>, 4> cycle{{{Box(0, 0), Box(1, 0)}, {Box(1, 2), Box(1, 1)},
                                                   {Box(1, 0), Box(0, 0)}, {Box(1, 1), Box(1, 2)}}};
  const auto play = [&](int moves) {
    start(0);
    // Replaces only the position. The move count stays at zero after start, so the limit is
    // reached by the shuttle's steps alone.
    game.boardForTests() = shuttle;
    shell::Effects last;
    for (int m = 0; m < moves; ++m) {
      // All pieces are on the board, so a move takes two clicks, one to select and one to step.
      game.clickBox(cycle[m % 4].first);
      last = game.clickBox(cycle[m % 4].second);
    }
    return last;
  };
  EXPECT_EQ(play(kDrawLimit), (shell::Effects{kClick, CaptionEffect("Draw"), kOver}));
  EXPECT_TRUE(game.gameOver());

  // A win on the last move counts as the win: four plies before the limit, find a line of play
  // whose fourth move alone wins.
  play(kDrawLimit - 4);
  std::vector<StepMove> line;
  // Depth-first search that keeps the current path in line: a failed move is popped, while on
  // success the path is left in place for the replay. The first three moves must not win, or the
  // game would end before the limit. Boards are passed by value, so going back needs no undo.
  const std::function<bool(Board, int)> find = [&](Board board, int side) {
    for (const StepMove& m : LegalMoves(board, side)) {
      Board next = board;
      next.play(side, m);
      const bool wins = HasWon(next, side);
      line.push_back(m);
      if (line.size() == 4 ? wins : !wins && find(next, 1 - side)) return true;
      line.pop_back();
    }
    return false;
  };
  // 104 moves are 26 full cycles, so White is to move here and the fourth move, number 108, is
  // Black's.
  ASSERT_TRUE(find(game.board(), game.sideToMove()));
  shell::Effects last;
  for (const StepMove& m : line) {
    const int side = game.sideToMove();
    // The offsets are relative to the piece's present spot, so it is read afresh from the game
    // before each move.
    const Spot from = game.board().pieces[side][m.piece];
    game.clickBox(Box(from.a, from.b));
    last = game.clickBox(Box(from.a + m.da, from.b + m.db));
  }
  EXPECT_EQ(game.moveCount(), kDrawLimit);
  EXPECT_EQ(last, (shell::Effects{kClick, CaptionEffect("Black won"), kOver}));
}

TEST_F(MorrisGameTest, TheComputerPlacesFirstAtOnceThenShowsTheStepItChose) {
  start(1, hunt::kOpponentFirst);
  ASSERT_TRUE(game.computerToMove());
  EXPECT_EQ(game.computerStep(), (shell::Effects{kClick, CaptionEffect("White's turn ")}));
  EXPECT_EQ(game.moveCount(), 1) << "a placement is made in one step";
  while (game.moveCount() < 6 && !game.gameOver()) {
    if (game.computerToMove()) {
      game.computerStep();
      continue;
    }
    // The last legal placement is the free point with the highest x, then y; taking one from each
    // offset turns it back into coordinates.
    const StepMove place = LegalMoves(game.board(), kWhite).back();
    game.clickBox(Box(place.da - 1, place.db - 1));
  }
  ASSERT_FALSE(game.gameOver()) << "this seed's opening runs into the moving phase";
  // The computer made placements 1, 3 and 5, so the seventh move is its own.
  ASSERT_TRUE(game.computerToMove());
  const Board before = game.board();
  // In the moving phase a move takes two calls: this one only selects, and the next one steps and
  // clears the selection.
  EXPECT_TRUE(game.computerStep().empty()) << "first the chosen piece is shown";
  EXPECT_GE(game.selected(), 0);
  EXPECT_EQ(game.board(), before);
  game.computerStep();
  EXPECT_NE(game.board(), before);
  EXPECT_EQ(game.selected(), -1);
  EXPECT_EQ(game.moveCount(), 7);
}

TEST(MorrisSearch, TakesWinsAndBlocksLossesAtBothLevels) {
  for (int level : {1, 2})
    hunt_test::ExpectSearchTakesWinsAndBlocksLosses<Board, StepMove>(Board{}, lineup::StepLevelDepth(level), 40, 60);
}

TEST(MorrisSearch, CentrePlacementsScoreMoreWhileLookingAhead) {
  Board board = Rows({"W..", "...", "..."});
  // Offsets {2, 2} less one give (1, 1), the centre.
  board.play(kBlack, {0, 2, 2});
  EXPECT_EQ(CentreBonus(board, kBlack, {0, 2, 2}, 2), kCentreBonus);
  EXPECT_EQ(CentreBonus(board, kBlack, {0, 2, 2}, 1), 0) << "not at the last two plies";
  // Steps off the centre and back, so the piece stands on the same point as before and only the
  // kind of move differs.
  board.play(kBlack, {0, 0, 1});
  board.play(kBlack, {0, 0, -1});
  EXPECT_EQ(CentreBonus(board, kBlack, {0, 0, -1}, 3), 0) << "a step onto the centre";
}

}  // namespace
}  // namespace morris
