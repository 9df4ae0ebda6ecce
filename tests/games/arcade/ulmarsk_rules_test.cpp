// Ulmarsk's rules without a window: the held keys and the field's edges, a step of sixteen
// pixels, eating, the traps burning out, the food's way out of the player's reach, the clock
// through a pause, and game time: the same game at any step size.
#include "games/arcade/ulmarsk/ulmarsk_rules.h"

#include <gtest/gtest.h>

#include <memory>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace ulmarsk {
namespace {

using arcade::kKeyK;
using arcade::kKeyL;
using arcade::kKeyS;
using arcade::kKeyW;

// The generator sits behind a shared pointer, so a copy of this functor handed to a game goes on
// with the same sequence instead of starting it again. Two objects built apart from one seed are
// independent yet draw alike, which the step-size test relies on.
struct Seeded {
  explicit Seeded(std::uint32_t seed) : source(std::make_shared<shell::RandomSource>(seed)) {}
  std::shared_ptr<shell::RandomSource> source;
  int operator()(int n) const { return source->below(n); }
};

// Copies share one millisecond count, so a test that keeps its own copy can move the time of a
// game already built by writing through ms.
struct FakeClock {
  std::shared_ptr<long long> ms = std::make_shared<long long>(0);
  long long operator()() const { return *ms; }
};

// Whole steps matter to most checks here: after this much time a game that stood at frame 0 is at
// frame 0 again, with the player on a full square.
int StepMs(const UlmarskGame& game) { return kSkills[static_cast<std::size_t>(game.skill())].frameMs * kFramesPerStep; }

// A running game whose food all stands far from the player on trap squares, out of its way.
UlmarskGame QuietGame(FakeClock clock = {}) {
  UlmarskGame game(Seeded(7), clock);
  game.start();
  for (Food& food : game.foodsForTest()) {
    food.x = food.y = 0;
    food.direction = kStand;
  }
  // Indexed by column, then row, in squares. Each food standing here wears the trap down at every
  // step end, so the strength is set high enough to outlast the few steps of a test.
  game.trapsForTest()[0][0] = 1000;
  return game;
}

TEST(UlmarskKeys, FlagsAreRefusedTowardsTheEdgeThePlayerStandsAt) {
  struct Case {
    int x, y, key;
    bool held;
  };
  // Each edge comes as a pair: at x 0 the K key is refused, at x 16, one square in, it is taken.
  const Case cases[] = {{0, 100, kKeyK, false},   {16, 100, kKeyK, true},  {kLastPlace, 100, kKeyL, false},
                        {448, 100, kKeyL, true},   {100, 0, kKeyW, false},  {100, 16, kKeyW, true},
                        {100, kLastPlace, kKeyS, false}, {100, 448, kKeyS, true}};
  for (const Case& c : cases) {
    UlmarskGame game(Seeded(1));
    game.placePlayer(c.x, c.y);
    game.keyDown(c.key);
    const arcade::HeldKeys& keys = game.keys();
    // All four flags are looked at, so a refused key must not have set another one either.
    const bool held = keys.horizontal.held(-1) || keys.horizontal.held(1) || keys.vertical.held(-1) ||
                      keys.vertical.held(1);
    EXPECT_EQ(held, c.held) << c.x << "," << c.y << " key " << c.key;
  }
  UlmarskGame game(Seeded(1));
  game.keyDown(65);  // A
  // The arrows are not this game's keys, so neither axis may get a direction from them.
  game.keyDown(arcade::kKeyLeft);
  EXPECT_EQ(game.keys().horizontal.direction(), 0);
  EXPECT_EQ(game.keys().vertical.direction(), 0);
}

TEST(UlmarskSteps, AStepMovesSixteenPixelsOnEveryAxisWithExactlyOneKeyHeld) {
  struct Case {
    std::vector<int> keys;
    int dx, dy, sprite;
  };
  // Opposite keys cancel on their own axis only: with K, L and W held, dx is 0 while W still gives
  // dy -16.
  const Case cases[] = {{{kKeyS, kKeyL}, 16, 16, kFacingRight},
                        {{kKeyW, kKeyK}, -16, -16, kFacingLeft},
                        {{kKeyK, kKeyL}, 0, 0, kFacingLeft},
                        {{kKeyK, kKeyL, kKeyW}, 0, -16, kFacingLeft}};
  for (const Case& c : cases) {
    UlmarskGame game = QuietGame();
    for (int key : c.keys) game.keyDown(key);
    game.step(StepMs(game));
    EXPECT_EQ(game.frame(), 0);
    EXPECT_EQ(game.playerX(), kStartX + c.dx);
    EXPECT_EQ(game.playerY(), kStartY + c.dy);
    EXPECT_EQ(game.playerSprite(), c.sprite);
    // The square left behind holds a trap when the player moved.
    const int trap = game.traps()[kStartX / kSquare][kStartY / kSquare];
    // The condition reads as (dx or dy), then the choice. The strength is still the full one of
    // medium, the skill a game has when none is chosen, because no food stands on this square to
    // wear it.
    EXPECT_EQ(trap, c.dx || c.dy ? kSkills[kMedium].trapStrength : 0);
  }
}

// From 32 the edge is reached after two steps of 16. The key was accepted away from the edge and
// stays held, so the other two steps must themselves keep the player from going to -16.
TEST(UlmarskSteps, APlayerAtTheEdgeStopsThereWithTheKeyStillHeld) {
  UlmarskGame game = QuietGame();
  game.placePlayer(32, 256);
  game.keyDown(kKeyK);
  for (int i = 0; i < 4; ++i) game.step(StepMs(game));
  EXPECT_EQ(game.playerX(), 0);
}

TEST(UlmarskEating, FoodOnTheSquareJustLeftOrReachedIsEaten) {
  for (int x : {kStartX, kStartX + kSquare}) {
    UlmarskGame game = QuietGame();
    Food& food = game.foodsForTest()[0];
    food.x = x;
    food.y = kStartY;
    // Without a trap under it the food could walk off during the step, and the test would no
    // longer tell which square was eaten from.
    game.trapsForTest()[x / kSquare][kStartY / kSquare] = 50;  // it stands there
    game.keyDown(kKeyL);
    const Effects effects = game.step(StepMs(game));
    EXPECT_TRUE(food.eaten) << x;
    EXPECT_EQ(game.eaten(), 1);
    EXPECT_EQ(effects, Effects{shell::SoundEffect(shell::SND_KLOP)});
  }
}

TEST(UlmarskTraps, ATrapLosesAStrengthForEachFoodOnItAtEveryStepEnd) {
  struct Case {
    int foods, steps;
  };
  // Strength 8 lasts 8 steps under one food (8 x 1) and 4 steps under two (4 x 2).
  for (const Case c : {Case{1, 8}, Case{2, 4}}) {
    UlmarskGame game = QuietGame();
    for (std::size_t i = 0; i < game.foodsForTest().size(); ++i) {
      Food& food = game.foodsForTest()[i];
      food.x = food.y = 400;
      // Foods beyond the wanted number stand on the same square but count as eaten, so they must
      // not wear the trap.
      food.eaten = static_cast<int>(i) >= c.foods;
    }
    game.trapsForTest()[400 / kSquare][400 / kSquare] = 8;
    for (int step = 1; step <= c.steps; ++step) {
      // Checked before every step, so a trap that burns out too early fails as well as one that
      // lasts too long.
      EXPECT_GT(game.traps()[25][25], 0) << c.foods << " foods, before step " << step;
      game.step(StepMs(game));
    }
    EXPECT_EQ(game.traps()[25][25], 0) << c.foods << " foods";
    for (int i = 0; i < c.foods; ++i) EXPECT_EQ(game.foods()[static_cast<std::size_t>(i)].x % kSquare, 0);
  }
}

TEST(UlmarskFood, ChoosingNeverHeadsIntoTheEdgeTheFoodStandsAt) {
  struct Case {
    int x, y;
    int closed;  // the way it must not take
  };
  const Case cases[] = {{100, kLastPlace, kDown}, {kLastPlace, 100, kRight}, {100, 0, kUp}, {0, 100, kLeft}};
  shell::RandomSource source(3);
  for (const Case& c : cases)
    for (int threat : {-200, -16, 0, 16, 200})
      for (bool must : {false, true})
        for (int i = 0; i < 50; ++i) {
          // The arguments are the threat's place, then the food's, then whether it must move. The
          // offsets put the threat far off, one square away and on the food itself, on both sides.
          const int way = ChooseFoodDirection([&source](int n) { return source.below(n); }, c.x + threat, c.y - threat,
                                              c.x, c.y, must);
          EXPECT_NE(way, c.closed) << c.x << "," << c.y;
        }
}

TEST(UlmarskFood, ChoosingGivesStandWhenNoWayIsTaken) {
  // Every draw asks for down, which a food at the bottom may not take.
  const Draw down = [](int) { return kDown; };
  // The draw never changes its answer, so the choice has to give up after a limited number of
  // draws, even for a food that must move.
  EXPECT_EQ(ChooseFoodDirection(down, 100, 100, 100, kLastPlace, true), kStand);
  EXPECT_EQ(ChooseFoodDirection(down, 100, 100, 100, kLastPlace, false), kStand);
  // Away from a threat above, down is the first way taken.
  EXPECT_EQ(ChooseFoodDirection(down, 100, 0, 100, 100, false), kDown);
  // The third round: a close threat lets a food that need not move stand.
  const Draw up = [](int) { return kUp; };
  // The threat is 10 pixels above and the only way drawn leads towards it. A food that may stay
  // stands; one that must move goes up all the same.
  EXPECT_EQ(ChooseFoodDirection(up, 100, 90, 100, 100, false), kStand);
  EXPECT_EQ(ChooseFoodDirection(up, 100, 90, 100, 100, true), kUp);
}

TEST(UlmarskFood, FoodNeverLeavesTheFieldOverManySeededSteps) {
  UlmarskGame game(Seeded(11));
  game.chooseSkill(kHard);
  game.start();
  // The keys have a generator of their own, so the walk does not shift the game's draws, and fixed
  // seeds make a failure repeatable.
  shell::RandomSource keys(5);
  const int keyCodes[] = {kKeyW, kKeyS, kKeyK, kKeyL};
  for (int step = 0; step < 10000 && game.playing(); ++step) {
    const int key = keyCodes[keys.below(4)];
    if (keys.below(2)) game.keyDown(key);
    else game.keyUp(key);
    // Going frame by frame checks the food's places in the middle of a step too, not just on full
    // squares.
    for (int f = 0; f < kFramesPerStep; ++f) {
      game.step(kSkills[kHard].frameMs);
      for (const Food& food : game.foods()) {
        ASSERT_GE(food.x, 0);
        ASSERT_LE(food.x, kLastPlace);
        ASSERT_GE(food.y, 0);
        ASSERT_LE(food.y, kLastPlace);
      }
    }
  }
}

TEST(UlmarskClock, AllFoodEatenShowsTheSecondsSinceContinueWithPausesIncluded) {
  FakeClock clock;
  UlmarskGame game = QuietGame(clock);
  game.step(StepMs(game) * 3 + 20);  // two frames into the fourth step
  EXPECT_NE(game.frame(), 0);
  EXPECT_TRUE(game.pause().empty());
  EXPECT_TRUE(game.paused());
  EXPECT_EQ(game.frame(), 0) << "the step under way ended at once";
  EXPECT_EQ(game.playerX() % kSquare, 0);
  EXPECT_TRUE(game.step(1000).empty()) << "nothing moves while paused";
  *clock.ms = 30000;
  game.resume();
  game.step(StepMs(game));
  // All the food comes to stand where the player is.
  for (Food& food : game.foodsForTest()) {
    food.x = game.playerX();
    food.y = game.playerY();
  }
  game.trapsForTest()[game.playerX() / kSquare][game.playerY() / kSquare] = 5;
  *clock.ms = 37200;
  // The clock stood at 0 at the start and now reads 37200, so the caption says 37 seconds, the 30
  // that passed during the pause among them.
  const Effects effects = game.step(StepMs(game));
  EXPECT_TRUE(game.won());
  // The size is asserted first because size() - 2 on an unsigned count would wrap round for a
  // shorter list.
  ASSERT_GE(effects.size(), 2u);
  EXPECT_EQ(effects[effects.size() - 2], shell::CaptionEffect("37 seconds :-)"));
  EXPECT_EQ(effects.back(), shell::SoundEffect(shell::SND_OVATION));
  EXPECT_TRUE(game.step(1000).empty());
  EXPECT_TRUE(game.pause().empty());
  EXPECT_FALSE(game.paused());
}

TEST(UlmarskClock, SecondsAreRoundedAndAClockGoneBackReadsNegative) {
  EXPECT_EQ(SecondsText(0), "0 seconds");
  EXPECT_EQ(SecondsText(37499), "37 seconds");
  EXPECT_EQ(SecondsText(37500), "38 seconds");
  // Rounding goes to the nearest second below zero too: -2600 gives -3, where cutting off the
  // fraction would give -2.
  EXPECT_EQ(SecondsText(-2600), "-3 seconds");
}

TEST(UlmarskTime, StepsOfOneAndOfSixteenMillisecondsPlayTheSameGame) {
  UlmarskGame fine(Seeded(21));
  UlmarskGame coarse(Seeded(21));
  for (UlmarskGame* game : {&fine, &coarse}) {
    game->start();
    game->keyDown(kKeyS);
    game->keyDown(kKeyL);
  }
  // Both games get the same 4000 ms, 250 rounds of 16. Equal seeds mean that one draw too many or
  // out of order in either game would send the foods apart.
  for (int ms = 0; ms < 4000; ms += 16) {
    for (int i = 0; i < 16; ++i) fine.step(1);
    coarse.step(16);
  }
  EXPECT_EQ(fine.playerX(), coarse.playerX());
  EXPECT_EQ(fine.playerY(), coarse.playerY());
  EXPECT_EQ(fine.traps(), coarse.traps());
  EXPECT_EQ(fine.eaten(), coarse.eaten());
  for (std::size_t i = 0; i < fine.foods().size(); ++i) {
    EXPECT_EQ(fine.foods()[i].x, coarse.foods()[i].x);
    EXPECT_EQ(fine.foods()[i].y, coarse.foods()[i].y);
  }
}

TEST(UlmarskGame, ResetPlacesTheSkillsFoodOnSquaresAndWaits) {
  for (int skill : {kEasy, kMedium, kHard}) {
    UlmarskGame game(Seeded(2));
    game.chooseSkill(skill);
    game.reset();
    EXPECT_EQ(game.phase(), UlmarskGame::Phase::Waiting);
    ASSERT_EQ(static_cast<int>(game.foods().size()), kSkills[static_cast<std::size_t>(skill)].foods);
    for (const Food& food : game.foods()) {
      // Places in the field are not negative, so the sum of the remainders is 0 only when both
      // are: x 32 with y 40 would give 8.
      EXPECT_EQ(food.x % kSquare + food.y % kSquare, 0);
      EXPECT_GE(food.sprite, kFirstFoodSprite);
      EXPECT_LT(food.sprite, kFirstFoodSprite + kFoodKinds);
    }
    EXPECT_TRUE(game.step(1000).empty()) << "nothing runs before Continue";
    EXPECT_TRUE(game.pause().empty());
    EXPECT_FALSE(game.paused());
  }
}

}  // namespace
}  // namespace ulmarsk
