// Panel de Pon's engine without a window: scores, swaps, falling, matching, chains, the 3D
// seam and cursor, the starting field, rising and levels, the modes' ends, garbage blocks,
// and the events of a short scripted game in order.
#include "games/arcade/depon/depon_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "games/arcade/common/held_keys.h"
#include "shell/core/random.h"

namespace depon {
namespace {

// Hands out its values in turn, from the start again once they run out.
struct Script {
  std::vector<double> values;
  std::size_t next = 0;
  double operator()() { return values[next++ % values.size()]; }
};

// The window's set-up: a 192 x 96 sheet, 6 x 10 cells of 32 pixels, 25 tiles, 8-tick ghosts.
void SetUpAsTheWindowDoes(cDePon& engine) { engine.InitPanelDePon(192, 96, 6, 10, 32, -1, 8, 0, 1, 2); }

PdpTile TileOf(int color) {
  PdpTile tile;
  tile.Color = color;
  return tile;
}

// A playing engine on an empty field whose incoming row holds no two alike side by side.
// rows lists the field from the top down to row 1: a digit is a colour, '.' an empty cell.
struct Field {
  explicit Field(std::vector<std::string> rows = {}, Rnd rnd = Script{{0.3, 0.7, 0.1, 0.9, 0.5}}) : engine(rnd) {
    SetUpAsTheWindowDoes(engine);
    engine.gameover = false;
    for (int x = 1; x <= engine.GridWidth; ++x) engine.SetTile(x, 0, TileOf(x % 2 ? 4 : 5));
    Lay(rows);
    engine.TakeEvents();
  }
  void Lay(const std::vector<std::string>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const int y = static_cast<int>(rows.size() - i);
      for (std::size_t c = 0; c < rows[i].size(); ++c)
        if (rows[i][c] != '.') engine.SetTile(static_cast<int>(c) + 1, y, TileOf(rows[i][c] - '0'));
    }
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) engine.DecrementOffsets(-1);
  }
  int color(int x, int y) const { return engine.Tile(x, y).Color; }
  std::vector<std::string> events() {
    std::vector<std::string> texts;
    for (const Event& event : engine.TakeEvents()) texts.push_back(Describe(event));
    return texts;
  }
  bool saw(const std::string& text) {
    const auto texts = events();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  cDePon engine;
};

// Every cell of rows 1 and up emptied, the incoming row kept.
void EmptyField(cDePon& engine) {
  for (int x = 1; x <= engine.GridWidth; ++x)
    for (int y = 1; y <= engine.GridHeight; ++y) engine.SetTile(x, y, PdpTile{});
}

TEST(DePonScores, ComboAndChainTables) {
  const std::vector<std::pair<int, int>> combos = {{3, 1}, {5, 3}, {6, 5}, {9, 8}, {10, 10}, {11, 14}, {2, -13}};
  for (const auto& [tiles, points] : combos) EXPECT_EQ(ComboScore(tiles), points) << tiles;
  const std::vector<std::pair<int, int>> chains = {{0, 0}, {1, 0}, {2, 5}, {3, 8}, {4, 15}, {5, 30}, {7, 50},
                                                   {8, 70}, {12, 78}, {13, 180}, {40, 180}};
  for (const auto& [hits, points] : chains) EXPECT_EQ(ChainScore(hits), points) << hits;
}

TEST(DePonTiles, RandomTileRoundsHalvesToEven) {
  // Rnd * 3 + 2: halves at 2.5, 3.5 and 4.5 go to 2, 4 and 4, which gives 2..5 the weights 1 : 2 : 2 : 1.
  const std::vector<std::pair<double, int>> draws = {{0.0, 2}, {0.5 / 3, 2}, {0.17, 3}, {0.5, 4}, {2.5 / 3, 4}, {0.9, 5}};
  for (const auto& [value, color] : draws) {
    cDePon engine([v = value] { return v; });
    SetUpAsTheWindowDoes(engine);
    EXPECT_EQ(engine.RandomTile(), color) << value;
  }
}

TEST(DePonSwap, SwapExchangesTheCellsAndSlidesThemIn) {
  Field field({"23...."});
  field.engine.Action(4);
  EXPECT_EQ(field.color(1, 1), 3);
  EXPECT_EQ(field.color(2, 1), 2);
  EXPECT_EQ(field.engine.Tile(1, 1).OffsetX, 32);
  EXPECT_EQ(field.engine.Tile(2, 1).OffsetX, -32);
  EXPECT_EQ(field.engine.Moves, 1);
  EXPECT_EQ(field.events(), (std::vector<std::string>{"ActionPerformed 4", "MovesChainged 1", "Sound 9"}));
  field.Ticks(15);
  EXPECT_NE(field.engine.Tile(2, 1).OffsetX, 0);
  field.Ticks(1);
  EXPECT_EQ(field.engine.Tile(2, 1), TileOf(2));
  EXPECT_EQ(field.engine.Tile(1, 1), TileOf(3));
}

TEST(DePonSwap, RefusedSwapsChangeNothing) {
  struct Case {
    const char* name;
    PdpTile left;
    PdpTile right;
  };
  PdpTile sliding = TileOf(2), falling = TileOf(2), dying = TileOf(1);
  sliding.OffsetX = 8;
  falling.OffsetY = 8;
  dying.Countdown = 8;
  const std::vector<Case> cases = {
      {"sliding", sliding, TileOf(3)}, {"falling", TileOf(3), falling}, {"both empty", {}, {}}, {"dying", TileOf(3), dying}};
  for (const Case& c : cases) {
    Field field({"5.....", "45...."});
    field.engine.SetTile(1, 2, c.left);
    field.engine.SetTile(2, 2, c.right);
    field.engine.SwitchTiles(1, 2);
    EXPECT_EQ(field.engine.Tile(1, 2), c.left) << c.name;
    EXPECT_EQ(field.engine.Tile(2, 2), c.right) << c.name;
    EXPECT_EQ(field.engine.Moves, 0) << c.name;
    EXPECT_TRUE(field.events().empty()) << c.name;
  }
  // A block two wide over columns 2 and 3 covers the right cell of a swap at column 1 and the
  // left one at column 2.
  Field covered({"2.....", "3.4..."});
  covered.engine.CreateGarbage(2, 2, 2, 1, -1);
  covered.engine.TakeEvents();
  covered.engine.SwitchTiles(1, 2);
  covered.engine.SwitchTiles(2, 2);
  EXPECT_EQ(covered.color(1, 2), 2);
  EXPECT_EQ(covered.engine.Moves, 0);
  // The last column has no partner on the flat field.
  covered.engine.SwitchTiles(6, 1);
  EXPECT_EQ(covered.engine.Moves, 0);
}

TEST(DePonSwap, TileSwappedOverAGapFallsAfterItsSlide) {
  Field field({"3.....", "2....."});
  field.engine.MoveCursor(1, 2);
  field.engine.Action(4);
  field.Ticks(16);
  // The slide has ended over the gap: the tile has moved a row down and glides into it.
  EXPECT_EQ(field.color(2, 2), 0);
  EXPECT_EQ(field.color(2, 1), 3);
  EXPECT_EQ(field.engine.Tile(2, 1).OffsetY, 32);
  field.Ticks(16);
  EXPECT_EQ(field.engine.Tile(2, 1), TileOf(3));
  EXPECT_FALSE(field.engine.DecrementOffsets(-1));
}

TEST(DePonSwap, SwappingATileAwayLetsTheColumnAboveFall) {
  Field field({"4.....", "3.....", "2....."});
  field.engine.Action(4);  // the 2 moves into the empty cell beside it
  field.Ticks(40);
  EXPECT_EQ(field.color(2, 1), 2);
  EXPECT_EQ(field.color(1, 1), 3);
  EXPECT_EQ(field.color(1, 2), 4);
  EXPECT_EQ(field.color(1, 3), 0);
  EXPECT_FALSE(field.engine.DecrementOffsets(-1));
}

TEST(DePonMatch, CrossOfThreeAndThreeMarksBothRunsAndCountsTheSharedTileTwice) {
  Field field({"..2...", "..2...", "2252.."});
  field.engine.MoveCursor(3, 1);
  field.engine.Action(4);
  field.Ticks(15);
  field.events();
  field.Ticks(1);
  // Column 3 counts twice, once for each run, and its group with it.
  EXPECT_EQ(field.events(), (std::vector<std::string>{"OffsetsDecremented", "Sound 1", "KillTiles 6", "ScoreChanged 5",
                                                      "ChainInProgress 2"}));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}}) {
    EXPECT_EQ(field.color(x, y), 1) << x << "," << y;
    EXPECT_EQ(field.engine.Tile(x, y).WidthOrColor, 2);
  }
  EXPECT_EQ(field.color(4, 1), 5);
  EXPECT_EQ(field.engine.score, 5);
}

