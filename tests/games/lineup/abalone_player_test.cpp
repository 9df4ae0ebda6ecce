// The computer's Abalone player: the edge patterns its score counts, and the moves it picks
// on small boards.
#include "abalone_test_boards.h"
#include "games/lineup/abalone/abalone_player.h"

#include <gtest/gtest.h>

#include <vector>

namespace abalone {
using abalone_test::BoardOf;
using abalone_test::PictureOf;

namespace {

// The side to move is not set here, so a test that applies a move to such a board sets abToMove
// first.
AbaloneBoard WithMarbles(const std::vector<Cell>& red, const std::vector<Cell>& blue) {
  AbaloneBoard board;
  for (const Cell& c : red) board.Set(c, kRed);
  for (const Cell& c : blue) board.Set(c, kBlue);
  return board;
}

// The part of the score that comes from position alone: p's ring weights less the opponent's. Red
// on (8, 4) against Blue on (7, 4) and (6, 4) gives Red 45 - 50 - 53 = -58 and Blue 58. Cells off
// the board match neither player and add nothing.
int Weights(const AbaloneBoard& board, int p) {
  int s = 0;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y) {
      if (board.AbaloneCellAt(x, y) == p) s += RingWeight({x, y});
      if (board.AbaloneCellAt(x, y) == OpponentOf(p)) s -= RingWeight({x, y});
    }
  return s;
}

TEST(AbaloneEvaluation, RingWeightsFallTowardsTheEdge) {
  EXPECT_EQ(RingWeight({4, 4}), 54);
  EXPECT_EQ(RingWeight({5, 4}), 54);
  EXPECT_EQ(RingWeight({6, 4}), 53);
  EXPECT_EQ(RingWeight({7, 4}), 50);
  EXPECT_EQ(RingWeight({8, 4}), 45);
  // (0, 0) lies in the array but is no cell of the board, so it weighs nothing.
  EXPECT_EQ(RingWeight({0, 0}), 0);
}

// What the edge patterns add to the weights, for both players, on boards around the top
// corner (4, 0), whose inward directions are 0, 1 and 5... and 2 off the board.
struct EdgeCase {
  const char* what;
  std::vector<Cell> red;
  std::vector<Cell> blue;
  // Both are differences from the ring weights, not whole scores. Danger and threat are separate
  // constants, so the two need not cancel out.
  int forRed;
  int forBlue;
};

TEST(AbaloneEvaluation, EdgePatternsCountOncePerInwardDirection) {
  const std::vector<EdgeCase> cases = {
      {"two blue behind a red corner marble", {{4, 0}}, {{5, 0}, {6, 0}}, -kEdgeDanger, kEdgeThreat},
      {"the same along a second inward direction", {{4, 0}}, {{5, 0}, {6, 0}, {4, 1}, {4, 2}}, -2 * kEdgeDanger,
       2 * kEdgeThreat},
      {"three blue behind two red", {{4, 0}, {5, 0}}, {{6, 0}, {7, 0}, {8, 0}}, -kEdgeDanger, kEdgeThreat},
      {"an empty cell between stops the pattern", {{4, 0}}, {{6, 0}, {7, 0}}, 0, 0},
      {"one blue behind is no danger", {{4, 0}}, {{5, 0}}, 0, 0},
      {"inwards only: a line along the edge the other way cannot push off", {{6, 0}}, {{4, 0}, {5, 0}}, 0, 0},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.what);
    const AbaloneBoard board = WithMarbles(c.red, c.blue);
    // Taking the weights away leaves only the edge patterns. In the second case blue pairs stand
    // behind the corner marble in directions 0 and 1, so the pattern counts twice; in the last, a
    // push to the right would only move Red from (6, 0) to (7, 0), still on the board.
    EXPECT_EQ(EvaluateAbalone(board, kRed) - Weights(board, kRed), c.forRed);
    EXPECT_EQ(EvaluateAbalone(board, kBlue) - Weights(board, kBlue), c.forBlue);
  }
}

// Red, the computer's side, with a spare group far away so that it always has quiet moves.
const std::vector<Cell> kRedSpare = {{4, 0}, {5, 0}, {6, 0}, {4, 1}, {5, 1}};

TEST(AbalonePlayer, EjectsAMarbleWhenItCan) {
  // The pair on (6, 4) and (7, 4) can push the blue marble on (8, 4) over the right edge with
  // direction 0. Noise must not talk the player out of that, so the same move is expected with it
  // on and off.
  std::vector<Cell> red = kRedSpare;
  red.insert(red.end(), {{6, 4}, {7, 4}});
  const AbaloneBoard board = WithMarbles(red, {{8, 4}, {2, 6}, {3, 6}, {2, 7}});
  AbalonePlayer player;
  for (bool noise : {false, true}) {
    SCOPED_TRACE(noise ? "with noise" : "without noise");
    player.noise = noise;
    shell::RandomSource random(7);
    const AbaloneBoard before = board;
    const std::optional<Move> move = player.ChooseAbaloneMove(board, kRed, random);
    ASSERT_TRUE(move);
    EXPECT_EQ(*move, (Move{{6, 4}, {7, 4}, 0}));
    EXPECT_EQ(PictureOf(board), PictureOf(before)) << "the board is left as it was";
  }
}

// Whether some move of Blue's pushes a red marble off.
bool BlueCanEject(const AbaloneBoard& board) {
  for (const Move& answer : board.LegalMoves(kBlue)) {
    AbaloneBoard reply = board;
    reply.abToMove = kBlue;
    reply.Select(answer.first, answer.last);
    reply.ApplyAbaloneMove(kSteps[std::size_t(answer.direction)].dx, kSteps[std::size_t(answer.direction)].dy);
    if (reply.MarbleCount(kRed) < board.MarbleCount(kRed)) return true;
  }
  return false;
}

