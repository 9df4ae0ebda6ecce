// Harvesk's rules without a window: the serve, hits and how a rush steepens them, bumpers and
// flowers, painting and unpainting the squares, fallen balls and both ways to win, the computer
// paddle's moves under scripted draws, and game time: the same game at any step size.
#include "games/arcade/harvesk/harvesk_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "games/arcade/common/keyboard_keys.h"
#include "games/arcade/scripted_draws.h"

namespace harvesk {

// Kept outside the unnamed namespace, because the test library finds it by looking in the
// namespace of `Move`. Failed comparisons then show the two numbers instead of raw bytes.
void PrintTo(const Move& m, std::ostream* os) { *os << "{" << m.a << ", " << m.b << "}"; }

namespace {

using arcade::kKeyK;
using arcade::kKeyL;
using arcade::kKeyS;
using arcade::kKeyW;

struct Played {
  // Declared before `game`, whose initializer copies this pointer. The game and the test share one
  // script, so a test can change the coming draws while the game runs.
  std::shared_ptr<arcade_test::ScriptedDraws> script = std::make_shared<arcade_test::ScriptedDraws>();
  HarveskGame game{[s = script](int) { return s->next(); }};
  Effects effects;

  // The skill is set before newGame, and the constructor leaves the first serve already in flight.
  // The effects of that serve are in the list too.
  explicit Played(int skill = kMedium) {
    game.chooseSkill(skill);
    game.newGame();
    take(game.start());
  }
  // Every obstacle away from the ball, so that only what a test lays out meets it.
  void clearWay() {
    // Even obstacles keep to the left half and odd ones to the right, each sent to the end farther
    // from the ball. With the ball at 152, even ones go to 0 and odd ones to 320. The choice
    // depends on where the ball is now, so `frames` repeats it before each step.
    auto& obstacles = game.obstaclesForTest();
    const Ball& ball = game.ball();
    for (int i = 0; i < kObstacles; ++i)
      obstacles[static_cast<std::size_t>(i)].x = i % 2 == 0 ? (ball.x < 60 ? 144 : 0) : (ball.x < 260 ? 320 : 160);
  }
  void frames(int n, bool clear = true) {
    // Stops early once the ball has fallen or the game is over, so a test may get fewer frames
    // than it asked for.
    for (int i = 0; i < n && game.playing(); ++i) {
      if (clear) clearWay();
      take(game.step(kFrameMs));
    }
  }
  // Effects pile up over the whole life of the fixture, so `played` answers for everything since
  // the first serve.
  void take(const Effects& more) { effects.insert(effects.end(), more.begin(), more.end()); }
  bool played(int sound) const {
    return std::any_of(effects.begin(), effects.end(), [sound](const shell::Effect& e) {
      return e.kind == shell::Effect::Kind::Sound && e.value == sound;
    });
  }
  std::string caption() const {
    // The last caption wins, and the placeholder tells "no caption was sent" from an empty
    // caption.
    std::string text = "(none)";
    for (const shell::Effect& e : effects)
      if (e.kind == shell::Effect::Kind::Caption) text = e.text;
    return text;
  }
  // The ball falling on the player's turn at (x, y).
  void dropBall(int x, int y, int owner) {
    game.setOwner(owner);
    Ball& ball = game.ballForTest();
    // Directions of 1 and 1 send the ball right and down; -1 would be left and up.
    ball = Ball{x, y, 1, 1, 8, 8};
  }
};

TEST(HarveskServe, TheFirstServeRisesOnThePlayersTurnAndTakesNothingOff) {
  Played p;
  EXPECT_EQ(p.game.owner(), kPlayerTurn);
  EXPECT_EQ(p.game.ball().x, 152);
  EXPECT_EQ(p.game.ball().y, 224);
  EXPECT_EQ(p.game.player().y, 256);
  EXPECT_EQ(p.game.computer().y, 288);
  EXPECT_EQ(p.game.squaresText(), "0/15");
  // The limit of 60 frames keeps a ball that never turns from hanging the test; the checks below
  // then fail instead.
  for (int i = 0; i < 60 && p.game.ball().rises(); ++i) p.frames(1);
  EXPECT_EQ(p.game.ball().y, 0);
  EXPECT_TRUE(p.game.ball().falls());
  // A ball that reaches the top on the player's turn takes paint off its square, but with nothing
  // painted there is nothing to lose.
  EXPECT_EQ(p.game.paintedSquares(), 0);
  EXPECT_EQ(p.game.score(), 0);
  EXPECT_FALSE(p.played(shell::SND_TRUMPET)) << "no cheer for the computer's own shot";
  EXPECT_TRUE(p.game.playing());
}

TEST(HarveskHits, ARushUpSteepensTheHit) {
  // Without the up key the hit gives 4 across and 2 up. With it, a rush of 0 or 3 beforehand gives
  // 2 and 4, and from 4 on the hit gives 1 and 8. The rows with 3 and 4 mark the two sides of that
  // step.
  const struct {
    int rushBefore;
    bool up;
    int across, rise;
  } cases[] = {{0, false, 4, 2}, {0, true, 2, 4}, {3, true, 2, 4}, {4, true, 1, 8}, {6, true, 1, 8}};
  for (const auto& c : cases) {
    Played p;
    p.dropBall(160, 242, kPlayerTurn);
    p.game.playerForTest().rush = c.rushBefore;
    if (c.up) p.game.keyDown(kKeyW);
    p.frames(1);
    ASSERT_TRUE(p.played(shell::SND_KLOP)) << c.rushBefore;
    EXPECT_EQ(p.game.owner(), kComputerTurn);
    p.game.keyUp(kKeyW);
    // The frame of the hit still contains the fall, so the new speed is measured over the
    // following frame. This must be a copy, since the game's own ball moves on.
    const Ball before = p.game.ball();
    p.frames(1);
    EXPECT_EQ(p.game.ball().x - before.x, c.across) << c.rushBefore << " " << c.up;
    EXPECT_EQ(before.y - p.game.ball().y, c.rise) << c.rushBefore << " " << c.up;
  }
  // Left of the paddle's middle it goes left; a paddle may not hit the other side's ball.
  Played left;
  // The same height as in the table but 150 instead of 160 across, which is enough to turn the
  // direction.
  left.dropBall(150, 242, kPlayerTurn);
  left.frames(1);
  EXPECT_EQ(left.game.ball().dirX, -1);
  Played wrong;
  // The position that gave a hit in the table, with only the turn changed, so the missing hit can
  // come from nothing else.
  wrong.dropBall(160, 242, kComputerTurn);
  wrong.frames(1);
  EXPECT_TRUE(wrong.game.ball().falls());
}

TEST(HarveskObstacles, ABumperHitWhileRisingHandsTheBallOverAndSendsItDown) {
  // The ball is placed by the bumper instead of moved on: one rising from 122 ends the frame at
  // 128, lower than it began, and one from 14 ends at 16.
  const struct {
    int bumper, ballY, downFrom;
  } cases[] = {{4, 122, 128}, {5, 122, 128}, {6, 14, 16}, {7, 14, 16}};
  for (const auto& c : cases) {
    for (int owner : {kPlayerTurn, kComputerTurn}) {
      Played p;
      // The way is cleared first and the tested bumper laid in afterwards. The step is then taken
      // directly, because `frames` would clear the way again and move the bumper off.
      p.clearWay();
      Obstacle& bumper = p.game.obstaclesForTest()[static_cast<std::size_t>(c.bumper)];
      bumper = {c.bumper % 2 == 0 ? 60 : 220, 1, 0};
      p.game.setOwner(owner);
      p.game.ballForTest() = Ball{bumper.x, c.ballY, 1, -1, 8, 8};
      p.take(p.game.step(kFrameMs));
      EXPECT_EQ(p.game.ball().y, c.downFrom) << c.bumper;
      EXPECT_TRUE(p.game.ball().falls()) << c.bumper;
      // The two turns are 0 and 1, so `1 - owner` is the other side.
      EXPECT_EQ(p.game.owner(), 1 - owner) << c.bumper;
      EXPECT_EQ(p.game.obstacles()[static_cast<std::size_t>(c.bumper)].flash, kFlash);
      EXPECT_TRUE(p.played(shell::SND_ROTATE));
    }
  }
  // A flower, and a low bumper met falling, turn the ball across and keep its turn.
  for (int obstacle : {0, 3, 4}) {
    Played p;
    p.clearWay();
    Obstacle& o = p.game.obstaclesForTest()[static_cast<std::size_t>(obstacle)];
    o = {obstacle % 2 == 0 ? 60 : 220, 1, 0};
    // The ball starts 6 above the obstacle and falls, moving right, so a direction of -1
    // afterwards shows that it was turned.
    p.game.ballForTest() = Ball{o.x, kObstacleY[static_cast<std::size_t>(obstacle)] - 6, 1, 1, 8, 8};
    p.take(p.game.step(kFrameMs));
    EXPECT_EQ(p.game.ball().dirX, -1) << obstacle;
    EXPECT_TRUE(p.game.ball().falls()) << obstacle;
    // No turn was set in this loop: it is still the player's from the serve.
    EXPECT_EQ(p.game.owner(), kPlayerTurn) << obstacle;
    EXPECT_TRUE(p.played(shell::SND_YAHOO)) << obstacle;
  }
}

TEST(HarveskSquares, ThePlayersShotPaintsAndTheComputersTakesHalfOff) {
  // A ball rising on the computer's turn was hit by the player, and the other way round. The
  // player's shot makes the square yellow at once, from unpainted or half, and scores 1. On a
  // yellow square it scores nothing but is still cheered. The computer's shot goes down one step
  // at a time, yellow to half to unpainted, and stops there.
  const struct {
    int owner, before, after, points;
    bool cheer;
  } cases[] = {{kComputerTurn, kUnpainted, kYellow, 1, true}, {kComputerTurn, kHalf, kYellow, 1, true},
               {kComputerTurn, kYellow, kYellow, 0, true},    {kPlayerTurn, kYellow, kHalf, 0, false},
               {kPlayerTurn, kHalf, kUnpainted, 0, false},    {kPlayerTurn, kUnpainted, kUnpainted, 0, false}};
  for (const auto& c : cases) {
    Played p;
    p.game.squaresForTest()[3] = c.before;
    p.game.setOwner(c.owner);
    p.game.ballForTest() = Ball{40, 2, 1, -1, 8, 8};  // reaches the top over square 3
    p.frames(1);
    EXPECT_EQ(p.game.squares()[3], c.after) << c.owner << " " << c.before;
    EXPECT_EQ(p.game.score(), c.points);
    EXPECT_EQ(p.played(shell::SND_TRUMPET), c.cheer);
    EXPECT_TRUE(p.game.ball().falls());
    // Half a square counts as much as a whole one.
    EXPECT_EQ(p.game.squaresText(), c.after == kUnpainted ? "0/15" : "1/15");
  }
}

TEST(HarveskEnd, AFallenBallCostsTheSideWhoseTurnItWas) {
  // Both sides begin with 3 balls. A ball the computer misses brings 50, and if it was its last,
  // the player gets another 25 for each ball left: with one left, 50 + 25 = 75.
  const struct {
    int owner, computerBalls, playerBalls, score;
    HarveskGame::Phase phase;
    bool won;
  } cases[] = {
      {kPlayerTurn, 3, 2, 0, HarveskGame::Phase::Fallen, false},
      {kComputerTurn, 2, 3, 50, HarveskGame::Phase::Fallen, false},
      {kPlayerTurn, 3, 0, 0, HarveskGame::Phase::Over, false},          // the player's last ball
      {kComputerTurn, 0, 1, 50 + 25, HarveskGame::Phase::Over, true},   // the computer's last
  };
  for (const auto& c : cases) {
    Played p;
    const bool last = c.phase == HarveskGame::Phase::Over;
    // The side about to lose gets its last ball. For the computer's loss this is one each, for the
    // player's three against one.
    if (last) p.game.setBalls(c.owner == kComputerTurn ? 1 : 3, c.owner == kPlayerTurn ? 1 : c.playerBalls);
    // Just above the floor and well to the left, so that it lands in the next frame without
    // meeting a paddle.
    p.dropBall(10, 318, c.owner);
    p.frames(1);
    EXPECT_EQ(p.game.phase(), c.phase) << c.owner;
    EXPECT_EQ(p.game.computerBalls(), c.computerBalls) << c.owner;
    EXPECT_EQ(p.game.playerBalls(), c.playerBalls) << c.owner;
    EXPECT_EQ(p.game.score(), c.score) << c.owner;
    EXPECT_EQ(p.game.won(), c.won);
    EXPECT_EQ(p.game.owner(), kNoBall);
    // The ball is left exactly on the floor line, not where its last step would have carried it.
    EXPECT_EQ(p.game.ball().y, kCourt);
    EXPECT_TRUE(p.played(shell::SND_BOMB));
    EXPECT_EQ(p.caption(), last ? "Game Over" : "(none)");
    EXPECT_EQ(p.game.continueOffered(), !last);
    // Over or fallen, nothing moves; Continue serves again only while both sides have balls.
    const Ball ball = p.game.ball();
    // Time for many frames passes at once, and none of it may move the ball.
    p.take(p.game.step(500));
    EXPECT_EQ(p.game.ball().x, ball.x);
    // Start has an effect after a fallen ball but is ignored once the game is over.
    p.game.start();
    EXPECT_EQ(p.game.playing(), !last);
    if (!last) {
      EXPECT_EQ(p.game.ball().y, 224);
      EXPECT_EQ(p.game.owner(), kPlayerTurn);
    }
  }
}

TEST(HarveskEnd, TheSkillsNumberOfPaintedSquaresWins) {
  for (int skill : {0, 1, 2}) {
    Played p(skill);
    const int required = kRequiredSquares[static_cast<std::size_t>(skill)];
    auto& squares = p.game.squaresForTest();
    // One square short of the goal, counted down from 20 so that square 0 stays free for the
    // winning shot. Yellow and half squares alternate, which shows that halves count towards the
    // goal.
    for (int i = 0; i < required - 1; ++i) squares[static_cast<std::size_t>(20 - i)] = i % 2 == 0 ? kYellow : kHalf;
    squares[0] = kUnpainted;
    p.game.setOwner(kComputerTurn);
    p.game.ballForTest() = Ball{0, 2, -1, -1, 8, 8};  // square 0
    p.game.setBalls(3, 2);
    p.frames(1);
    ASSERT_TRUE(p.game.over()) << skill;
    EXPECT_TRUE(p.game.won());
    EXPECT_EQ(p.caption(), "Game Over");
    // 1 for the painted square, 50 for the win and 25 for each of the player's 2 balls: 101.
    EXPECT_EQ(p.game.score(), 1 + 50 + 2 * 25);
    EXPECT_EQ(p.game.squaresText(), std::to_string(required) + "/" + std::to_string(required));
    EXPECT_EQ(p.game.ball().y, 0) << "the frame ends where the win came";
  }
  Played below(0);
  // Eight squares and the one painted by this shot make 9, one short of what skill 0 asks for.
  for (int i = 0; i < 8; ++i) below.game.squaresForTest()[static_cast<std::size_t>(10 + i)] = kYellow;
  below.game.setOwner(kComputerTurn);
  below.game.ballForTest() = Ball{0, 2, -1, -1, 8, 8};
  below.frames(1);
  EXPECT_TRUE(below.game.playing()) << "9 of 10";
}

TEST(HarveskComputer, ItMovesTowardsABallItMustHitAndNeverIntoTheWalls) {
  // The function is called directly with made-up positions, so no frames or draws come in between.
  // The wall rows put the ball beyond the paddle's last place, for example the paddle at 0 and the
  // ball at -4: the pull towards the ball must then give 0, not a step out of the court.
  const struct {
    const char* what;
    Paddle computer;
    Ball ball;
    int owner, e;
    Move move;
  } cases[] = {
      // Its own ball falling: across towards it, and up to meet it.
      {"its ball falling on its left", {152, 288}, {100, 200, 1, 1, 8, 8}, kComputerTurn, 0, {-1, -1}},
      {"its ball falling on its right", {152, 288}, {200, 200, 1, 1, 8, 8}, kComputerTurn, 0, {1, -1}},
      {"leaning by e: within 24 of its left edge", {152, 288}, {170, 200, 1, 1, 8, 8}, kComputerTurn, 1, {0, -1}},
      {"under it: down to meet it", {152, 180}, {160, 200, 1, 1, 8, 8}, kComputerTurn, 0, {1, 1}},
      {"a steep ball: it does not climb", {152, 288}, {160, 200, 1, 1, 2, 16}, kComputerTurn, 0, {1, 0}},
      {"at the left wall", {0, 288}, {-4, 200, -1, 1, 8, 8}, kComputerTurn, 0, {0, -1}},
      {"at the right wall", {288, 288}, {320, 200, 1, 1, 8, 8}, kComputerTurn, 1, {0, -1}},
      {"on the floor, the ball below", {152, 320}, {152, 330, 1, 1, 8, 8}, kComputerTurn, 0, {0, 0}},
      // Rising: it climbs back to row 64 and keeps beside the ball.
      {"rising: climbs back to 64", {152, 288}, {100, 100, 1, -1, 8, 8}, kPlayerTurn, 0, {-1, -1}},
      {"rising above it", {152, 64}, {160, 100, 1, -1, 8, 8}, kComputerTurn, 0, {0, 0}},
      // The player's ball: it keeps ahead of it, ducking down by the left wall.
      {"the player's ball near, going right", {150, 250}, {140, 240, 1, 1, 8, 8}, kPlayerTurn, 0, {1, 0}},
      {"by the left wall it ducks", {0, 250}, {40, 240, 1, 1, 8, 8}, kPlayerTurn, 1, {1, 1}},
      {"ducking stops at the floor", {0, 320}, {40, 300, 1, 1, 8, 8}, kPlayerTurn, 1, {1, 0}},
      {"at the right wall it stays", {288, 250}, {300, 240, -1, 1, 8, 8}, kPlayerTurn, 0, {0, 0}},
      {"far above: it comes down", {152, 100}, {152, 200, -1, 1, 8, 8}, kPlayerTurn, 0, {0, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ComputerMove(c.computer, c.ball, c.owner, c.e), c.move) << c.what;

  // Whatever the draws, a long game keeps the paddle on the court.
  Played p;
  p.script->after = 1;
  for (int round = 0; round < 30 && !p.game.over(); ++round) {
    for (int i = 0; i < 2000 && p.game.playing(); ++i) {
      // Each frame gets a script of one value, 0 for frames 0 to 6, 1 for frames 7 to 13 and so
      // on. `used` is set back with it, so that the new value is the next one drawn.
      p.script->values.assign(1, (i / 7) % 2);
      p.script->used = 0;
      p.take(p.game.step(kFrameMs));
      const Paddle& c = p.game.computer();
      // Checked after every frame, so a paddle that leaves the court for a single frame is caught,
      // not just one that ends outside.
      ASSERT_TRUE(c.x >= 0 && c.x <= kLastComputerX && c.y >= 0 && c.y <= kCourt) << c.x << "," << c.y;
    }
    p.take(p.game.start());
  }
}

using Seeded = arcade_test::SeededDraws;

TEST(HarveskTime, AnyStepSizePlaysTheSameGameAndPausedNothingMoves) {
  // Two generators with the same seed give the same draws as long as both games draw equally often
  // and in the same order. One draw too many in either would soon drive the games apart.
  HarveskGame fine(Seeded(5)), coarse(Seeded(5));
  fine.start();
  coarse.start();
  static constexpr int kKeys[] = {kKeyL, kKeyW, kKeyK, kKeyS};
  for (int ms = 0; ms < 60000 && !coarse.over(); ms += 25) {
    if (!coarse.playing()) {
      fine.start();
      coarse.start();
    }
    for (HarveskGame* g : {&fine, &coarse}) {
      // Every key is released before the next goes down, so one key at a time is held. It changes
      // every 400 ms: at 800 ms the index is 2, which is `kKeyK`.
      for (int key : kKeys) g->keyUp(key);
      g->keyDown(kKeys[ms / 400 % 4]);
    }
    // The same 25 ms reach one game in 25 pieces and the other in one, so time too short for a
    // frame has to be saved up between steps.
    for (int i = 0; i < 25; ++i) fine.step(1);
    coarse.step(25);
    // Stops at the first difference, since everything after it would only follow from it.
    ASSERT_EQ(fine.ball().x, coarse.ball().x) << ms;
    ASSERT_EQ(fine.ball().y, coarse.ball().y) << ms;
    ASSERT_EQ(fine.player().x, coarse.player().x) << ms;
    ASSERT_EQ(fine.computer().y, coarse.computer().y) << ms;
  }
  EXPECT_EQ(fine.squares(), coarse.squares());
  EXPECT_EQ(fine.score(), coarse.score());

  HarveskGame game(Seeded(9));
  game.start();
  game.step(250);
  game.pause();
  const Ball ball = game.ball();
  game.step(5000);
  EXPECT_EQ(game.ball().y, ball.y);
  game.resume();
  // The 5000 ms passed during the pause are not owed afterwards. 24 ms are still too little for a
  // frame, and the one below completes 25 and moves the ball.
  game.step(24);
  EXPECT_EQ(game.ball().y, ball.y);
  game.step(1);
  EXPECT_NE(game.ball().y, ball.y);
}

}  // namespace
}  // namespace harvesk
