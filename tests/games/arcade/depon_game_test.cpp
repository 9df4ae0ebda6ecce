// A game of Panel de Pon on its one clock: the rule sets' starts, the rising interval shortening
// at level rises (and with it Time Clear's remaining time), the ends with their status and
// sound, input refused with no game running, and stepping by 1 ms playing the same game as
// stepping by 16 ms.
#include "games/arcade/depon/depon_game.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "games/arcade/common/held_keys.h"
#include "shell/core/random.h"

namespace depon {
namespace {

Rnd Seeded(std::uint32_t seed) {
  auto source = std::make_shared<shell::RandomSource>(seed);
  return [source] { return source->below(1 << 20) / static_cast<double>(1 << 20); };
}

// Every cell of rows 1 and up emptied, so that rising ends no game for a good while.
void EmptyRows(cDePon& engine) {
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 1; y <= engine.GridHeight; ++y) engine.SetTile(x, y, PdpTile{});
}

bool Played(const Effects& effects, int sound) {
  return std::find(effects.begin(), effects.end(), shell::SoundEffect(sound)) != effects.end();
}

// Steps until the game ends or `most` ms have run; the effects of every step, the time taken.
struct Stepped {
  Effects effects;
  int ms = 0;
};
Stepped StepUntilOver(DePonGame& game, int most, int stepMs = 16) {
  Stepped run;
  while (game.running() && run.ms < most) {
    const Effects more = game.step(stepMs);
    run.effects.insert(run.effects.end(), more.begin(), more.end());
    run.ms += stepMs;
  }
  return run;
}

TEST(DePonGame, EachRuleSetStartsWithItsNameAndGoal) {
  struct Case {
    Play play;
    const char* name;
    int mode, lines, currtime, garbage, width;
  };
  const Case cases[] = {
      {Play::Marathon, "Marathon", cDePon::kMarathon, 0, 0, 0, 6},
      {Play::LineClear, "Line Clear", cDePon::kLineClear, -5, 0, 0, 6},
      {Play::TimeClear, "Time Clear", cDePon::kTimeClear, 0, 240, 0, 6},
      {Play::Garbage, "Garbage", cDePon::kMarathon, 0, 0, 3, 6},
      {Play::ThreeD, "3D Mode", cDePon::kMarathon, 0, 0, 0, 12},
  };
  DePonGame game(Seeded(3));
  for (const Case& c : cases) {
    // Each game starts afresh after whatever the last one left.
    game.engine().TimerBigInterval = 405;
    game.play(c.play);
    const cDePon& engine = game.engine();
    EXPECT_TRUE(game.running()) << c.name;
    EXPECT_EQ(game.modeName(), c.name);
    EXPECT_EQ(engine.Mode, c.mode) << c.name;
    EXPECT_EQ(engine.Lines, c.lines) << c.name;
    EXPECT_EQ(engine.Currtime, c.currtime) << c.name;
    EXPECT_EQ(engine.doGarbage, c.garbage) << c.name;
    EXPECT_EQ(engine.GridWidth, c.width) << c.name;
    EXPECT_EQ(engine.Is3D(), c.play == Play::ThreeD) << c.name;
    EXPECT_EQ(game.risingInterval(), 500) << c.name;
    EXPECT_EQ(game.status(), "");
    EXPECT_EQ(engine.CountTiles(), 25) << c.name;
  }
}

TEST(DePonGame, RisingIntervalShortensByATenthAtEachLevelRise) {
  DePonGame game(Seeded(5));
  game.play(Play::Marathon);
  EmptyRows(game.engine());
  // Level rises come at rows 1, 2 and 4: 32 rising ticks each.
  std::vector<int> intervals;
  int level = 0;
  while (game.engine().Level < 3 && game.running()) {
    game.step(16);
    if (game.engine().Level != level) {
      level = game.engine().Level;
      intervals.push_back(game.risingInterval());
    }
  }
  EXPECT_EQ(intervals, (std::vector<int>{450, 405, 364}));
  EXPECT_EQ(game.engine().LevelLabel, "3");
  game.play(Play::Marathon);
  EXPECT_EQ(game.risingInterval(), 500);
}

TEST(DePonGame, TimeClearCountsRisingTicksSoLevelRisesShortenIt) {
  DePonGame game(Seeded(7));
  game.play(Play::TimeClear);
  EmptyRows(game.engine());
  ASSERT_EQ(game.engine().Currtime, 240);
  const Stepped run = StepUntilOver(game, 200000);
  EXPECT_FALSE(game.running());
  EXPECT_EQ(game.status(), "Game Over");
  EXPECT_TRUE(Played(run.effects, shell::SND_OVER));
  // 240 ticks at 500 ms would be two minutes; rows 1, 2 and 4 shortened the ticks after them.
  const int expected = 32 * 500 + 32 * 450 + 64 * 405 + (240 - 128) * 364;
  EXPECT_NEAR(run.ms, expected, 16);
}

TEST(DePonGame, LineClearWonIsARoundClearWithTheOvation) {
  DePonGame game(Seeded(11));
  game.play(Play::LineClear);
  EmptyRows(game.engine());
  // One more row risen, on a field one row high, clears the round.
  game.engine().Lines = 0;
  const Stepped run = StepUntilOver(game, 60000);
  EXPECT_TRUE(game.engine().GameWon);
  EXPECT_EQ(game.status(), "Round Clear");
  EXPECT_TRUE(Played(run.effects, shell::SND_OVATION));
  EXPECT_FALSE(Played(run.effects, shell::SND_OVER));
}

TEST(DePonGame, AFullColumnEndsTheGameAtTheNextRowAndNothingRunsAfter) {
  DePonGame game(Seeded(13));
  game.play(Play::Marathon);
  cDePon& engine = game.engine();
  for (int y = 1; y <= engine.GridHeight; ++y) {
    PdpTile tile;
    tile.Color = 2 + y % 2;
    engine.SetTile(3, y, tile);
  }
  const Stepped run = StepUntilOver(game, 60000);
  EXPECT_EQ(game.status(), "Game Over");
  EXPECT_TRUE(Played(run.effects, shell::SND_OVER));
  const int offset = engine.Offset, cursor = engine.CursorY;
  EXPECT_TRUE(game.step(5000).empty());
  EXPECT_TRUE(game.keyDown(arcade::kKeyUp).empty());
  EXPECT_TRUE(game.click().empty());
  EXPECT_EQ(engine.Offset, offset);
  EXPECT_EQ(engine.CursorY, cursor);
}

TEST(DePonGame, InputBeforeAnyGameDoesNothing) {
  DePonGame game(Seeded(17));
  EXPECT_FALSE(game.running());
  EXPECT_TRUE(game.keyDown(arcade::kKeyUp).empty());
  game.mouseMove(100, 100);
  EXPECT_TRUE(game.click().empty());
  EXPECT_TRUE(game.step(1000).empty());
  EXPECT_EQ(game.engine().CursorX, 1);
  EXPECT_EQ(game.engine().CursorY, 1);
}

TEST(DePonGame, SwapsClickSoundsAndTheMouseOutsideTheBoardMovesNothing) {
  DePonGame game(Seeded(19));
  game.play(Play::Marathon);
  game.mouseMove(70, 300);
  EXPECT_EQ(game.engine().CursorX, 3);
  EXPECT_EQ(game.engine().CursorY, 1);
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{-1, 100}, {192, 100}, {50, -1}, {50, 320}}) {
    game.mouseMove(x, y);
    EXPECT_EQ(game.engine().CursorX, 3) << x << "," << y;
    EXPECT_EQ(game.engine().CursorY, 1) << x << "," << y;
  }
  // Row 1 of a fresh field holds tiles, so a swap there runs.
  EXPECT_TRUE(Played(game.click(), shell::SND_CLICK));
}