TEST(DePonMatch, DyingTilesVanishOneAfterAnotherAndWhatStoodAboveFalls) {
  Field field({"4.....", "3.....", "3.....", "3.....", "25...."});
  EXPECT_EQ(field.engine.CheckTile(1, 2), 3);
  const std::vector<int> countdowns = {field.engine.Tile(1, 2).Countdown, field.engine.Tile(1, 3).Countdown,
                                       field.engine.Tile(1, 4).Countdown};
  EXPECT_EQ(countdowns, (std::vector<int>{8, 16, 24}));
  EXPECT_EQ(field.engine.Tile(1, 2).HeightOrBlink, 4);
  field.Ticks(8);
  EXPECT_EQ(field.color(1, 2), 0);
  EXPECT_EQ(field.color(1, 5), 4);  // still held up by the dying tiles
  EXPECT_TRUE(field.saw("TopChanged 5"));
  field.Ticks(16);
  EXPECT_EQ(field.color(1, 4), 4);  // the last one vanished: the 4 glides down a row
  field.Ticks(3 * 16);
  EXPECT_EQ(field.engine.Tile(1, 2), TileOf(4));
}

TEST(DePonMatch, AChainOfTwoPaysFiveWhenTheColumnComesToRest) {
  // The three 2s die; the 3 above them falls onto the two 3s below and matches again.
  Field field({"3.....", "2.....", "2.....", "2.....", "3.....", "3....."});
  EXPECT_EQ(field.engine.CheckTile(1, 3), 3);
  EXPECT_EQ(field.engine.Combo(1).Chain, 1);
  std::vector<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    field.Ticks(1);
    for (const std::string& text : field.events())
      if (text.rfind("Offsets", 0) != 0) seen.push_back(text);
  }
  const std::vector<std::string> expected = {
      "TopChanged 6", "TopChanged 6", "TopChanged 5",  // the 2s vanish; the 3 starts to fall
      "Sound 1", "KillTiles 3", "ScoreChanged 1", "ChainInProgress 2",
  };
  ASSERT_GE(seen.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 7), expected);
  EXPECT_NE(std::find(seen.begin(), seen.end(), "ComboMade 2"), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), "ScoreChanged 6"), seen.end());
  EXPECT_EQ(field.engine.score, 6);
  EXPECT_EQ(field.engine.Combo(1).Chain, 0);
  EXPECT_EQ(field.engine.CountTiles(), 0);
}

