// Quirkat's moves on the grid: the start, the lines that allow diagonals, compulsory capture,
// chains that never jump a piece twice, the leaf score, and a game played to its draw.
#include "games/board/draughts/draughts_game.h"
#include "games/board/draughts/draughts_moves.h"
#include "games/board/draughts/draughts_search.h"
#include "quirkat_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using draughts::Cell;
using draughts::kBlack;
using draughts::kWhite;
using draughts::LegalMoves;
using quirkat::Board;
using quirkat::Path;
using quirkat::QuirkatRules;
using quirkat::test::BoardOf;
using quirkat::test::Step;

TEST(QuirkatRules, StartLeavesOnlyTheCentreToTheFourPiecesAroundIt) {
  const QuirkatRules rules;
  const Board start = rules.startPosition();
  EXPECT_EQ(start, BoardOf({"wwwww", "wwwww", "ww.bb", "bbbbb", "bbbbb"}));
  // (1, 1), (1, 3), (3, 1) and (3, 3) reach the centre along its diagonals.
  EXPECT_EQ(LegalMoves(rules, start, kWhite),
            (std::vector<Path>{Step({1, 1}, -1, {2, 2}), Step({1, 2}, -1, {2, 2}), Step({1, 3}, -1, {2, 2}),
                               Step({2, 1}, -1, {2, 2})}));
  EXPECT_EQ(LegalMoves(rules, start, kBlack),
            (std::vector<Path>{Step({2, 3}, 1, {2, 2}), Step({3, 1}, 1, {2, 2}), Step({3, 2}, 1, {2, 2}),
                               Step({3, 3}, 1, {2, 2})}));
  EXPECT_EQ(rules.sideStatus(start, kWhite), draughts::kPlainMoves);
  EXPECT_EQ(rules.pieceStatus(start, kWhite, {0, 0}), draughts::kNoMove);
  EXPECT_EQ(rules.pieceStatus(start, kWhite, {3, 3}), draughts::kNoMove) << "not White's piece";
}

TEST(QuirkatRules, OnlyPointsWithAnEvenSumHaveDiagonals) {
  const QuirkatRules rules;
  struct Case {
    std::array<const char*, 5> rows;
    Cell piece;
    std::vector<Cell> targets;
    draughts::MoveStatus status;
  };
  const Case cases[] = {
      {{".w...", ".....", ".....", ".....", "....."}, {0, 1}, {{0, 0}, {0, 2}, {1, 1}}, draughts::kPlainMoves},
      {{".....", ".....", "..w..", ".....", "....."},
       {2, 2},
       {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 3}},
       draughts::kPlainMoves},
      // From (0, 1) no line runs to (1, 2), so the Black piece there cannot be taken.
      {{".w...", "..b..", ".....", ".....", "....."}, {0, 1}, {{0, 0}, {0, 2}, {1, 1}}, draughts::kPlainMoves},
      {{"w....", ".b...", ".....", ".....", "....."}, {0, 0}, {{0, 1}, {1, 0}}, draughts::kCapture},
      {{"w....", "bb...", "b.b..", ".....", "....."}, {0, 0}, {{0, 1}}, draughts::kPlainMoves},
      {{"wbb..", "bb...", "b.b..", ".....", "....."}, {0, 0}, {}, draughts::kNoMove},
  };
  for (const Case& c : cases) {
    const Board board = BoardOf(c.rows);
    SCOPED_TRACE(std::string(c.rows[0]) + "/" + c.rows[1] + "/" + c.rows[2]);
    EXPECT_EQ(rules.plainTargets(board, c.piece), c.targets);
    EXPECT_EQ(rules.pieceStatus(board, kWhite, c.piece), c.status);
  }
}

