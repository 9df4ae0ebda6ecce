// Bekkaro's rules without a window: the bands in which a falling thing meets the player, the
// letter sequence and its bonus, digits and the score's floor, when a standing or moving player
// is tested, the end on a hit, and game time: the same game at any step size.
#include "games/arcade/bekkaro/bekkaro_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/arcade/common/keyboard_keys.h"
#include "shell/core/random.h"

namespace bekkaro {
namespace {

using arcade::kKeyK;
using arcade::kKeyL;

// Copies of a Seeded share one RandomSource through the pointer, so a game that copies the functor
// still goes on along a single run of draws. Two Seeded built from the same number give equal
// runs, which the step-size test below depends on.
struct Seeded {
  explicit Seeded(std::uint32_t seed) : source(std::make_shared<shell::RandomSource>(seed)) {}
  std::shared_ptr<shell::RandomSource> source;
  int operator()(int n) const { return source->below(n); }
};

constexpr int kFar = -400;  // a height no test reaches

// A running game with a single set of objects, all far above the field; tick 4 tests at once.
BekkaroGame OneObjectGame() {
  // start() lays out the skill's objects, so the list is cut to one and moved away only after it.
  // References taken from objectsForTest() afterwards point into that one-element list.
  BekkaroGame game(Seeded(3));
  game.start();
  auto& objects = game.objectsForTest();
  objects.resize(1);
  objects[0].symbol.y = objects[0].a.y = objects[0].b.y = kFar;
  game.setTick(4);
  return game;
}

// Puts the symbol on the player's head and runs the test.
Effects CatchSymbol(BekkaroGame& game, int kind, int value = 1) {
  // Key 0 is no moving key, so keyDown(0) tests where the player stands and changes nothing else.
  // Height 453 is well inside the catching band of period 1, which runs from 438 to 468. Kind 0 is
  // a digit worth `value`; for a letter the value is not paid.
  Symbol& symbol = game.objectsForTest()[0].symbol;
  symbol.kind = kind;
  symbol.value = value;
  symbol.x = game.playerX();
  symbol.y = 453;
  symbol.period = 1;
  return game.keyDown(0);
}

// 'A' gives 1 and 'E' gives 5, which leaves 0 free for digits.
int Kind(char letter) { return letter - 'A' + 1; }

// The bands move down with the period. Food hits from 438 + period to 466 + period, so 439 to 467
// at period 1 and 442 to 470 at period 4. A symbol is caught one step further out at each end, 438
// to 468 and 441 to 471. The cases stand on both sides of each border.
TEST(BekkaroBands, FoodHitsAndSymbolsAreCaughtOverTheirBands) {
  struct Case {
    int period, y;
    bool hits, caught;
  };
  const Case cases[] = {{1, 437, false, false}, {1, 438, false, true}, {1, 439, true, true},  {1, 467, true, true},
                        {1, 468, false, true},  {1, 469, false, false}, {4, 441, false, true}, {4, 442, true, true},
                        {4, 470, true, true},   {4, 471, false, true},  {4, 472, false, false}};
  for (const Case& c : cases) {
    BekkaroGame game = OneObjectGame();
    FoodFaller& food = game.objectsForTest()[0].a;
    food.x = game.playerX();
    food.y = c.y;
    food.period = c.period;
    game.keyDown(0);
    EXPECT_EQ(game.over(), c.hits) << "period " << c.period << " y " << c.y;

    // The symbol gets a game of its own, because a hit by the food would have ended the first one
    // before anything could be caught.
    BekkaroGame other = OneObjectGame();
    Symbol& symbol = other.objectsForTest()[0].symbol;
    symbol = Symbol{};
    symbol.x = other.playerX();
    symbol.y = c.y;
    symbol.period = c.period;
    symbol.value = 3;
    other.keyDown(0);
    EXPECT_EQ(other.score(), c.caught ? 3 : 0) << "period " << c.period << " y " << c.y;
  }
  // Another column meets nothing.
  BekkaroGame game = OneObjectGame();
  FoodFaller& food = game.objectsForTest()[0].b;
  // The height is inside the band, so only the column, one square to the right, keeps the food
  // from hitting.
  food.x = game.playerX() + kSquare;
  food.y = 455;
  game.keyDown(0);
  EXPECT_FALSE(game.over());
}

// Seven letters at ten each make 70, paid in one sum. Until the last letter the score stays 0
// while the bonus grows, and the payment sets the bonus back to 0 and draws a new sequence of 5 to
// 10 letters.
TEST(BekkaroSequence, AWholeSequencePaysTenALetterAtItsLastLetter) {
  BekkaroGame game = OneObjectGame();
  const std::string letters = "ABCDEAB";
  game.setSequence(letters);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(game.score(), 0) << i;
    const Effects effects = CatchSymbol(game, Kind(letters[i]));
    EXPECT_EQ(game.objects()[0].symbol.y, kCaughtY) << "a caught symbol leaves the field";
    EXPECT_EQ(effects.back(), shell::SoundEffect(i + 1 < letters.size() ? shell::SND_TRUMPET : shell::SND_YAHOO));
  }
  EXPECT_EQ(game.score(), 70);
  EXPECT_EQ(game.bonus(), 0);
  EXPECT_GE(game.sequence().size(), 5u) << "a new sequence";
  EXPECT_LE(game.sequence().size(), 10u);
  EXPECT_EQ(game.sequence(), game.wholeSequence());
}

// Five right letters bring the bonus to 50 and leave "AB" to catch, so 'C' is wrong. The 50 is
// lost, not paid, and ten comes off the score: 25 becomes 15, while 5 stops at 0. The whole
// sequence then stands again.
TEST(BekkaroSequence, AWrongLetterCostsTenNotBelowZeroAndRestartsTheSequence) {
  struct Case {
    int score, after;
  };
  for (const Case c : {Case{25, 15}, Case{5, 0}, Case{0, 0}}) {
    BekkaroGame game = OneObjectGame();
    game.setSequence("ABCDEAB");
    game.setScore(c.score);
    for (char letter : std::string("ABCDE")) CatchSymbol(game, Kind(letter));
    EXPECT_EQ(game.bonus(), 50);
    EXPECT_EQ(game.sequence(), "AB");
    EXPECT_EQ(CatchSymbol(game, Kind('C')).back(), shell::SoundEffect(shell::SND_ROTATE));
    EXPECT_EQ(game.score(), c.after) << c.score;
    EXPECT_EQ(game.bonus(), 0);
    EXPECT_EQ(game.sequence(), "ABCDEAB");
  }
}

// 5 and 2 add up to 7 at once, and the sequence still waits for its first letter: a digit is
// neither a right letter nor a wrong one.
TEST(BekkaroSequence, DigitsPayTheirValue) {
  BekkaroGame game = OneObjectGame();
  game.setSequence("AB");
  CatchSymbol(game, 0, 5);
  CatchSymbol(game, 0, 2);
  EXPECT_EQ(game.score(), 7);
  EXPECT_EQ(game.sequence(), "AB");
}

TEST(BekkaroTests, AStandingPlayerIsTestedEveryFourthFrameAndAMovedOneAtOnce) {
  BekkaroGame game = OneObjectGame();
  FoodFaller& food = game.objectsForTest()[0].a;
  food.x = game.playerX();
  food.y = 455;
  food.period = 1;
  game.keyDown(0);  // tested at tick 4: dead
  EXPECT_TRUE(game.over());

  for (int tick : {1, 2, 3}) {
    BekkaroGame still = OneObjectGame();
    FoodFaller& f = still.objectsForTest()[0].a;
    f.x = still.playerX();
    f.y = 455;
    still.setTick(tick);
    still.keyDown(0);
    EXPECT_FALSE(still.over()) << "standing still at tick " << tick;
  }

  // The key tests the old place, then moves; the next test comes at once.
  BekkaroGame moving = OneObjectGame();
  moving.setTick(1);
  FoodFaller& f = moving.objectsForTest()[0].a;
  // The food is one square to the left, so the test made before the move misses it and the one
  // made after the move meets it.
  f.x = moving.playerX() - kSquare;
  f.y = 455;
  moving.keyDown(kKeyK);
  EXPECT_FALSE(moving.over());
  EXPECT_EQ(moving.playerX(), kStartX - kSquare);
  EXPECT_EQ(moving.playerSprite(), kFacingLeft);
  // The tick is still 1, at which a standing player is not tested. This test runs only because the
  // player has just moved.
  moving.keyDown(0);
  EXPECT_TRUE(moving.over());
  EXPECT_EQ(moving.keyDown(kKeyL), Effects{}) << "a dead player does not move";
  EXPECT_EQ(moving.playerX(), kStartX - kSquare);
}

TEST(BekkaroTests, KeysStopAtTheEdgesAndOtherKeysOnlyTest) {
  BekkaroGame game = OneObjectGame();
  // Forty presses are enough to cross the whole field, so the last ones push against the edge.
  for (int i = 0; i < 40; ++i) game.keyDown(kKeyL);
  EXPECT_EQ(game.playerX(), kLastX);
  EXPECT_EQ(game.playerSprite(), kFacingRight);
  for (int i = 0; i < 40; ++i) game.keyDown(kKeyK);
  EXPECT_EQ(game.playerX(), 0);
  game.keyDown(arcade::kKeyLeft);
  game.keyDown(65);
  EXPECT_EQ(game.playerX(), 0);
}

TEST(BekkaroFrames, AHitInAFrameEndsTheGameWithTheBombAndNothingRunsAfter) {
  BekkaroGame game = OneObjectGame();
  FoodFaller& food = game.objectsForTest()[0].a;
  food.x = game.playerX();
  food.y = 440;
  food.period = 1;
  // Four frames take the tick from 4 to 8, so a standing player's test falls due among them. At
  // one step a frame the food gets no lower than 444, still inside the hitting band of 439 to 467.
  const Effects effects = game.step(kFrameMs * 4);
  ASSERT_TRUE(game.over());
  EXPECT_EQ(effects.back(), shell::SoundEffect(shell::SND_BOMB));
  const int y = game.objects()[0].a.y;
  EXPECT_TRUE(game.step(1000).empty());
  EXPECT_EQ(game.objects()[0].a.y, y);
  EXPECT_EQ(game.keyDown(kKeyL), Effects{});
  game.pause();
  EXPECT_FALSE(game.paused());
}

TEST(BekkaroFrames, ObjectsFallByTheirPeriodsAndStartAgainAtTheTop) {
  BekkaroGame game = OneObjectGame();
  Objects& o = game.objectsForTest()[0];
  o.symbol.x = o.a.x = o.b.x = kLastX;  // away from the player
  o.symbol.y = o.a.y = 0;
  o.symbol.period = 1;
  o.a.period = 4;
  // The first frame takes b to 513 and back to 0 with a newly drawn period. Seven frames are left,
  // so it ends between 1, for a slow period, and 7, for period 1.
  o.b.y = 512;
  o.b.period = 1;
  game.setTick(0);
  // In eight frames period 1 falls 8 steps and period 4 falls 8 / 4 = 2.
  game.step(kFrameMs * 8);
  EXPECT_EQ(o.symbol.y, 8);
  EXPECT_EQ(o.a.y, 2);
  EXPECT_GE(o.b.y, 1) << "at 513 it started again at 0";
  EXPECT_LE(o.b.y, 7);
  EXPECT_EQ(game.tick(), 8);
  // The count goes round after kTickCycle and goes on at 1, not at 0.
  game.setTick(kTickCycle);
  game.step(kFrameMs);
  EXPECT_EQ(game.tick(), 1);
}

TEST(BekkaroGame, StartPlacesTheSkillsObjectsAboveTheFieldAndPauseStopsTime) {
  for (int skill = 0; skill < 3; ++skill) {
    BekkaroGame game(Seeded(9));
    game.chooseSkill(skill);
    EXPECT_TRUE(game.step(1000).empty()) << "nothing falls before Continue";
    game.start();
    ASSERT_EQ(game.objects().size(), static_cast<std::size_t>(kSkillObjects[static_cast<std::size_t>(skill)]));
    for (const Objects& o : game.objects())
      for (const Faller* f : {static_cast<const Faller*>(&o.symbol), static_cast<const Faller*>(&o.a),
                              static_cast<const Faller*>(&o.b)}) {
        EXPECT_LE(f->y, 0);
        EXPECT_GE(f->y, -496);
        EXPECT_EQ(f->x % kSquare, 0);
        EXPECT_GE(f->period, 1);
        EXPECT_LE(f->period, 4);
      }
    game.pause();
    const int tick = game.tick();
    // Paused time is dropped, not saved up: after resume() a single frame moves the tick by
    // exactly one.
    game.step(1000);
    EXPECT_EQ(game.tick(), tick);
    game.resume();
    game.step(kFrameMs);
    EXPECT_EQ(game.tick(), tick + 1);
  }
}

TEST(BekkaroTime, StepsOfOneAndOfSixteenMillisecondsPlayTheSameGame) {
  BekkaroGame fine(Seeded(17));
  BekkaroGame coarse(Seeded(17));
  fine.start();
  coarse.start();
  // Both games have played the same time at the end of each round, so the keys, pressed every 160
  // ms and changing sides each time, reach them at the same moment. Pressing inside the inner loop
  // would break that.
  for (int ms = 0; ms < 20000 && fine.playing(); ms += 16) {
    for (int i = 0; i < 16; ++i) fine.step(1);
    coarse.step(16);
    if (ms % 160 == 0) {
      fine.keyDown(ms % 320 ? kKeyK : kKeyL);
      coarse.keyDown(ms % 320 ? kKeyK : kKeyL);
    }
  }
  EXPECT_EQ(fine.phase(), coarse.phase());
  EXPECT_EQ(fine.tick(), coarse.tick());
  EXPECT_EQ(fine.score(), coarse.score());
  EXPECT_EQ(fine.playerX(), coarse.playerX());
  for (std::size_t i = 0; i < fine.objects().size(); ++i) {
    EXPECT_EQ(fine.objects()[i].symbol.y, coarse.objects()[i].symbol.y);
    EXPECT_EQ(fine.objects()[i].a.x, coarse.objects()[i].a.x);
  }
}

}  // namespace
}  // namespace bekkaro