TEST(DePonMatch, AChainGroupSpansNeighbouringColumnsOfOneCounter) {
  Field field;
  auto& engine = field.engine;
  engine.ResetCombos();
  for (int x : {2, 3, 4}) engine.AddCombo(x, 0);  // each alone: all three at 1
  engine.AddCombo(3, 0);                           // the group 2..4 rises together
  EXPECT_EQ(engine.StartCombo(3), 2);
  EXPECT_EQ(engine.EndCombo(3), 4);
  EXPECT_EQ(engine.Combo(4).Chain, 2);
  EXPECT_EQ(engine.StartCombo(1), 1);  // a column at 0 stands alone
  EXPECT_TRUE(engine.AddCombo(2, 1));
  EXPECT_TRUE(engine.Combo(4).Active);
  EXPECT_FALSE(engine.Combo(1).Active);
  EXPECT_FALSE(engine.AddCombo(3, 2));
  EXPECT_FALSE(engine.AddCombo(0, 1));  // outside the field
}

TEST(DePon3D, ThreeAcrossTheSeamMatchOnlyOnTheCylinder) {
  for (const bool cylinder : {false, true}) {
    Field field;
    if (cylinder) field.engine.Init3DMode();
    const int last = field.engine.GridWidth;
    field.engine.SetTile(last - 1, 1, TileOf(2));
    field.engine.SetTile(last, 1, TileOf(2));
    field.engine.SetTile(1, 1, TileOf(2));
    EXPECT_EQ(field.engine.CheckTile(1, 1), cylinder ? 3 : 0);
    EXPECT_EQ(field.color(last - 1, 1), cylinder ? 1 : 2);
    EXPECT_EQ(field.color(1, 1), cylinder ? 1 : 2);
  }
}

