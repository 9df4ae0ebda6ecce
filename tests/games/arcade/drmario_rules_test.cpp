// The Dr. Mario bottle and its driver: virus layouts, lines, loose halves, turning, the pacing of
// the two ticks, the levels, the score, and step sizes that play the same game.
#include "games/arcade/common/held_keys.h"
#include "games/arcade/drmario/drmario_game.h"
#include "games/arcade/drmario/drmario_rules.h"
#include "shell/core/random.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <memory>

namespace drmario {
namespace {

// Rnd values that the engine's rounding turns into the given column, row (of rows) and colour.
double X(int x) { return (x - 1) / 7.0 + 1e-9; }
double Y(int y, int rows) { return (y - 1) / double(rows - 1) + 1e-9; }
double C(int c) { return (c - 1) / 2.0 + 1e-9; }

struct Script {
  std::shared_ptr<std::deque<double>> values = std::make_shared<std::deque<double>>();
  Rnd rnd() const {
    return [v = values] {
      if (v->empty()) return 0.0;
      const double r = v->front();
      v->pop_front();
      return r;
    };
  }
  void add(std::initializer_list<double> more) { values->insert(values->end(), more); }
};

Rnd Seeded(std::uint32_t seed) {
  auto source = std::make_shared<shell::RandomSource>(seed);
  return [source] { return static_cast<double>(source->rnd()); };
}

void PutVirus(DrMarioCLS& e, int x, int y, int color) {
  e.at(x, y) = PillCell{};
  e.at(x, y).Color = color;
  e.at(x, y).IsVirus = true;
}

void PutHalf(DrMarioCLS& e, int x, int y, int color, int dir = kNoLink, int px = 0, int py = 0) {
  PillCell& c = e.at(x, y);
  c = PillCell{};
  c.Color = color;
  c.Linked = dir != kNoLink;
  c.LinkDir = dir;
  c.PartnerX = px;
  c.PartnerY = py;
}

int CountEvents(const std::vector<Event>& events, Event::Kind kind) {
  int n = 0;
  for (const Event& e : events) n += e.kind == kind;
  return n;
}

TEST(DrMarioCLS, RandomTileWeighsTheColoursOneTwoOneWithHalvesToEven) {
  Script s;
  DrMarioCLS e(s.rnd());
  int counts[4] = {};
  for (int i = 0; i < 1000; ++i) {
    s.add({i / 1000.0});
    ++counts[e.RandomTile()];
  }
  // 0.25 and 0.75 land on the halves 1.5 and 2.5, which both round to 2.
  EXPECT_EQ(counts[1], 250);
  EXPECT_EQ(counts[2], 501);
  EXPECT_EQ(counts[3], 249);
}

// A virus whose colour would make a run of four is drawn again, in a row and in a column.
TEST(DrMarioCLS, NoVirusIsPlacedWhereItWouldCompleteFour) {
  struct Case {
    const char* what;
    int cells[4][2];  // three viruses of colour 1, then the cell the fourth draw asks for
  };
  const Case cases[] = {
      {"row", {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {"column", {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
      {"gap in a row", {{1, 3}, {2, 3}, {4, 3}, {3, 3}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script s;
    s.add({C(1), C(1)});  // the next pill of the cleared bottle
    for (int i = 0; i < 4; ++i) s.add({X(c.cells[i][0]), Y(c.cells[i][1], 12), C(1)});
    s.add({X(c.cells[3][0]), Y(c.cells[3][1], 12), C(2)});
    DrMarioCLS e(s.rnd());
    e.RandomizeBoard(4, 12);
    EXPECT_EQ(e.TileCount(), 4);
    EXPECT_EQ(e.cell(c.cells[3][0], c.cells[3][1]).Color, 2);
    EXPECT_EQ(e.layoutMostDraws(), 2);
    EXPECT_EQ(e.ViralCount(1), 3);
  }
}

// Landing on (4, 4) completes the row 1..4 of row 4 and the column 4 of rows 1..4 at once.
TEST(DrMarioCLS, ARowAndAColumnThroughOneCellAreReportedTogether) {
  DrMarioCLS e(Seeded(1));
  const int support[3][3] = {{2, 3, 2}, {3, 2, 3}, {2, 3, 2}};
  for (int y = 1; y <= 3; ++y) {
    for (int x = 1; x <= 3; ++x) PutVirus(e, x, y, support[y - 1][x - 1]);
    PutVirus(e, 4, y, 1);
  }
  for (int x = 1; x <= 3; ++x) PutHalf(e, x, 4, 1);
  e.recount();
  e.setCurrent({.Color1 = 1, .Color2 = 2, .X = 4, .Y = 4, .Offset = 1, .State = kHorizontal});
  e.takeEvents();
  e.DecrementCurrentTile(1);
  const auto events = e.takeEvents();
  ASSERT_EQ(CountEvents(events, Event::TilesCleared), 1);
  for (const Event& ev : events) {
    if (ev.kind == Event::TilesCleared) {
      EXPECT_EQ(ev.value, 7);
    }
  }
  EXPECT_TRUE(e.moving());
  EXPECT_EQ(e.cell(4, 1).KillTimer, kKillDelay);
  EXPECT_EQ(e.cell(1, 4).KillTimer, kKillDelay);
  EXPECT_EQ(e.cell(5, 4).KillTimer, 0) << "the other half stays";
  EXPECT_FALSE(e.cell(5, 4).Linked);
}

// A pill lying across (1, 2) and (2, 2) rests on the virus under its left half; when that half
// goes in a line, the right half falls alone, a row every four ticks.
TEST(DrMarioCLS, AHalfOfAPillFallsAloneOnceItsSupportedPartnerGoes) {
  DrMarioCLS e(Seeded(2));
  PutVirus(e, 1, 1, 2);
  PutVirus(e, 8, 1, 3);
  PutHalf(e, 1, 2, 1, kRight, 2, 2);
  PutHalf(e, 2, 2, 3, kLeft, 1, 2);
  PutHalf(e, 1, 3, 1);
  PutHalf(e, 1, 4, 1);
  e.recount();
  e.setVirusesAtPull(2);
  for (int t = 0; t < 20; ++t) e.DecrementOffsets(4);
  EXPECT_EQ(e.cell(2, 2).Color, 3) << "resting on one half";
  EXPECT_EQ(e.cell(2, 1).Color, 0);

  e.setCurrent({.Color1 = 1, .Color2 = 2, .X = 1, .Y = 5, .Offset = 1, .State = kVertical});
  e.DecrementCurrentTile(1);
  EXPECT_EQ(e.cell(1, 2).KillTimer, kKillDelay);
  EXPECT_EQ(e.cell(2, 2).Color, 0);
  const PillCell& fallen = e.cell(2, 1);
  EXPECT_EQ(fallen.Color, 3);
  EXPECT_FALSE(fallen.Linked);
  EXPECT_EQ(fallen.FallOffset, kTile);
  EXPECT_EQ(e.cell(1, 6).Color, 2) << "the pill's upper half, single now";
  EXPECT_FALSE(e.cell(1, 6).Linked);
}

TEST(DrMarioCLS, ALooseHalfFallsARowEveryFourTicksAndAPillEverySixteen) {
  DrMarioCLS e(Seeded(3));
  PutVirus(e, 8, 1, 1);
  e.recount();
  e.CreateTile(1, 10, 2);
  EXPECT_EQ(e.cell(1, 9).Color, 2);
  for (int t = 1; t <= 8; ++t) {
    e.DecrementOffsets(4);
    EXPECT_EQ(e.cell(1, t < 4 ? 9 : t < 8 ? 8 : 7).Color, 2) << "tick " << t;
  }

  DrMarioCLS p(Seeded(3));
  p.ClearBoard();
  PutVirus(p, 8, 1, 1);
  p.recount();
  p.PullTile();
  ASSERT_EQ(p.current().Y, kRows);
  for (int t = 1; t <= 32; ++t) {
    p.DecrementCurrentTile(1);
    EXPECT_EQ(p.current().Y, kRows - t / 16) << "tick " << t;
  }
}

TEST(DrMarioCLS, APillTurnedAtTheTopLosesItsUpperHalfOnLanding) {
  DrMarioCLS e(Seeded(4));
  e.ClearBoard();
  PutVirus(e, 4, 15, 1);
  e.recount();
  e.PullTile();
  const int lower = e.current().Color1;
  e.DoAction(3);
  ASSERT_EQ(e.current().State, kVertical);
  e.DoAction(0);
  EXPECT_FALSE(e.pillFalling() && e.current().Y == kRows && e.current().State == kVertical);
  EXPECT_EQ(e.cell(4, 16).Color, lower);
  EXPECT_FALSE(e.cell(4, 16).Linked);
  EXPECT_EQ(e.cell(4, 16).LinkDir, kNoLink);
}

TEST(DrMarioCLS, TwoTurnsSwapTheColoursAndFourRestoreThemAndThePreviewShowsTheNextPill) {
  Script s;
  s.add({C(1), C(3), C(2), C(3)});
  DrMarioCLS e(s.rnd());
  e.ClearBoard();
  PutVirus(e, 8, 1, 1);
  e.recount();
  e.PullTile();
  const PillRec first = e.current();
  EXPECT_EQ(first.Color1, 1);
  EXPECT_EQ(first.Color2, 3);
  EXPECT_EQ(e.nextPill().Color1, 2);
  EXPECT_EQ(e.nextPill().Color2, 3);
  // Upright in the top row a pill cannot lie down again: one row lower it can.
  for (int t = 0; t < kTile; ++t) e.DecrementCurrentTile(1);
  e.DoAction(3);
  e.DoAction(3);
  EXPECT_EQ(e.current().State, kHorizontal);
  EXPECT_EQ(e.current().Color1, first.Color2);
  EXPECT_EQ(e.current().Color2, first.Color1);
  EXPECT_EQ(e.current().X, first.X);
  e.DoAction(3);
  e.DoAction(3);
  EXPECT_EQ(e.current().Color1, first.Color1);
  EXPECT_EQ(e.current().Color2, first.Color2);
}

TEST(DrMarioCLS, ScoreGrowsWithTheVirusesOfOnePill) {
  const struct {
    int speed, number;
    long long score;
  } cases[] = {{0, 0, 0}, {0, 1, 100}, {2, 2, 600}, {1, 3, 1600}, {0, 4, 1600}, {2, 5, 9600}};
  for (const auto& c : cases) EXPECT_EQ(DrMarioCLS::score(c.speed, c.number), c.score) << c.speed << " " << c.number;
}

// Level 60 asks for 63 viruses in 56 cells: the count is capped and every layout ends.
TEST(DrMarioCLS, CrowdedLayoutsEndWithinTheirBounds) {
  int most = 0, restarts = 0;
  for (int i = 0; i < 1000; ++i) {
    const int count = 50 + i % 7;
    DrMarioCLS e(Seeded(1000u + static_cast<std::uint32_t>(i)));
    e.RandomizeBoard(count, kLevelRows);
    ASSERT_EQ(e.TileCount(), count) << "layout " << i;
    most = std::max(most, e.layoutMostDraws());
    restarts = std::max(restarts, e.layoutRestarts());
    for (int y = kLevelRows + 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x) ASSERT_EQ(e.cell(x, y).Color, 0);
  }
  std::printf("crowded layouts: at most %d draws for one virus, %d new starts\n", most, restarts);
  DrMarioCLS e(Seeded(7));
  e.RandomizeBoard(60 + 3, kLevelRows);
  EXPECT_EQ(e.TileCount(), 56);
}

// ---- The driver ----

// Ticks of the game at its speed until the predicate holds (at most limit ms).
bool RunUntil(DrMarioGame& g, const std::function<bool()>& done, int limitMs = 120000, int stepMs = 5) {
  for (int t = 0; t < limitMs && !done(); t += stepMs) g.step(stepMs);
  return done();
}

// Leaves one virus, already dying, so that the next game tick wins the level.
void WinAtNextTick(DrMarioGame& g) {
  DrMarioCLS& e = g.engine();
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kColumns; ++x) e.at(x, y) = PillCell{};
  PutVirus(e, 3, 1, 2);
  e.at(3, 1).KillTimer = 1;
  e.recount();
  e.setVirusesAtPull(1);
}

TEST(DrMarioGame, KeysDoNothingBeforeContinueAndTheLevelsGrowByOneVirus) {
  DrMarioGame g(Seeded(11));
  EXPECT_FALSE(g.playing());
  const PillRec before = g.engine().current();
  for (int k : {arcade::kKeyLeft, arcade::kKeyDown, arcade::kKeyUp}) g.keyDown(k);
  g.step(1000);
  EXPECT_EQ(g.engine().current().X, before.X);
  EXPECT_EQ(g.engine().TileCount(), 4);

  g.start();
  EXPECT_EQ(g.engine().TileCount(), 4);
  int top = 0;
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kColumns; ++x)
      if (g.engine().cell(x, y).IsVirus) top = y;
  EXPECT_LE(top, kFirstLevelRows);

  for (int level = 2; level <= 5; ++level) {
    WinAtNextTick(g);
    const long long score = g.score();
    const long long lastVirus = DrMarioCLS::score(g.speed(), 1);
    ASSERT_TRUE(RunUntil(g, [&] { return g.waitingShown(); }));
    const long long won = g.clockMs();
    EXPECT_EQ(g.score(), score + lastVirus) << "the last virus";
    EXPECT_FALSE(g.previewShown());
    bool blinked = false;
    ASSERT_TRUE(RunUntil(g, [&] {
      blinked = blinked || g.startShapeShown();
      return !g.waitingShown();
    }));
    EXPECT_TRUE(blinked);
    EXPECT_EQ(g.clockMs() - won, kBetweenLevelsMs);
    EXPECT_EQ(g.level(), level);
    ASSERT_TRUE(RunUntil(g, [&] { return g.engine().TileCount() > 0; }));
    EXPECT_EQ(g.engine().TileCount(), level + 3);
    EXPECT_EQ(g.score(), score + lastVirus) << "laying out the level adds nothing";
    for (int y = kLevelRows + 1; y <= kRows; ++y)
      for (int x = 1; x <= kColumns; ++x) EXPECT_FALSE(g.engine().cell(x, y).IsVirus);
  }
}

// Three viruses under a landing pill of their colour: 2^3 * 100 * 2 at medium speed.
TEST(DrMarioGame, AKillOfThreeAtMediumSpeedAddsSixteenHundred) {
  DrMarioGame g(Seeded(12));
  g.start();
  DrMarioCLS& e = g.engine();
  for (int y = 1; y <= kRows; ++y)
    for (int x = 1; x <= kColumns; ++x) e.at(x, y) = PillCell{};
  for (int y = 1; y <= 3; ++y) PutVirus(e, 1, y, 1);
  PutVirus(e, 8, 1, 2);
  e.recount();
  e.setVirusesAtPull(4);
  e.setCurrent({.Color1 = 1, .Color2 = 2, .X = 1, .Y = 4, .Offset = 1, .State = kVertical});
  ASSERT_TRUE(RunUntil(g, [&] { return e.TileCount() == 1 && e.pillFalling(); }));
  EXPECT_EQ(g.score(), 1600);
  EXPECT_EQ(g.virusLabel(), 1);
}

TEST(DrMarioGame, ASpeedChangeResetsTheTickAndTenPillsShortenIt) {
  DrMarioGame g(Seeded(13));
  g.setSpeed(2);
  g.start();
  EXPECT_EQ(g.tickMs(), 25);
  // Dropping every pill at once brings ten pills quickly.
  int pulled = 0;
  RunUntil(g, [&] {
    g.keyDown(arcade::kKeyDown);
    pulled = g.tickMs() < 25;
    return pulled || g.phase() != DrMarioGame::Phase::Playing;
  });
  if (g.phase() == DrMarioGame::Phase::Playing) {
    EXPECT_EQ(g.tickMs(), 22) << "22.5 rounds to even";
    g.setSpeed(0);
    EXPECT_EQ(g.tickMs(), 100);
  }
}

TEST(DrMarioGame, ThePausedLostAndClosedGameStandsStill) {
  DrMarioGame g(Seeded(14));
  g.start();
  g.setPaused(true);
  EXPECT_FALSE(g.playing());
  const long long clock = g.clockMs();
  g.step(5000);
  g.keyDown(arcade::kKeyLeft);
  EXPECT_EQ(g.clockMs(), clock);
  g.setPaused(false);
  EXPECT_TRUE(g.playing());

  // Up to the top: a pill that cannot enter loses the game.
  DrMarioCLS& e = g.engine();
  PutHalf(e, 4, 16, 1);
  PutHalf(e, 4, 15, 2);
  RunUntil(g, [&] { return g.phase() == DrMarioGame::Phase::Over; });
  ASSERT_EQ(g.phase(), DrMarioGame::Phase::Over);
  EXPECT_FALSE(g.playing());
  const int frame = e.animFrame();
  g.step(2000);
  EXPECT_EQ(e.animFrame(), frame) << "the viruses stop alternating";

  g.reset();
  g.start();
  g.exit();
  EXPECT_FALSE(g.playing());
}

// The same seed and the same keys at the same moments give the same game by 1 ms and by 25 ms.
TEST(DrMarioGame, StepSizesPlayTheSameGame) {
  auto play = [](int stepMs) {
    DrMarioGame g(Seeded(15));
    g.setSpeed(2);
    g.start();
    std::vector<long long> trace;
    const int keys[] = {arcade::kKeyLeft, arcade::kKeyDown, arcade::kKeyUp, arcade::kKeyRight, arcade::kKeyDown};
    for (int t = 0; t < 60000 && g.phase() == DrMarioGame::Phase::Playing; t += 25) {
      if (t % 100 == 0) g.keyDown(keys[(t / 100) % 5]);
      for (int s = 0; s < 25; s += stepMs) g.step(stepMs);
      const DrMarioCLS& e = g.engine();
      trace.insert(trace.end(), {e.current().X, e.current().Y, e.current().Offset, g.score(), e.TileCount()});
      for (int y = 1; y <= kRows; ++y)
        for (int x = 1; x <= kColumns; ++x) trace.push_back(e.cell(x, y).Color * 100 + e.cell(x, y).FallOffset);
    }
    return trace;
  };
  const auto fine = play(1);
  EXPECT_GT(fine.size(), 1000u);
  EXPECT_EQ(fine, play(25));
}

}  // namespace
}  // namespace drmario
