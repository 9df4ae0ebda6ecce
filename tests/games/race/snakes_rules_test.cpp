/*
 * Drives the Snakes and Ladders game object directly, without a window. A test forces the die by
 * seeding the generator that the game shares, calls Roll, and then calls Step until the move ends,
 * comparing the squares shown and the effects returned by the last step. Roll alone leaves the
 * move unfinished, so a second Roll is refused until the steps are done. The remaining checks
 * cover who begins, whole games against the computer, and the layout of the board and its jumps.
 */
#include "games/race/snakes/snakes_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace snakes {
namespace {

using shell::Effect;

// Seeds the generator so that the next roll shows value.
void NextRollIs(shell::RandomSource& random, int value) {
  // Only the probe draws a number; the game's generator is seeded and left untouched, so value
  // comes out at the very next draw. Any other draw made in between, such as a random choice of
  // the first player, would use it up.
  for (std::uint32_t seed = 1;; ++seed) {
    shell::RandomSource probe(seed);
    if (probe.below(6) + 1 == value) return random.seed(seed);
  }
}

struct Move {
  std::vector<int> seen;  // the rolling token's square after each step
  Effects lastEffects;    // of the step that ended the move
};

// Steps the move a roll has started until it has ended.
Move StepToEnd(SnakesGame& game) {
  Move move;
  // A roll of 2 from 30 takes three steps: 31, 32, and then the jump back to 30. If no move is
  // under way, the result stays empty.
  while (game.moving()) {
    move.lastEffects = game.Step();
    move.seen.push_back(game.shownSquare(game.turnPlayer()));
  }
  return move;
}

bool AsksComputer(const Effects& effects) {
  return std::find(effects.begin(), effects.end(), shell::OwnEffect(kComputerRolls)) != effects.end();
}

class SnakesRules : public ::testing::Test {
 protected:
  SnakesRules() : game(random) {
    game.computerOpponent = false;
    game.firstChoice = 0;
    // The two options are set first because a new game reads firstChoice when it decides who
    // begins.
    game.NewSnakesGame();
  }
  // Must stay declared before game: members are constructed in declaration order, and game is
  // given this generator.
  shell::RandomSource random;
  SnakesGame game;
};

TEST_F(SnakesRules, MovesStepASquareAndJumpAtTheirEnd) {
  struct Case {
    int from, roll;
    std::vector<int> seen;
  };
  const Case cases[] = {
      {95, 4, {96, 97, 98, 99, 63}},  // the snake at 99
      {43, 4, {44, 45, 46, 47, 97}},  // ladder
      {70, 4, {71, 72, 73, 74, 94}},  // ladder
      {30, 2, {31, 32, 30}},          // snake
      {10, 3, {11, 12, 13}},          // no jump
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    game.NewSnakesGame();
    game.placeToken(0, c.from);
    NextRollIs(random, c.roll);
    EXPECT_EQ(game.Roll(), Effects{shell::WaitingSoundEffect(shell::SND_ROLL)});
    EXPECT_EQ(game.dieFace(), c.roll);
    EXPECT_EQ(game.turnText(), "Player 1 is playing");
    const Move move = StepToEnd(game);
    EXPECT_EQ(move.seen, c.seen);
    // The whole list is compared, so this also shows that the computer was not asked to roll.
    EXPECT_EQ(move.lastEffects, Effects{shell::WaitingSoundEffect(shell::SND_CLICK)});
    EXPECT_EQ(game.turnText(), "Player 2's turn");
    EXPECT_EQ(game.targetSquare(0), c.seen.back());
  }
}

TEST_F(SnakesRules, ATokenIsFirstSeenOnTheSquareAfterItsStart) {
  NextRollIs(random, 3);
  game.Roll();
  EXPECT_EQ(game.shownSquare(0), 0);  // still on its start picture
  EXPECT_EQ(StepToEnd(game).seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(game.shownSquare(1), 0);
}

TEST_F(SnakesRules, ReachingSquareOneHundredWinsWhateverTheRollHadLeft) {
  game.placeToken(0, 98);
  // 98 + 5 would be 103, but the move ends on 100 after two steps and the other three are dropped.
  NextRollIs(random, 5);
  game.Roll();
  const Move move = StepToEnd(game);
  EXPECT_EQ(move.seen, (std::vector<int>{99, 100}));
  EXPECT_EQ(move.lastEffects, Effects{shell::WaitingSoundEffect(shell::SND_OVER)});
  EXPECT_TRUE(game.gameOver());
  EXPECT_EQ(game.turnText(), "Player 1 won");
  EXPECT_TRUE(game.Roll().empty());
  EXPECT_EQ(game.turnPlayer(), 0);
  EXPECT_EQ(game.shownSquare(0), 100);
}

TEST_F(SnakesRules, TheDieIsRefusedWhileAMoveIsShown) {
  game.placeToken(0, 30);
  NextRollIs(random, 2);
  game.Roll();
  EXPECT_FALSE(game.optionsEnabled());
  const auto refused = [&] {
    const int face = game.dieFace(), target = game.targetSquare(0);
    EXPECT_TRUE(game.Roll().empty());
    EXPECT_EQ(game.turnPlayer(), 0);
    EXPECT_EQ(game.dieFace(), face);
    EXPECT_EQ(game.targetSquare(0), target);
  };
  refused();      // stepping
  // From 30 with a roll of 2, these two steps reach 31 and 32; the jump is still owed, so the move
  // is not over.
  game.Step();
  game.Step();    // on 32, the snake's pause follows
  EXPECT_TRUE(game.moving());
  refused();
  game.Step();
  EXPECT_FALSE(game.moving());
  EXPECT_EQ(game.shownSquare(0), 30);
  game.NewSnakesGame();
  EXPECT_TRUE(game.optionsEnabled());
  EXPECT_EQ(game.shownSquare(0), 0);
}

TEST_F(SnakesRules, WhoGoesFirst) {
  const struct {
    int choice;
    int firstRoller;
  } cases[] = {{0, 0}, {1, 1}};
  for (const auto& c : cases) {
    game.firstChoice = c.choice;
    game.NewSnakesGame();
    EXPECT_EQ(game.turnText(), c.firstRoller == 0 ? "Player 1's turn\nClick on dice for start"
                                                  : "Player 2's turn\nClick on dice for start");
    game.Roll();
    EXPECT_EQ(game.turnPlayer(), c.firstRoller);
  }
  game.firstChoice = 2;
  bool began[2] = {};
  for (std::uint32_t seed = 1; seed < 20; ++seed) {
    random.seed(seed);
    game.NewSnakesGame();
    // Before a roll turnPlayer still names the other player, and Roll passes the turn on, so the
    // one about to roll is 1 - turnPlayer.
    began[1 - game.turnPlayer()] = true;
  }
  EXPECT_TRUE(began[0] && began[1]);
}

// Plays as the window does: the die is clicked unless a move's end asked the computer to roll.
TEST_F(SnakesRules, TheComputerRollsAfterPlayerOneWhenPlayerTwoBegins) {
  game.computerOpponent = true;
  game.firstChoice = 1;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE(seed);
    random.seed(seed);
    game.NewSnakesGame();
    int rolls = 0;
    bool computerAsked = false;
    // The cap keeps a game that never finishes from hanging the test; the check after the loop
    // then fails.
    while (!game.gameOver() && rolls < 1000) {
      const int roller = 1 - game.turnPlayer();
      // Player 2 is rolled for by a click only at the start; after that only when asked.
      EXPECT_EQ(computerAsked, roller == 1 && rolls > 0);
      ASSERT_FALSE(game.Roll().empty());
      ++rolls;
      computerAsked = AsksComputer(StepToEnd(game).lastEffects);
      EXPECT_FALSE(computerAsked && game.turnPlayer() != 0);
    }
    EXPECT_TRUE(game.gameOver());
    EXPECT_EQ(game.shownSquare(game.turnPlayer()), 100);
  }
}

TEST(SnakesBoard, SquaresRunToAndFroFromTheBottomLeft) {
  // Rows count down from the top, so square 1 is in row 9. Square 10 ends that row at column 9,
  // and 11 stands directly above it, where the direction reverses.
  const struct {
    int square, column, row;
  } cases[] = {{1, 0, 9}, {10, 9, 9}, {11, 9, 8}, {20, 0, 8}, {21, 0, 7}, {100, 0, 0}, {91, 9, 0}};
  for (const auto& c : cases) {
    const Cell cell = SquareCell(c.square);
    EXPECT_EQ(cell.column, c.column) << c.square;
    EXPECT_EQ(cell.row, c.row) << c.square;
  }
  // No jump lands where another starts, so one jump at the end of a move is enough.
  for (const Jump& jump : kJumps)
    for (const Jump& other : kJumps) EXPECT_NE(jump.to, other.from);
}

}  // namespace
}  // namespace snakes