TEST(DePon3D, TheCursorTurnsTheCylinderAndWraps) {
  struct Case {
    int cursor, turnShift, action, expectedCursor, expectedShift;
  };
  // Right and Left are mirrored on the cylinder's front, which runs from right to left.
  const std::vector<Case> cases = {
      {6, 0, 3, 5, 32}, {6, 0, 2, 7, -32}, {12, 0, 2, 1, -32}, {1, 0, 3, 12, 32}, {1, -20, 3, 12, -20},
  };
  for (const Case& c : cases) {
    Field field;
    field.engine.Init3DMode();
    EXPECT_EQ(field.engine.GridWidth, 12);
    EXPECT_EQ(field.engine.CursorX, 6);
    field.engine.CursorX = c.cursor;
    // A turn still running from an earlier move from the last column to the first.
    if (c.turnShift != 0) {
      field.engine.CursorX = 12;
      field.engine.Action(2);
      ASSERT_EQ(field.engine.CursorX, c.cursor);
      field.Ticks(6);
      ASSERT_EQ(field.engine.TurnShift(), -20);
    }
    field.engine.Action(c.action);
    EXPECT_EQ(field.engine.CursorX, c.expectedCursor) << c.cursor << " " << c.action;
    EXPECT_EQ(field.engine.TurnShift(), c.expectedShift) << c.cursor << " " << c.action;
  }
}

TEST(DePon3D, TheMouseTurnsTheCylinderBySteps) {
  Field field;
  auto& engine = field.engine;
  engine.Init3DMode();
  const std::vector<std::pair<double, int>> moves = {
      {100, 6}, {116, 6}, {117, 5}, {130, 5}, {150, 4}, {130, 5}, {117, 5}, {113, 6},
  };
  // The first move only anchors; a step of more than half a tile turns one column (mirrored).
  for (const auto& [x, cursor] : moves) {
    engine.MouseMove(x, 300);
    EXPECT_EQ(engine.CursorX, cursor) << x;
    EXPECT_EQ(engine.CursorY, 1);
  }
}

TEST(DePon3D, TheLastColumnSwapsWithTheFirstAndResetLeavesTheCylinder) {
  Field field;
  field.engine.Init3DMode();
  field.engine.SetTile(12, 1, TileOf(3));
  field.engine.SwitchTiles(12, 1);
  EXPECT_EQ(field.color(1, 1), 3);
  EXPECT_EQ(field.engine.Moves, 1);
  field.engine.reset();
  EXPECT_FALSE(field.engine.Is3D());
  EXPECT_EQ(field.engine.GridWidth, 6);
  EXPECT_EQ(field.engine.BoardWidth(), 192);
}

TEST(DePon3D, TheWaveRisesFromTheEdgesAndMirrors) {
  Field field;
  const auto& engine = field.engine;
  EXPECT_EQ(engine.Wave3D(0), 0);
  int most = 0;
  for (int i = 1; i <= 96; ++i) {
    EXPECT_GE(engine.Wave3D(i), engine.Wave3D(i - 1)) << i;
    most = std::max(most, engine.Wave3D(i));
  }
  EXPECT_EQ(most, 16);
  for (int j = 97; j < 192; ++j) EXPECT_EQ(engine.Wave3D(j), engine.Wave3D(192 - j + 1)) << j;
  EXPECT_EQ(engine.Wave3D(192), 0);
  EXPECT_EQ(engine.Wave3D(-1), 0);
}

