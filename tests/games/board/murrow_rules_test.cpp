// Murrow on the Quirkat grid: the start, Black that only steps, the ends of a game by captures
// and by shutting in, the evaluation and the White piece's freedom on boards worked out by
// hand, the search's value without the quick-win factor, and the noise factor that grows
// while the position repeats.
#include "games/board/draughts/draughts_game.h"
#include "games/board/draughts/draughts_moves.h"
#include "games/board/draughts/draughts_search.h"
#include "games/board/quirkat/murrow_rules.h"
#include "quirkat_test_boards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Named, so that its using-declarations stay apart from the other board tests built with it.
namespace murrow_test {
namespace {

using draughts::Cell;
using draughts::DraughtsGame;
using draughts::kBlack;
using draughts::kWhite;
using draughts::LegalMoves;
using quirkat::Board;
using quirkat::MurrowEvaluate;
using quirkat::MurrowRules;
using quirkat::Path;
using quirkat::test::BoardOf;
using quirkat::test::Step;

TEST(MurrowRules, StartsWithTheWhitePieceInTheCentreAndBlackOnlyStepping) {
  const MurrowRules rules;
  const Board start = rules.startPosition();
  EXPECT_EQ(start, BoardOf({".....", ".....", "b.w.b", "bbbbb", "bbbbb"}));
  EXPECT_EQ(LegalMoves(rules, start, kWhite),
            (std::vector<Path>{Step({2, 2}, -1, {1, 1}), Step({2, 2}, -1, {1, 2}), Step({2, 2}, -1, {1, 3}),
                               Step({2, 2}, -1, {2, 1}), Step({2, 2}, -1, {2, 3})}));
  EXPECT_EQ(LegalMoves(rules, start, kBlack),
            (std::vector<Path>{Step({2, 0}, 1, {1, 0}), Step({2, 0}, 1, {1, 1}), Step({2, 0}, 1, {2, 1}),
                               Step({2, 4}, 1, {1, 3}), Step({2, 4}, 1, {1, 4}), Step({2, 4}, 1, {2, 3}),
                               Step({3, 1}, 1, {2, 1}), Step({3, 3}, 1, {2, 3})}));

  // Next to the White piece with the point behind it free, a Quirkat piece would have to take.
  const Board beside = BoardOf({".....", ".....", "bw..b", "bbbbb", "bbbbb"});
  EXPECT_EQ(rules.pieceStatus(beside, kBlack, {2, 0}), draughts::kPlainMoves);
  EXPECT_EQ(rules.sideStatus(beside, kBlack), draughts::kPlainMoves);
  EXPECT_EQ(quirkat::QuirkatRules().sideStatus(beside, kBlack), draughts::kCapture);
  EXPECT_FALSE(rules.nextCaptureDir(beside, {{2, 0, 1}}, std::nullopt));
}

TEST(MurrowRules, BlackMovesWhileItHasElevenPiecesAndAStep) {
  const MurrowRules rules;
  struct Case {
    const char* name;
    std::array<const char*, 5> rows;
    draughts::MoveStatus black, white;
  };
  const Case cases[] = {
      {"twelve", {".....", ".....", "b.w.b", "bbbbb", "bbbbb"}, draughts::kPlainMoves, draughts::kPlainMoves},
      {"eleven", {".....", ".....", "b.w..", "bbbbb", "bbbbb"}, draughts::kPlainMoves, draughts::kPlainMoves},
      {"ten", {".....", ".....", "..w..", "bbbbb", "bbbbb"}, draughts::kNoMove, draughts::kPlainMoves},
      // Eleven pieces with every step blocked (more White pieces than a game has) cannot move.
      {"blocked", {".....", "ww...", "bwwww", "bbbbb", "bbbbb"}, draughts::kNoMove, draughts::kPlainMoves},
      {"White shut in", {"wbb..", "bb...", "bbb..", "bbbbb", "....."}, draughts::kPlainMoves, draughts::kNoMove},
      {"White must take", {".....", "..w..", "b.b..", "bb.bb", "bbbbb"}, draughts::kPlainMoves, draughts::kCapture},
  };
  for (const Case& c : cases) {
    const Board board = BoardOf(c.rows);
    EXPECT_EQ(rules.sideStatus(board, kBlack), c.black) << c.name;
    EXPECT_EQ(rules.sideStatus(board, kWhite), c.white) << c.name;
  }
}

class MurrowGameTest : public ::testing::Test {
 protected:
  using Click = DraughtsGame::Click;
  void SetUp() override { game.SetupGame({.humanOpponent = true, .whoGoesFirst = draughts::kYouFirst}, random); }
  void play(Cell from, Cell to) {
    ASSERT_EQ(game.EnterMoveStep(from).kind, Click::Chosen) << from.row << "," << from.col;
    DraughtsGame::ClickResult r = game.EnterMoveStep(to);
    ASSERT_EQ(r.kind, Click::Complete) << to.row << "," << to.col;
    last = r.effects;
  }
  shell::Effects ending(const char* caption) const {
    return {shell::WaitingSoundEffect(shell::SND_CLICK), shell::CaptionEffect(caption),
            shell::WaitingSoundEffect(shell::SND_OVER)};
  }

