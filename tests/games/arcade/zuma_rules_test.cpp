// Zuma Twisted's rules without a window: the tracks as compiled in, the colours a set-up deals,
// how the chain enters and rolls, what a shot does (a run taken out, the chain closing up, a
// shot of another colour, a second shot during a removal), the two ends, and game time.
#include "games/arcade/zuma/zuma_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "games/arcade/scripted_draws.h"

namespace zuma {
namespace {

using shell::Effect;
using shell::Effects;

constexpr int kRollMs = 200;  // the medium skill's delay

bool HasSound(const Effects& effects, int sound) {
  return std::any_of(effects.begin(), effects.end(),
                     [sound](const Effect& e) { return e.kind == Effect::Kind::Sound && e.value == sound; });
}

std::string LastCaption(const Effects& effects) {
  std::string caption;
  for (const Effect& e : effects)
    if (e.kind == Effect::Kind::Caption) caption = e.text;
  return caption;
}

TEST(ZumaTracks, PathsHaveFourPointsForEveryStepAndTheTracksKeepTheirEnds) {
  struct Case {
    int track;
    const char* name;
    std::size_t pathPoints;
    TrackPoint first[3];
    TrackPoint hole;
  };
  const Case cases[] = {
      {1, "Squares", 385, {{768, 70}, {720, 70}, {672, 70}}, {111, 382}},
      {2, "Spiral", 337, {{615, -48}, {615, 0}, {615, 47}}, {210, 355}},
      {3, "TilSquare", 297, {{-48, 163}, {0, 163}, {43, 135}}, {128, 378}},
      {4, "Triangle", 349, {{74, -48}, {74, 0}, {70, 48}}, {193, 472}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<TrackPoint>& track = Track(c.track);
    EXPECT_EQ(TrackName(c.track), std::string(c.name));
    EXPECT_EQ(BuildPath(track).size(), c.pathPoints);
    EXPECT_EQ(BuildPath(track).back(), c.hole);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(track[i], c.first[i]);
    EXPECT_EQ(track.back(), c.hole);
    // About a ball between points, and no two rings closer than a ball.
    for (std::size_t i = 1; i < track.size(); ++i) {
      const double gap = std::hypot(track[i].x - track[i - 1].x, track[i].y - track[i - 1].y);
      EXPECT_LE(gap, 52) << "after point " << i - 1;
    }
    for (std::size_t i = 0; i < track.size(); ++i)
      for (std::size_t k = i + 3; k < track.size(); ++k)
        EXPECT_GE(std::hypot(track[i].x - track[k].x, track[i].y - track[k].y), 47) << i << " and " << k;
  }
}

TEST(ZumaTracks, EachStepIsRoundedOnItsOwnHalfToEven) {
  const std::vector<TrackPoint> path = BuildPath({{0, 0}, {10, 2}, {-2, 2}});
  const std::vector<TrackPoint> expected{{0, 0}, {2, 0}, {4, 0}, {6, 0}, {10, 2}, {7, 2}, {4, 2}, {1, 2}, {-2, 2}};
  EXPECT_EQ(path, expected);
}

TEST(ZumaSetUp, NoColourIsDealtMoreThanEightTimes) {
  arcade_test::SeededDraws draws(135);
  ZumaGame game(draws);
  for (int round = 0; round < 1000; ++round) {
    game.setUp();
    int counts[kColours] = {};
    for (const Ball& b : game.balls()) ++counts[b.colour];
    ASSERT_LE(*std::max_element(std::begin(counts), std::end(counts)), 8) << "set-up " << round;
  }
}

TEST(ZumaSetUp, RedrawsOfEqualPositionsAndShotColoursAreBounded) {
  // A generator stuck on one value: the exchanges and the shot colour still finish.
  ZumaGame game([](int) { return 0; });
  EXPECT_EQ(game.shotColour(), game.balls()[0].colour);
}

TEST(ZumaRolling, BallsEnterFourAdvancesApartAndFollowThePath) {
  for (int track = 1; track <= kTracks; ++track) {
    SCOPED_TRACE(track);
    arcade_test::SeededDraws draws(track);
    ZumaGame game(draws, track);
    game.start();  // the first advance
    std::vector<int> entered(kBalls, -1);
    for (int advance = 1; advance <= 4 * kBalls; ++advance) {
      for (int i = 0; i < kBalls; ++i)
        if (entered[i] < 0 && game.balls()[i].tag > 0) entered[i] = advance;
      game.step(kRollMs);
    }
    for (int i = 0; i < kBalls; ++i) EXPECT_EQ(entered[i], 1 + 4 * i) << "ball " << i;
    // Ball 0 is drawn at the path point before its tag.
    const Ball& front = game.balls()[0];
    const TrackPoint& at = game.path()[front.tag - 1];
    EXPECT_DOUBLE_EQ(front.left, at.x * kUnit);
    EXPECT_DOUBLE_EQ(front.top, at.y * kUnit);
  }
}

TEST(ZumaRolling, TheSkillSetsTheChainsPace) {
  for (int delay : {1, 2, 3}) {
    arcade_test::SeededDraws draws(7);
    ZumaGame game(draws);
    game.chooseSkill(delay);
    game.start();
    game.step(delay * 100 - 1);
    EXPECT_EQ(game.balls()[0].tag, 1);
    game.step(1);
    EXPECT_EQ(game.balls()[0].tag, 2);
  }
}

// A chain laid out by hand: ball i has the given colour and rolls at tag 200 - 4i, all of them
// far off the shot's way except the one the test aims at, straight above the gun.
struct Chain {
  Chain() : game([this](int n) { return next++ % n; }) {
    game.start();
    for (int i = 0; i < kBalls; ++i) {
      Ball& b = game.ball(i);
      b.colour = 5;
      b.tag = 200 - 4 * i;
      b.shown = true;
      b.left = b.top = -5000;
    }
  }
  void colour(int ball, int colour) { game.ball(ball).colour = colour; }
  void destroyEarlier(int ball) {
    game.ball(ball).shown = false;
    game.ball(ball).left = game.ball(ball).top = 0;
  }
  Effects shootAt(int ball, int shotColour) {
    game.ball(ball).left = 230;
    game.ball(ball).top = 100;
    game.setShotColour(shotColour);
    game.aim(200, 0);  // straight up
    return game.shoot();
  }
  std::vector<int> tags() const {
    std::vector<int> out;
    for (const Ball& b : game.balls()) out.push_back(b.tag);
    return out;
  }
  void finishRemoval() {
    while (game.phase() == ZumaGame::Phase::Removing) game.step(1);
  }

  int next = 0;
  ZumaGame game;
};

TEST(ZumaShot, TakesOutTheRunOfItsColourAndTheChainAheadRollsBack) {
  struct Case {
    const char* what;
    std::vector<int> ofShotColour;  // balls of colour 1, the shot's
    std::vector<int> destroyedBefore;
    int hit;
    std::vector<int> destroyed;
    int lastRunBall;
    int depth;  // balls the run counts, its own destroyed ones included
  };
  const Case cases[] = {
      {"a lone ball", {10}, {}, 10, {10}, 10, 1},
      {"a run of three", {9, 10, 11}, {}, 10, {9, 10, 11}, 11, 3},
      {"through a ball destroyed earlier", {10, 11, 12}, {11}, 12, {10, 11, 12}, 12, 3},
      {"at the chain's front", {0, 1}, {}, 0, {0, 1}, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Chain chain;
    for (int b : c.ofShotColour) chain.colour(b, 1);
    for (int b : c.destroyedBefore) chain.destroyEarlier(b);
    const std::vector<int> before = chain.tags();
    const Effects effects = chain.shootAt(c.hit, 1);
    EXPECT_TRUE(HasSound(effects, kHitSound));
    chain.finishRemoval();
    EXPECT_EQ(chain.game.destroyed(), c.destroyed);
    EXPECT_EQ(chain.game.score(), static_cast<int>(c.destroyed.size()));
    for (int i = 0; i < kBalls; ++i) {
      const Ball& b = chain.game.balls()[i];
      const bool gone = std::find(c.destroyed.begin(), c.destroyed.end(), i) != c.destroyed.end();
      EXPECT_EQ(b.shown, !gone) << "ball " << i;
      if (gone) continue;
      const int back = i <= c.lastRunBall ? 4 * c.depth : 0;
      EXPECT_EQ(b.tag, before[i] - back) << "ball " << i;
    }
  }
}

TEST(ZumaShot, AShotOfAnotherColourChangesNothing) {
  Chain chain;
  chain.colour(10, 2);
  const std::vector<int> before = chain.tags();
  chain.game.aim(200, 0);
  const double homeLeft = chain.game.shotLeft();
  EXPECT_TRUE(chain.shootAt(10, 1).empty());
  EXPECT_EQ(chain.game.phase(), ZumaGame::Phase::Rolling);
  EXPECT_EQ(chain.tags(), before);
  EXPECT_TRUE(chain.game.balls()[10].shown);
  EXPECT_TRUE(chain.game.destroyed().empty());
  EXPECT_DOUBLE_EQ(chain.game.shotLeft(), homeLeft);
}

TEST(ZumaShot, ASecondShotDuringARemovalIsIgnoredAndTheChainStandsStill) {
  Chain chain;
  for (int b : {9, 10, 11, 20}) chain.colour(b, 1);
  chain.shootAt(10, 1);
  ASSERT_EQ(chain.game.phase(), ZumaGame::Phase::Removing);
  const std::vector<int> run = chain.game.removing();
  EXPECT_EQ(run, (std::vector<int>{10, 11, 10, 9}));  // the hit ball is met twice
  const std::vector<int> tags = chain.tags();
  // Ball 20 lies in the shot's way now: a second shot would take it.
  chain.game.ball(20).left = 230;
  chain.game.ball(20).top = 100;
  EXPECT_TRUE(chain.game.shoot().empty());
  EXPECT_EQ(chain.game.removing(), run);
  // One ball of the run goes every 50 ms while the chain waits.
  for (std::size_t k = 1; k <= run.size(); ++k) {
    for (std::size_t i = 0; i < run.size(); ++i) {
      const bool goneYet = std::find(run.begin(), run.begin() + k, run[i]) != run.begin() + k;
      EXPECT_EQ(chain.game.balls()[run[i]].shown, !goneYet) << "after " << k << " of the run";
    }
    EXPECT_EQ(chain.tags(), tags);
    chain.game.step(kRemovalMs);
  }
  chain.finishRemoval();
  EXPECT_EQ(chain.game.destroyed(), (std::vector<int>{9, 10, 11}));
  EXPECT_TRUE(chain.game.balls()[20].shown);
}

TEST(ZumaEnd, ThirtyDestroyedBallsWin) {
  Chain chain;
  for (int i = 0; i < kBalls; ++i) chain.colour(i, 1);
  chain.shootAt(0, 1);
  chain.finishRemoval();
  const Effects effects = chain.game.step(kRollMs);
  EXPECT_EQ(LastCaption(effects), "S 30 :-)");
  EXPECT_TRUE(HasSound(effects, kWinSound));
  EXPECT_EQ(chain.game.phase(), ZumaGame::Phase::Over);
}

TEST(ZumaEnd, WithTheFrontInTheHoleTheGameGoesOnUntilNoBallShows) {
  arcade_test::SeededDraws draws(3);
  ZumaGame game(draws, 2);
  game.chooseSkill(1);
  game.start();
  Effects last;
  bool wentOnWithoutTheFront = false;
  for (int steps = 0; game.running() && steps < 100000; ++steps) {
    last = game.step(16);
    if (!game.balls()[0].shown && game.running()) wentOnWithoutTheFront = true;
  }
  EXPECT_TRUE(wentOnWithoutTheFront);
  EXPECT_EQ(game.phase(), ZumaGame::Phase::Over);
  EXPECT_EQ(LastCaption(last), "S 00 :-(");
  EXPECT_TRUE(HasSound(last, kLossSound));
  // The last ball fell at the hole, after the path's every point.
  EXPECT_EQ(game.balls()[kBalls - 1].tag, static_cast<int>(game.path().size()) - 1);
}

// A game of a few shots; the shots come at the same game times whatever the step.
std::vector<int> PlayedBy(int stepMs) {
  arcade_test::SeededDraws draws(99);
  ZumaGame game(draws, 1);
  game.start();
  std::vector<int> trace;
  for (int ms = 0; ms < 40000 && game.running(); ms += stepMs) {
    if (ms % 1600 == 0) {
      game.aim(100 + ms % 300, 50 + ms % 200);
      game.shoot();
    }
    game.step(stepMs);
  }
  for (const Ball& b : game.balls()) {
    trace.push_back(b.tag);
    trace.push_back(b.shown);
    trace.push_back(static_cast<int>(b.left * 8));
  }
  trace.push_back(game.score());
  trace.push_back(static_cast<int>(game.phase()));
  return trace;
}

TEST(ZumaTime, OneMillisecondStepsAndFrameStepsPlayTheSameGame) { EXPECT_EQ(PlayedBy(1), PlayedBy(16)); }

TEST(ZumaTime, NothingRunsAfterTheEndOrAStop) {
  arcade_test::SeededDraws draws(5);
  ZumaGame game(draws);
  game.start();
  game.step(1000);
  game.stop();
  EXPECT_FALSE(game.running());
  const std::vector<Ball> still(game.balls().begin(), game.balls().end());
  EXPECT_TRUE(game.step(5000).empty());
  game.aim(10, 10);
  EXPECT_TRUE(game.shoot().empty());
  for (int i = 0; i < kBalls; ++i) EXPECT_EQ(game.balls()[i].tag, still[i].tag);
  // A track is chosen only while no game runs.
  EXPECT_TRUE(game.chooseTrack(3));
  game.start();
  EXPECT_FALSE(game.chooseTrack(2));
  EXPECT_EQ(game.track(), 3);
}

}  // namespace
}  // namespace zuma