TEST(DePonInput, KeysMouseAndBadInput) {
  Field field;
  auto& engine = field.engine;
  engine.KeyDown(arcade::kKeyUp);
  engine.KeyDown(arcade::kKeyRight);
  EXPECT_EQ(engine.CursorX, 2);
  EXPECT_EQ(engine.CursorY, 2);
  EXPECT_EQ(field.events(), (std::vector<std::string>{"ActionPerformed 0", "ActionPerformed 3"}));
  engine.KeyDown('A');
  engine.KeyDown(arcade::kKeyEscape);
  engine.Action(6);
  engine.Action(-1);
  for (int i = 0; i < 12; ++i) engine.KeyDown(arcade::kKeyRight);  // clamped at the next-to-last column
  EXPECT_EQ(engine.CursorX, 5);
  field.events();
  struct Case {
    double x, y;
    int cursorX, cursorY;
  };
  const std::vector<Case> moves = {
      {100, 300, 4, 1}, {0, 0, 1, 10}, {191.4, 160, 5, 5}, {-1, 100, 5, 5}, {192, 100, 5, 5}, {50, 320, 5, 5},
  };
  for (const Case& m : moves) {
    engine.MouseMove(m.x, m.y);
    EXPECT_EQ(engine.CursorX, m.cursorX) << m.x << "," << m.y;
    EXPECT_EQ(engine.CursorY, m.cursorY) << m.x << "," << m.y;
  }
  engine.gameover = true;
  engine.KeyDown(arcade::kKeyLeft);
  engine.MouseMove(10, 10);
  EXPECT_EQ(engine.CursorX, 5);
  EXPECT_FALSE(engine.DecrementOffsets(-1));
  EXPECT_TRUE(field.events().empty());
}

TEST(DePonStart, StartingFieldsOverManySeeds) {
  int mostDraws = 0;
  for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
    shell::RandomSource source(seed);
    cDePon engine([&source] { return static_cast<double>(source.rnd()); });
    SetUpAsTheWindowDoes(engine);
    engine.InitGrid(true);
    ASSERT_EQ(engine.CountTiles(), 25) << seed;
    ASSERT_EQ(engine.LayoutsLaid(), 1) << seed;
    ASSERT_FALSE(engine.gameover);
    mostDraws = std::max(mostDraws, engine.MostPlacementDraws());
    for (int x = 1; x <= 6; ++x) {
      ASSERT_GE(engine.Tile(x, 0).Color, 2) << seed;
      ASSERT_NE(engine.Tile(x, 0).Color, engine.Tile(x + 1, 0).Color) << seed;
      for (int y = 1; y <= 10; ++y) {
        const int color = engine.Tile(x, y).Color;
        if (color == 0) continue;
        ASSERT_LE(y, 5) << seed;
        ASSERT_FALSE(engine.IsAScore(x, y, color)) << seed << " " << x << "," << y;
        ASSERT_GT(engine.Tile(x, y - 1).Color, 1) << seed;  // every tile stands on another
      }
    }
  }
  std::printf("the most draws one starting tile took: %d\n", mostDraws);
  EXPECT_LE(mostDraws, kMostDraws);
}

TEST(DePonStart, AGeneratorThatCannotFillTheFieldEndsInsteadOfHanging) {
  // Always column 1 and colour 2: the third tile would be a match, so no layout completes.
  cDePon engine([] { return 0.0; });
  SetUpAsTheWindowDoes(engine);
  engine.InitGrid(true);
  EXPECT_EQ(engine.LayoutsLaid(), kMostLayouts);
  EXPECT_EQ(engine.CountTiles(), 2);
  EXPECT_FALSE(engine.gameover);
  EXPECT_EQ(Describe(engine.TakeEvents().back()), "MapLoaded");
}

TEST(DePonRising, TheFieldRisesPixelByPixelIntoANewRow) {
  Field field({"23...."});
  auto& engine = field.engine;
  engine.Stopper = 3;
  engine.IncreaseOffset(2);
  engine.IncreaseOffset(2);
  EXPECT_EQ(engine.Offset, 0);  // the stopper took the pixels
  for (int i = 0; i < 31; ++i) engine.IncreaseOffset(1);
  EXPECT_EQ(engine.Offset, 31);
  EXPECT_EQ(engine.GetLine(), 320 - 31);
  field.events();
  engine.IncreaseOffset(1);
  EXPECT_EQ(engine.Offset, 0);
  EXPECT_EQ(engine.CursorY, 2);
  EXPECT_EQ(field.color(1, 2), 2);  // the old row 1 moved up, the incoming row entered
  EXPECT_EQ(field.color(1, 1), 4);
  EXPECT_EQ(engine.Lines, 1);
  const auto events = field.events();
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0], "OffsetIncreased");
  EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.begin() + 3),
            (std::vector<std::string>{"TopChanged 2", "TopRaised"}));
  EXPECT_EQ(events[3].rfind("newRow ", 0), 0u);
  EXPECT_EQ(std::vector<std::string>(events.begin() + 4, events.end()),
            (std::vector<std::string>{"LinesChainged 1", "RaiseLevel"}));
}