TEST(QuirkatRules, CaptureIsCompulsoryAndChainsNeverJumpAPieceTwice) {
  const QuirkatRules rules;
  struct Case {
    const char* name;
    int side;
    std::array<const char*, 5> rows;
    std::vector<Path> moves;
  };
  const Case cases[] = {
      // Only the piece that can take may move; the other's steps are no moves now.
      {"forced", kWhite, {"wb...", ".....", ".....", ".....", "....w"}, {{{0, 0, -1}, {0, 1, 1}, {0, 2, 0}}}},
      {"Black takes too", kBlack, {".....", ".....", ".....", "...w.", "b...b"}, {{{4, 4, 1}, {3, 3, -1}, {2, 2, 0}}}},
      // After (0, 3) the way back over it to the empty (0, 2) is open, but that piece is taken.
      {"no jump back",
       kWhite,
       {"wb.b.", ".....", ".....", ".....", "....."},
       {{{0, 0, -1}, {0, 1, 1}, {0, 2, 0}, {0, 3, 1}, {0, 4, 0}}}},
      // Round the centre to (3, 1), from where the centre piece would be jumped a second time.
      {"no second jump",
       kWhite,
       {".....", ".w...", "..b..", "..b..", "....."},
       {{{1, 1, -1}, {2, 2, 1}, {3, 3, 0}, {3, 2, 1}, {3, 1, 0}}}},
      // Two chains share their first jump; they come in the order of their second jump.
      {"two chains",
       kWhite,
       {"w....", "b....", ".b...", "b....", "....."},
       {{{0, 0, -1}, {1, 0, 1}, {2, 0, 0}, {2, 1, 1}, {2, 2, 0}}, {{0, 0, -1}, {1, 0, 1}, {2, 0, 0}, {3, 0, 1}, {4, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LegalMoves(rules, BoardOf(c.rows), c.side), c.moves);
  }
}

// The leaf score's noise is the same for two boards scored with generators of one seed, so
// their difference is the rules' own.
double Difference(const QuirkatRules& rules, const Board& a, const Board& b, int side) {
  shell::RandomSource ra(7), rb(7);
  return rules.evaluate(b, side, rb) - rules.evaluate(a, side, ra);
}

TEST(QuirkatRules, LeafScoreCountsPiecesAndInAThinEndingTheDistance) {
  const QuirkatRules rules;
  shell::RandomSource random(3);
  struct Case {
    const char* name;
    Board board;
    int side;
    double low, high;  // the score lies in [low, high): the noise adds [0, 1) / (pieces + 5)
  };
  const Case cases[] = {
      {"start", rules.startPosition(), kWhite, 0, 1.0 / 29},
      {"a piece up", BoardOf({"wwwww", "wwwww", "ww.b.", "bbbbb", "bbbbb"}), kWhite, 25.0 / 28, 26.0 / 28},
      {"a piece down", BoardOf({"wwwww", "wwwww", "ww.b.", "bbbbb", "bbbbb"}), kBlack, -25.0 / 28, -24.0 / 28},
      {"one each", BoardOf({"w....", ".....", ".....", ".....", "....b"}), kBlack, 0, 1.0 / 7},
  };
  for (const Case& c : cases) {
    const double v = rules.evaluate(c.board, c.side, random);
    EXPECT_GE(v, c.low) << c.name;
    EXPECT_LT(v, c.high) << c.name;
  }
  // Two Black pieces against one: Black, ahead, scores the rows between the sides against
  // itself and the columns for itself; White, behind, scores both for itself.
  const Board far = BoardOf({"w....", ".....", ".....", ".....", "bb..."});  // 4 rows, half a column
  const Board wide = BoardOf({"w..bb", ".....", ".....", ".....", "....."});  // 3.5 columns
  EXPECT_DOUBLE_EQ(Difference(rules, far, wide, kBlack), (4 + 3.5 - 0.5) / 8);
  EXPECT_DOUBLE_EQ(Difference(rules, far, wide, kWhite), (3.5 - 4.5) / 8);
}

TEST(QuirkatRules, SearchTakesTheLastPieceWithTheQuickWinFactor) {
  const QuirkatRules rules;
  shell::RandomSource random(1);
  Board board = BoardOf({"wb...", ".....", ".....", ".....", "....."});
  const draughts::DraughtsSearch::Result result = draughts::DraughtsSearch(rules, random).bestMove(board, kWhite, 3);
  EXPECT_EQ(result.move, (Path{{0, 0, -1}, {0, 1, 1}, {0, 2, 0}}));
  EXPECT_DOUBLE_EQ(result.value, 0.99 * 9000);
  EXPECT_EQ(board, BoardOf({"wb...", ".....", ".....", ".....", "....."}));

  // From the start every level finds one of the four opening moves and leaves the board.
  for (int level = 1; level <= 3; ++level) {
    Board start = rules.startPosition();
    const Path move = draughts::DraughtsSearch(rules, random).bestMove(start, kBlack, level).move;
    const std::vector<Path> legal = LegalMoves(rules, start, kBlack);
    EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << level;
    EXPECT_EQ(start, rules.startPosition());
  }
}

class QuirkatGameTest : public ::testing::Test {
 protected:
  using Click = draughts::DraughtsGame::Click;
  void SetUp() override { game.SetupGame({.humanOpponent = true}, random); }
  Click click(Cell c) {
    draughts::DraughtsGame::ClickResult r = game.EnterMoveStep(c);
    last = r.effects;
    return r.kind;
  }

  shell::RandomSource random;
  QuirkatRules rules;
  draughts::DraughtsGame game{rules};
  shell::Effects last;
};

TEST_F(QuirkatGameTest, AChainIsClickedLandingByLandingAndDiagonalsNeedTheirLine) {
  game.setPosition(BoardOf({"w....", "b....", ".b...", "b....", ".w..."}), kWhite);
  EXPECT_EQ(click({4, 1}), Click::Ignored) << "a piece that can only step, while a capture exists";
  EXPECT_EQ(click({0, 0}), Click::Chosen);
  EXPECT_EQ(click({0, 2}), Click::Ignored) << "no piece to jump there";
  EXPECT_EQ(click({2, 0}), Click::Jumped);
  EXPECT_EQ(click({0, 0}), Click::Dropped) << "the first point again drops the whole path";
  EXPECT_EQ(click({0, 0}), Click::Chosen);
  EXPECT_EQ(click({2, 0}), Click::Jumped);
  EXPECT_EQ(click({2, 2}), Click::Complete);
  EXPECT_EQ(game.board(), BoardOf({".....", ".....", "..w..", "b....", ".w..."}));
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Black's turn ")}));

  // (3, 0) lies on an odd point: it steps up, down and along its row, never diagonally.
  EXPECT_EQ(click({3, 0}), Click::Chosen);
  EXPECT_EQ(click({2, 1}), Click::Ignored);
  EXPECT_EQ(click({4, 0}), Click::Complete);
}

TEST_F(QuirkatGameTest, The490thPlyWithoutAResultIsADraw) {
  game.setPosition(BoardOf({"w....", ".....", ".....", ".....", "....b"}), kWhite, quirkat::kDrawLimit - 1);
  ASSERT_EQ(click({0, 0}), Click::Chosen);
  ASSERT_EQ(click({1, 1}), Click::Complete);
  EXPECT_EQ(game.ply(), 490);
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(last, (shell::Effects{shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect("Draw"),
                                  shell::WaitingSoundEffect(shell::SND_OVER)}));
}

}  // namespace
