// Hasprel's scrambles over many seeds, the rays a player turns, the counter and the win.
#include "games/logic/hasprel/hasprel_rules.h"

#include <gtest/gtest.h>

namespace hasprel {
namespace {

// Checks how a white board is scrambled by turning rays of pieces, and how a player turns them
// back. A piece is 0 for white and 1 for dark, and a ray flips the pieces from its start onward in
// one direction, so the same ray applied twice undoes itself. The tests lean on that by replaying
// a scramble both forwards and backwards to reach a white board. In play a piece is selected first
// and a direction applied next, which uses up the selection.
int DarkCount(const Board& board) {
  int dark = 0;
  for (const auto& row : board)
    for (int piece : row) dark += piece;
  return dark;
}

TEST(HasprelRules, ScramblesAreSevenToNineRaysOfTwoOrMoreOnDistinctLines) {
  shell::RandomSource random(1);
  HasprelGame game(random);
  // Indexed by the number of rays itself, so ten places are needed to reach index 9.
  std::array<int, 10> counts{};
  for (std::uint32_t seed = 0; seed < 500; ++seed) {
    // Reseeding before each game lets a failure be repeated from the seed given in its message.
    random.seed(seed);
    game.newGame();
    const auto& scramble = game.scramble();
    ASSERT_GE(scramble.size(), 7u) << seed;
    ASSERT_LE(scramble.size(), 9u) << seed;
    ++counts[scramble.size()];
    // Staying below the limit shows that the scramble was found before the permitted draws were
    // used up.
    EXPECT_LT(game.lastDraws(), kMaxDraws);
    for (size_t k = 0; k < scramble.size(); ++k) {
      const Move& m = scramble[k];
      EXPECT_TRUE(OnBoard(m.x, m.y));
      EXPECT_FALSE(m.dx == 0 && m.dy == 0);
      EXPECT_TRUE(OnBoard(m.x + m.dx, m.y + m.dy)) << "every ray turns two pieces at least";
      // Compares each ray with all the earlier ones. Two rays on one line could overlap, and their
      // flips would then partly cancel.
      for (size_t i = 0; i < k; ++i) EXPECT_FALSE(OnOneLine(scramble[i], m)) << seed << ": " << i << "," << k;
    }
    Board board = game.board();
    // Works on a copy of the board. The order of the rays does not matter here, since a piece
    // flipped an even number of times is back where it began.
    for (const Move& m : scramble) ApplyMove(board, m);
    EXPECT_EQ(DarkCount(board), 0) << "the scramble applied again whitens the board, seed " << seed;
  }
  // The product is above zero only when none of the three counts is zero.
  EXPECT_GT(counts[7] * counts[8] * counts[9], 0) << "every count occurs";
}

TEST(HasprelRules, OneLineMeansTheSameOrOppositeDirectionThroughBothStarts) {
  struct Case {
    Move a, b;
    bool oneLine;
  };
  // In the last case both starts have x + y = 5, so they share an anti-diagonal. In the third,
  // going from (0, 0) to (3, 4) takes unequal steps, so the diagonals are parallel and not the
  // same.
  const Case cases[] = {
      {{0, 0, 1, 1}, {3, 3, 1, 1}, true},     // same diagonal, same way
      {{0, 0, 1, 1}, {5, 5, -1, -1}, true},   // same diagonal, the other way
      {{0, 0, 1, 1}, {3, 4, 1, 1}, false},    // a parallel diagonal
      {{2, 5, 1, 0}, {7, 5, -1, 0}, true},    // one row
      {{2, 5, 1, 0}, {2, 5, 0, 1}, false},    // one start, crossing directions
      {{4, 1, 0, 1}, {4, 6, 0, 1}, true},     // one column
      {{4, 1, 1, -1}, {3, 2, 1, -1}, true},   // an anti-diagonal
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OnOneLine(c.a, c.b), c.oneLine) << c.b.x << "," << c.b.y;
    // Asked the other way round as well, since the answer must not depend on which ray comes
    // first.
    EXPECT_EQ(OnOneLine(c.b, c.a), c.oneLine) << c.b.x << "," << c.b.y;
  }
}

TEST(HasprelRules, RetryStartsFromTheSameBoard) {
  shell::RandomSource random(9);
  HasprelGame game(random);
  game.newGame();
  const Board start = game.board();
  const auto scramble = game.scramble();
  // One move, so that the retry has a changed board and a counter above zero to put back.
  game.selectPiece(0, 0);
  game.applyDirection(1, 0);
  EXPECT_EQ(game.retry(), Effects{shell::CaptionEffect("")});
  EXPECT_EQ(game.board(), start);
  EXPECT_EQ(game.scramble(), scramble);
  EXPECT_EQ(game.counter(), "0/" + std::to_string(scramble.size()));
  game.newGame();
  EXPECT_NE(game.scramble(), scramble);
}

TEST(HasprelRules, ACornerMovedOutwardTurnsOnlyItself) {
  HasprelGame game;
  game.newGame();
  // Each direction points off the board from its corner, so the ray ends with the piece it started
  // on.
  for (auto [x, y, dx, dy] : {std::array{0, 0, -1, -1}, {7, 0, 1, 0}, {7, 7, 1, 1}, {0, 7, 0, 1}}) {
    // Taken anew in each round, because the corners turned earlier stay turned. The board is
    // indexed by row first, hence y before x.
    Board expected = game.board();
    expected[y][x] = 1 - expected[y][x];
    game.selectPiece(x, y);
    game.applyDirection(dx, dy);
    EXPECT_EQ(game.board(), expected) << x << "," << y;
    EXPECT_EQ(game.selX(), -1) << "the ray ends the selection";
  }
}

TEST(HasprelRules, DirectionsNeedASelectedPieceAndTheCounterPassesTheScramble) {
  HasprelGame game;
  game.newGame();
  const Board start = game.board();
  EXPECT_EQ(game.applyDirection(1, 0), Effects{}) << "nothing selected: no move, no sound";
  EXPECT_EQ(game.board(), start);
  const int scrambled = static_cast<int>(game.scramble().size());
  // Makes three moves more than the scramble had: after 7 rays the counter ends at 10/7, and the
  // game is still on. The piece is selected again each time because a ray drops the selection.
  for (int k = 0; k < scrambled + 3; ++k) {
    game.selectPiece(3, 3);
    game.applyDirection(0, k % 2 == 0 ? 1 : -1);
  }
  EXPECT_FALSE(game.gameOver());
  EXPECT_EQ(game.counter(), std::to_string(scrambled + 3) + "/" + std::to_string(scrambled));
}

// The scramble played back, last move first: every move but the last clicks, the last wins,
// and after it the board takes no more presses.
TEST(HasprelRules, UndoingTheScrambleWinsWithTheSmiley) {
  shell::RandomSource random(4);
  HasprelGame game(random);
  for (int round = 0; round < 20; ++round) {
    game.newGame();
    const auto scramble = game.scramble();
    // k is unsigned, so it is tested before being lowered: the body sees size - 1 down to 0 and
    // does not run with a wrapped index.
    for (size_t k = scramble.size(); k-- > 0;) {
      EXPECT_EQ(game.selectPiece(scramble[k].x, scramble[k].y), Effects{});
      const Effects effects = game.applyDirection(scramble[k].dx, scramble[k].dy);
      // Until the board is white a ray gives just the click; the one with k = 0 brings the caption
      // and the ovation in its place.
      if (k > 0) EXPECT_EQ(effects, Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
      else EXPECT_EQ(effects, (Effects{shell::CaptionEffect(":-)"), shell::SoundEffect(shell::SND_OVATION)}));
    }
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(DarkCount(game.board()), 0);
    game.selectPiece(2, 2);
    EXPECT_EQ(game.selX(), -1);
    EXPECT_EQ(game.applyDirection(1, 1), Effects{});
  }
}

}  // namespace
}  // namespace hasprel