TEST(DePonRising, NothingRisesWhileATileIsDyingOrHanging) {
  PdpTile dying = TileOf(1), hanging = TileOf(3);
  dying.Countdown = 3;
  hanging.Countdown = -3;
  for (const PdpTile& waiting : {dying, hanging}) {
    Field field({"2....."});
    auto& engine = field.engine;
    engine.Mode = cDePon::kTimeClear;
    engine.Currtime = 240;
    engine.SetTile(2, 1, waiting);
    field.Ticks(1);
    engine.IncreaseOffset(1);
    EXPECT_EQ(engine.Offset, 0);
    EXPECT_EQ(engine.Currtime, 240);
    field.Ticks(3);  // the wait ends in this tick; the next one finds nothing counting
    field.Ticks(1);
    engine.IncreaseOffset(1);
    EXPECT_EQ(engine.Offset, 1);
    EXPECT_EQ(engine.Currtime, 239);
  }
}

TEST(DePonRising, TimeClearEndsWhenItsCountRunsOut) {
  Field field;
  field.engine.Mode = cDePon::kTimeClear;
  field.engine.Currtime = 2;
  field.engine.IncreaseOffset(1);
  EXPECT_FALSE(field.engine.gameover);
  field.engine.IncreaseOffset(1);
  EXPECT_TRUE(field.engine.gameover);
  EXPECT_EQ(field.events(), (std::vector<std::string>{"OffsetIncreased", "OffsetIncreased", "PDPGameOver"}));
  EXPECT_EQ(field.engine.Offset, 1);
}

TEST(DePonRising, LevelsRiseAtOneTwoFourEightRowsButNotInLineClear) {
  for (const int mode : {int{cDePon::kMarathon}, int{cDePon::kLineClear}}) {
    Field field;
    field.engine.Mode = mode;
    if (mode == cDePon::kLineClear) field.engine.Lines = -20;
    std::vector<int> risenAt;
    for (int row = 1; row <= 16; ++row) {
      EmptyField(field.engine);
      field.engine.ShiftUp();
      if (field.saw("RaiseLevel")) risenAt.push_back(row);
    }
    const std::vector<int> expected = mode == cDePon::kMarathon ? std::vector<int>{1, 2, 4, 8, 16} : std::vector<int>{};
    EXPECT_EQ(risenAt, expected);
    EXPECT_EQ(field.engine.LevelLabel, std::string(mode == cDePon::kMarathon ? "5" : "0"));
  }
}

TEST(DePonRising, ARowThatFindsATileInRowNineEndsTheGame) {
  Field field({"3.....", "2.....", "4.....", "3.....", "2.....", "4.....", "3.....", "2.....", "4....."});
  field.engine.ShiftUp();
  EXPECT_TRUE(field.engine.gameover);
  EXPECT_EQ(field.events(), (std::vector<std::string>{"PDPGameOver"}));
  EXPECT_EQ(field.engine.Lines, 0);
}

TEST(DePonRising, ABlockTouchingTheTopIsNoOverflowAndTheRiseOverwritesItsAnchor) {
  Field field({"3.....", "2.....", "4.....", "3.....", "2.....", "4.....", "3....."});
  field.engine.CreateGarbage(1, 10, 3, 3, -1);  // rows 8 to 10, resting on the column of 7
  EXPECT_EQ(field.color(1, 10), -1);
  EXPECT_EQ(field.engine.Bottom(1, 0), 8);
  field.engine.ShiftUp();
  EXPECT_FALSE(field.engine.gameover);
  EXPECT_EQ(field.color(1, 10), 0);
  EXPECT_FALSE(field.engine.IsGarbage(2, 10, 0));
  EXPECT_EQ(field.color(1, 8), 3);
}

TEST(DePonModes, LineClearIsWonOnlyFromZeroRowsOn) {
  struct Case {
    int lines;
    std::vector<std::string> rows;
    bool won;
  };
  const std::vector<Case> cases = {
      {-5, {}, false}, {-1, {}, false}, {0, {}, true}, {0, {"2....."}, false}, {2, {"2.....", "3....."}, true}, {1, {"2.....", "3....."}, false},
  };
  for (const Case& c : cases) {
    Field field(c.rows);
    field.engine.Mode = cDePon::kLineClear;
    field.engine.Lines = c.lines;
    field.engine.CheckLineWon();
    EXPECT_EQ(field.engine.GameWon, c.won) << c.lines;
    EXPECT_EQ(field.engine.gameover, c.won) << c.lines;
    EXPECT_EQ(field.saw("PDPGameWon"), c.won) << c.lines;
  }
}