// The whole state a frame shows.
std::vector<int> Snapshot(const cDePon& engine) {
  std::vector<int> state{engine.Offset, engine.score, engine.Lines, engine.Level, engine.CursorX, engine.CursorY,
                         engine.TimerBigInterval, engine.TurnShift(), engine.gameover};
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 0; y <= engine.GridHeight; ++y) {
      const PdpTile t = engine.Tile(x, y);
      state.insert(state.end(), {t.Color, t.OffsetX, t.OffsetY, t.Countdown, t.WidthOrColor, t.HeightOrBlink});
    }
  return state;
}

TEST(DePonGame, SteppingByOneMsOrBySixteenPlaysTheSameGame) {
  for (Play play : {Play::Marathon, Play::Garbage, Play::ThreeD}) {
    DePonGame fine(Seeded(23)), coarse(Seeded(23));
    fine.play(play);
    coarse.play(play);
    // The same keys at the same moments: a walk over the field swapping as it goes.
    const int keys[] = {arcade::kKeySpace, arcade::kKeyRight, arcade::kKeySpace, arcade::kKeyUp, arcade::kKeySpace,
                        arcade::kKeyLeft};
    for (int frame = 0; frame < 1500; ++frame) {
      if (frame % 7 == 0) {
        const int key = keys[(frame / 7) % std::size(keys)];
        fine.keyDown(key);
        coarse.keyDown(key);
      }
      for (int ms = 0; ms < 16; ++ms) fine.step(1);
      coarse.step(16);
      ASSERT_EQ(Snapshot(fine.engine()), Snapshot(coarse.engine())) << "frame " << frame;
    }
    EXPECT_GT(fine.engine().Lines, 0);
  }
}

}  // namespace
}  // namespace depon