  shell::RandomSource random;
  MurrowRules rules;
  DraughtsGame game{rules};
  shell::Effects last;
};

TEST_F(MurrowGameTest, TheSecondCaptureWinsForWhiteAndShuttingItInWinsForBlack) {
  game.setPosition(BoardOf({".....", "..w..", "b.b.b", "bb.bb", "bbbbb"}), kWhite);
  play({1, 2}, {3, 2});
  EXPECT_FALSE(game.gameOver()) << "Black still has eleven pieces";
  EXPECT_EQ(last.back(), shell::CaptionEffect("Black's turn "));

  game.setPosition(BoardOf({".....", "..w..", "b.b..", "bb.bb", "bbbbb"}), kWhite);
  play({1, 2}, {3, 2});
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(last, ending("White won"));

  game.setPosition(BoardOf({"wbb..", "b....", "bbb..", "bbbbb", ".b..."}), kBlack);
  play({2, 1}, {1, 1});
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(last, ending("Black won"));
}

// Black's freedom comes from its real steps: the White move that takes Black's last free point
// wins, the search finds it, and a Black side with no step gives the search no move to play.
TEST_F(MurrowGameTest, ABlackSideWithoutAStepLosesAndTheSearchFindsTheBlock) {
  const Board before = BoardOf({".w...", "w....", "bwwww", "bbbbb", "bbbbb"});
  ASSERT_EQ(rules.sideStatus(before, kBlack), draughts::kPlainMoves) << "(2, 0) may still step to (1, 1)";
  Board work = before;
  const draughts::DraughtsSearch::Result found = draughts::DraughtsSearch(rules, random).bestMove(work, kWhite, 1);
  EXPECT_EQ(found.move, (Path{{0, 1, -1}, {1, 1, 0}}));
  EXPECT_EQ(work, before);

  game.setPosition(before, kWhite);
  play({0, 1}, {1, 1});
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(last, ending("White won"));
  EXPECT_FALSE(game.computerToMove());

  Board blocked = game.board();
  const draughts::DraughtsSearch::Result none = draughts::DraughtsSearch(rules, random).bestMove(blocked, kBlack, 3);
  EXPECT_TRUE(none.move.empty());
  EXPECT_EQ(none.value, draughts::kNoMoveScore);
  EXPECT_EQ(blocked, game.board());
}

TEST(MurrowEvaluate, BoardsWorkedOutByHand) {
  struct Case {
    const char* name;
    std::array<const char*, 5> rows;
    double freedom;  // WhiteMobility of the White piece's point, emptied
    double value;
  };
  const Case cases[] = {
      // -400 - 4 x 1, less half of 1 + 2.5 + 2.5 + 5.5.
      {"alone in a corner", {"w....", ".....", ".....", ".....", "....."}, 11.5, -409.75},
      // -400 - 4 x 8, less half of the eight neighbours' 11.5, 3.5, 11.5, 3.5, 29.5, 21.5, 13.5, 5.5 and 1.
      {"alone in the centre", {".....", ".....", "..w..", ".....", "....."}, 101, -482.5},
      // -400 - 32 + 25 weights - 32.5 / 2 + 12 x 64 - 53 / 4; no Black piece above it.
      {"start", {".....", ".....", "b.w.b", "bbbbb", "bbbbb"}, 32.5, 331.5},
      // -400 - 12 + 33 - 1 / 2 + 12 x 64 - 38 / 4, and Black on all four sides (3, 6, 4 and 5
      // pieces) takes 24 more.
      {"shut in", {"bbb..", "bwbb.", "bbb..", ".b.b.", "b...."}, 1, 355},
  };
  for (const Case& c : cases) {
    const Board board = BoardOf(c.rows);
    EXPECT_DOUBLE_EQ(MurrowEvaluate(board), c.value) << c.name;
    Board marked = board;
    Cell white{};
    for (int i = 0; i < 25; ++i)
      if (board.at(i / 5, i % 5) < 0) white = {i / 5, i % 5};
    marked.set(white, 0);
    EXPECT_DOUBLE_EQ(quirkat::WhiteMobility(marked, white, 1), c.freedom) << c.name;
  }
  const MurrowRules rules;
  shell::RandomSource random;
  EXPECT_DOUBLE_EQ(rules.evaluate(MurrowRules().startPosition(), kBlack, random), 331.5);
  EXPECT_DOUBLE_EQ(rules.evaluate(MurrowRules().startPosition(), kWhite, random), -331.5);
}

TEST(MurrowEvaluate, FreedomOfATakenOrFarPoint) {
  Board board = BoardOf({"b....", ".....", ".....", ".....", "....."});
  EXPECT_EQ(quirkat::WhiteMobility(board, {0, 0}, 1), 0) << "taken";
  EXPECT_EQ(quirkat::WhiteMobility(board, {-1, 2}, 1), 0) << "off the board";
  EXPECT_EQ(quirkat::WhiteMobility(board, {4, 4}, 3), 1) << "past the second level";
  EXPECT_EQ(board, BoardOf({"b....", ".....", ".....", ".....", "....."}));
}

TEST(MurrowSearch, TakingTheSecondPieceIsWorthTheWholeWin) {
  MurrowRules rules;
  shell::RandomSource random(2);
  const Board board = BoardOf({".....", "..w..", "b.b..", "bb.bb", "bbbbb"});
  for (int level = 1; level <= 3; ++level) {
    Board work = board;
    const draughts::DraughtsSearch::Result result = draughts::DraughtsSearch(rules, random).bestMove(work, kWhite, level);
    EXPECT_EQ(result.move, (Path{{1, 2, -1}, {2, 2, 1}, {3, 2, 0}}));
    // No factor of 0.99 on the way up; only the root's noise of at most the factor, 1 here.
    EXPECT_GE(result.value, 8999);
    EXPECT_LT(result.value, 9001);
    EXPECT_EQ(work, board);
  }
  // From the start each side's search finds a legal move at every level.
  for (int side : {kWhite, kBlack})
    for (int level = 1; level <= 3; ++level) {
      Board start = rules.startPosition();
      const Path move = draughts::DraughtsSearch(rules, random).bestMove(start, side, level).move;
      const std::vector<Path> legal = LegalMoves(rules, start, side);
      EXPECT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << side << " " << level;
      EXPECT_EQ(start, rules.startPosition());
    }
}

TEST(MurrowSearch, AnswersWithAMoveHoweverFarTheNoiseHasGrown) {
  MurrowRules rules;
  const Board repeated = MurrowRules().startPosition();
  for (int k = 0; k < 60; ++k) rules.afterMove(repeated, 4 * k + 1, 0);
  ASSERT_GT(rules.repeats().factor(), 1e10);
  // White has one move in each, a capture, a step and the capture that wins, which the noise
  // scores past -10000 or 10000.
  const Board cases[] = {BoardOf({"wb...", "bb...", "bbb..", "bbbbb", "bbbb."}),
                         BoardOf({"wbb..", ".bb..", "b.b..", "bbbbb", "b...."}),
                         BoardOf({".....", "..w..", "b.b..", "bb.bb", "bbbbb"})};
  int beyond = 0;
  for (const Board& board : cases)
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      shell::RandomSource random(seed);
      Board work = board;
      const draughts::DraughtsSearch::Result result = draughts::DraughtsSearch(rules, random).bestMove(work, kWhite, 2);
      const std::vector<Path> legal = LegalMoves(rules, board, kWhite);
      EXPECT_NE(std::find(legal.begin(), legal.end(), result.move), legal.end()) << seed;
      beyond += std::abs(result.value) > 10000;
    }
  EXPECT_GT(beyond, 0);
}

TEST(RepeatWatch, GrowsEveryFourPliesThePositionRepeatsAndFallsBackOnAChange) {
  const Board a = BoardOf({".....", "..w..", "b...b", "bbbbb", "bbbbb"});
  const Board b = BoardOf({".....", ".w...", "b...b", "bbbbb", "bbbbb"});
  struct Step {
    const Board* board;
    int ply, firstMover;
    double factor;
  };
  // The board is looked at when the plies played and the first mover add up to 1, 5, 9, ...
  const Step steps[] = {
      {&a, 1, 0, 1},    {&a, 2, 0, 1},    {&a, 5, 0, 1.5}, {&b, 6, 0, 1.5}, {&b, 7, 0, 1.5},
      {&a, 9, 0, 2.25}, {&b, 13, 0, 1},   {&b, 17, 0, 1.5}, {&b, 4, 1, 2.25}, {&a, 8, 1, 1},
  };
  quirkat::RepeatWatch watch;
  EXPECT_EQ(watch.factor(), 1);
  for (const Step& s : steps) {
    watch.afterMove(*s.board, s.ply, s.firstMover);
    EXPECT_DOUBLE_EQ(watch.factor(), s.factor) << "ply " << s.ply;
  }
}

TEST_F(MurrowGameTest, MovingToAndFroRaisesTheNoiseAcrossGames) {
  // White and Black each step out and back: every fourth ply the board is the same again.
  const std::pair<Cell, Cell> round[] = {{{2, 2}, {1, 2}}, {{2, 0}, {1, 0}}, {{1, 2}, {2, 2}}, {{1, 0}, {2, 0}}};
  play({2, 2}, {1, 2});
  EXPECT_EQ(rules.repeats().factor(), 1);
  for (int k = 1; k < 9; ++k) play(round[k % 4].first, round[k % 4].second);
  EXPECT_DOUBLE_EQ(rules.repeats().factor(), 2.25);

  // The computer's noise at the root grows with it.
  double widest = 0;
  for (int k = 0; k < 200; ++k) {
    const double noise = rules.rootNoise(random);
    EXPECT_LT(std::abs(noise), 2.25 + 1e-9);
    widest = std::max(widest, std::abs(noise));
  }
  EXPECT_GT(widest, 2.0);

  // A new game keeps the factor; its first look at the board sees a change.
  game.SetupGame({.humanOpponent = true, .whoGoesFirst = draughts::kYouFirst}, random);
  EXPECT_DOUBLE_EQ(rules.repeats().factor(), 2.25);
  play({2, 2}, {2, 1});
  EXPECT_EQ(rules.repeats().factor(), 1);
}

}  // namespace
}  // namespace murrow_test