// The round is won as the first tile of a match vanishes: the rest of the match goes at once
// and what stood on it comes to rest, since nothing moves after "Round Clear".
TEST(DePonModes, ARoundClearLeavesNoDyingTileAndNothingInTheAir) {
  Field field({"4.....", "3.....", "3.....", "3.....", "25...."});
  field.engine.Mode = cDePon::kLineClear;
  field.engine.Lines = 10;
  field.engine.CheckTile(1, 2);
  field.Ticks(8);
  ASSERT_TRUE(field.engine.GameWon);
  for (int x = 1; x <= field.engine.GridWidth; ++x)
    for (int y = 1; y <= field.engine.GridHeight; ++y) {
      EXPECT_NE(field.color(x, y), 1) << "a dying tile at " << x << ", " << y;
      EXPECT_EQ(field.engine.Tile(x, y).OffsetY, 0) << x << ", " << y;
    }
  EXPECT_EQ(field.engine.Tile(1, 1), TileOf(2));
  EXPECT_EQ(field.engine.Tile(1, 2), TileOf(4)) << "the 4 rests on the 2";
  EXPECT_EQ(field.color(1, 3), 0);
  EXPECT_EQ(field.engine.Tile(2, 1), TileOf(5));
}

TEST(DePonGarbage, GarbageModeDropsABlockWithEveryThirdRow) {
  shell::RandomSource source(7);
  Field field({}, [&source] { return static_cast<double>(source.rnd()); });
  field.engine.doGarbage = 3;
  std::vector<int> blocksAt;
  for (int row = 1; row <= 9; ++row) {
    EmptyField(field.engine);
    field.engine.ShiftUp();
    for (const std::string& text : field.events())
      if (text.rfind("GarbageCreated", 0) == 0) blocksAt.push_back(field.engine.Lines);
  }
  EXPECT_EQ(blocksAt, (std::vector<int>{3, 6, 9}));
}

TEST(DePonGarbage, BlocksAreThreeToFiveWideAndCentred) {
  struct Case {
    double widthDraw, heightDraw;
    std::string created;
  };
  // The draws: the colour, the width, the height.
  const std::vector<Case> cases = {
      {0.0, 0.0, "GarbageCreated 2,10,3,1"}, {0.5, 0.5, "GarbageCreated 1,10,4,2"}, {0.99, 0.99, "GarbageCreated 1,10,5,3"},
  };
  for (const Case& c : cases) {
    Field field({}, Script{{0.2, c.widthDraw, c.heightDraw}});
    field.engine.doGarbage = 3;
    field.engine.Lines = 3;
    field.engine.CreateRandomGarbage(0, 0);
    EXPECT_EQ(field.events().front(), c.created);
    EXPECT_EQ(field.color(c.created == cases[0].created ? 2 : 1, 9), -1);  // it has begun to fall
  }
  Field off({}, Script{{0.9}});
  off.engine.CreateRandomGarbage(0, 0);
  EXPECT_TRUE(off.events().empty());
  off.engine.CreateRandomGarbage(6, 2);  // a size given: made even outside Garbage mode
  EXPECT_EQ(off.events().front(), "GarbageCreated 1,10,6,2");
  EXPECT_EQ(off.engine.Tile(1, 9).Color, -2);
}

TEST(DePonGarbage, ABlockFallsARowAtATimeUntilItRests) {
  Field field({"2.3...", "3.2..."});
  field.engine.CreateGarbage(1, 10, 3, 2, -1);
  field.Ticks(16 * 7);
  // Rows 3 and 4 now, on the tiles of columns 1 and 3; the gap under column 2 does not matter.
  EXPECT_EQ(field.color(1, 4), -1);
  EXPECT_TRUE(field.engine.IsGarbage(2, 3, 0));
  EXPECT_FALSE(field.engine.IsGarbage(2, 2, 0));
  EXPECT_FALSE(field.engine.DecrementOffsets(-1));
  // A tile cannot drop into a covered cell, nor can a block drop onto another.
  field.engine.CreateGarbage(2, 10, 2, 1, -2);
  field.Ticks(16 * 6);
  EXPECT_EQ(field.color(2, 5), -2);
  EXPECT_FALSE(field.engine.DecrementOffsets(-1));
}