TEST(AbalonePlayer, MovesAnEdgeMarbleOutOfReachOfAPush) {
  std::vector<Cell> red = kRedSpare;
  red.push_back({8, 4});
  const AbaloneBoard board = WithMarbles(red, {{7, 4}, {6, 4}, {1, 7}, {2, 7}});
  // Shows that the threat is real: Blue's pair on (6, 4) and (7, 4) can push (8, 4) off. Without
  // this the final check could pass on a harmless position.
  ASSERT_TRUE(BlueCanEject(board));
  AbalonePlayer player;
  player.noise = false;
  shell::RandomSource random(1);
  const std::optional<Move> move = player.ChooseAbaloneMove(board, kRed, random);
  ASSERT_TRUE(move);
  // The test does not insist on one particular reply. It plays the chosen move on a copy and asks
  // whether Blue can still eject anything.
  AbaloneBoard after = board;
  after.abToMove = kRed;
  after.Select(move->first, move->last);
  ASSERT_TRUE(after.ApplyAbaloneMove(kSteps[std::size_t(move->direction)].dx, kSteps[std::size_t(move->direction)].dy));
  EXPECT_FALSE(BlueCanEject(after)) << "the red marble on the edge is out of reach";
}

TEST(AbalonePlayer, WithoutNoiseTheFirstOfEqualMovesWinsAndWithItAnyOfThem) {
  // A lone marble in the centre has six free neighbours, all one ring out and so equal in weight,
  // and the blue marble is too far away to matter. Direction 0 is listed first and wins the tie.
  const AbaloneBoard board = WithMarbles({{4, 4}}, {{0, 8}});
  AbalonePlayer player;
  player.noise = false;
  shell::RandomSource random(3);
  EXPECT_EQ(player.ChooseAbaloneMove(board, kRed, random), (Move{{4, 4}, kNoCell, 0}));

  player.noise = true;
  std::vector<int> seen(kDirections, 0);
  // The generator runs on from turn to turn, so the draws differ. Sixty turns give about ten to
  // each direction if they come up equally often, and the fixed seed makes the result repeatable.
  for (int turn = 0; turn < 60; ++turn) {
    const std::optional<Move> move = player.ChooseAbaloneMove(board, kRed, random);
    ASSERT_TRUE(move);
    ++seen[std::size_t(move->direction)];
  }
  for (int d = 0; d < kDirections; ++d) EXPECT_GT(seen[std::size_t(d)], 0) << "direction " << d;
}

TEST(AbalonePlayer, ChoosesNothingWithoutAMoveOrOnceStopped) {
  AbalonePlayer player;
  shell::RandomSource random(5);
  // Three neighbours of the corner are blue and the other three are off the board. A single marble
  // never pushes, so Red has no move.
  const AbaloneBoard hemmed = WithMarbles({{4, 0}}, {{5, 0}, {4, 1}, {3, 1}});
  EXPECT_FALSE(player.ChooseAbaloneMove(hemmed, kRed, random));

  AbaloneBoard start;
  start.NewAbaloneGame(kRed);
  // The hook holds the flag's address. Since it is already set, the search gives up although the
  // start position has moves, so an empty result can mean either no move or a stopped search.
  const bool stop = true;
  lineup::SearchHooks hooks;
  hooks.stop = &stop;
  EXPECT_FALSE(player.ChooseAbaloneMove(start, kRed, random, hooks));
  int yields = 0;
  hooks.stop = nullptr;
  hooks.yield = [&] { ++yields; };
  EXPECT_TRUE(player.ChooseAbaloneMove(start, kRed, random, hooks));
  // The search yields once for each legal move of the side it plays, not for the replies it may
  // look at.
  EXPECT_EQ(yields, static_cast<int>(start.LegalMoves(kRed).size()));
}

}  // namespace

namespace {

// Two computer players against each other from the start: every move they choose is legal,
// no marble appears or vanishes except by a push off, and the game they play comes to an end.
TEST(AbalonePlayer, TwoComputersPlayAGameWithoutLosingOrMakingMarbles) {
  AbaloneBoard board;
  board.NewAbaloneGame(kBlue);
  AbalonePlayer player;
  shell::RandomSource random(2024);
  int moves = 0;
  // The limit turns a game that never ends into a failed check instead of a hanging test.
  while (board.MarbleCount(kRed) >= kLostBelow && board.MarbleCount(kBlue) >= kLostBelow && moves < 3000) {
    const int p = board.abToMove;
    const std::optional<Move> move = player.ChooseAbaloneMove(board, p, random);
    ASSERT_TRUE(move) << "move " << moves;
    const int own = board.MarbleCount(p), other = board.MarbleCount(OpponentOf(p));
    board.Select(move->first, move->last);
    ASSERT_TRUE(board.ApplyAbaloneMove(kSteps[std::size_t(move->direction)].dx, kSteps[std::size_t(move->direction)].dy));
    EXPECT_EQ(board.MarbleCount(p), own);
    // A push sends at most one marble off: when three push two at the edge, only the outer one
    // leaves.
    EXPECT_GE(board.MarbleCount(OpponentOf(p)), other - 1);
    EXPECT_LE(board.MarbleCount(OpponentOf(p)), other);
    // Applying a move leaves the selection and the side to move as they were, so the loop clears
    // the one and passes the turn itself.
    board.ClearSelection();
    board.abToMove = OpponentOf(p);
    ++moves;
  }
  // The loop also stops at the move limit, so the end of the game has to be checked again here.
  EXPECT_TRUE(board.MarbleCount(kRed) < kLostBelow || board.MarbleCount(kBlue) < kLostBelow)
      << "no end after " << moves << " moves";
}

}  // namespace

}  // namespace abalone