TEST(DePonGarbage, AMatchBesideABlockTurnsItIntoTilesThatHangBeforeTheyFall) {
  Field field({"......", "2232.."});
  field.engine.CreateGarbage(1, 2, 3, 1, -1);  // resting on row 1, over columns 1 to 3
  field.engine.TakeEvents();
  field.engine.MoveCursor(3, 1);
  field.engine.Action(4);
  field.Ticks(16);
  int substituted = 0;
  for (const std::string& text : field.events()) substituted += text.rfind("GarbageSubstituted", 0) == 0;
  EXPECT_EQ(substituted, 3);
  for (int x = 1; x <= 3; ++x) {
    EXPECT_GE(field.color(x, 2), 2) << x;
    EXPECT_LE(field.engine.Tile(x, 2).Countdown, -23) << x;
  }
  EXPECT_NE(field.color(1, 2), field.color(2, 2));
  field.Ticks(20);
  // Row 1 has vanished under them, yet they hang where the block was.
  EXPECT_EQ(field.color(1, 1), 0);
  EXPECT_GE(field.color(1, 2), 2);
  field.engine.IncreaseOffset(1);
  EXPECT_EQ(field.engine.Offset, 0);
  field.Ticks(40);
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(field.color(x, 2), 0) << x;
  EXPECT_GE(field.color(1, 1), 2);
}

// The events of a whole short game from a scripted generator, runs of one event folded.
TEST(DePonGolden, AShortScriptedGame) {
  // A small linear congruential generator, written out so that the list never depends on the pack's.
  cDePon engine([state = std::uint32_t{89}]() mutable {
    state = state * 1103515245u + 12345u;
    return (state >> 8) / 16777216.0;
  });
  SetUpAsTheWindowDoes(engine);
  engine.TakeEvents();
  engine.InitGrid(true);
  // The field laid from this generator, row 5 down to the incoming row 0:
  //   . 4 3 2 3 .
  //   2 4 5 3 5 .
  //   3 2 5 4 5 .
  //   5 2 3 5 3 .
  //   5 3 4 3 4 4
  //   5 3 4 5 3 2
  // The swap at column 3 of row 1 lines up the three 4s on its right.
  engine.KeyDown(arcade::kKeyRight);
  engine.KeyDown(arcade::kKeyRight);
  engine.KeyDown(arcade::kKeySpace);
  for (int i = 0; i < 100; ++i) engine.DecrementOffsets(-1);
  engine.Action(5);
  std::vector<std::string> folded;
  int repeats = 0;
  for (const Event& event : engine.TakeEvents()) {
    const std::string text = Describe(event);
    if (!folded.empty() && folded.back() == text) {
      ++repeats;
      continue;
    }
    if (repeats) folded.back() += " x" + std::to_string(repeats + 1);
    repeats = 0;
    folded.push_back(text);
  }
  if (repeats) folded.back() += " x" + std::to_string(repeats + 1);
  const std::vector<std::string> golden = {
      "GridCleared", "ScoreChanged 0", "MovesChainged 0", "LinesChainged 0",  // reset
      "GridCleared", "MapLoaded",
      "ActionPerformed 3 x2", "ActionPerformed 4", "MovesChainged 1", "Sound 9",
      "OffsetsDecremented x16", "Sound 1", "KillTiles 3", "ScoreChanged 1",  // the slide ends in a match
      "OffsetsDecremented x6", "TopChanged 5",  // the three vanish one after another
      "OffsetsDecremented x8", "TopChanged 5",
      "OffsetsDecremented x8", "TopChanged 5",
      "OffsetsDecremented x62",
      "ActionPerformed 5", "TopChanged 6", "TopRaised", "newRow 5,2,3,2,3,2", "LinesChainged 1", "RaiseLevel",
      "KillTiles 3", "Sound 1", "ScoreChanged 2",  // the 5 entering column 1 meets two more
  };
  EXPECT_EQ(folded, golden);
}

}  // namespace
}  // namespace depon
