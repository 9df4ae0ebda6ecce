/*
 * Checks the Mahjong board and its level table without a game around them: when a tile is free,
 * how level texts turn into tiles, and the order and text form of positions. A position names the
 * upper left corner of a tile that is two columns wide and two rows high, so neighbours may sit
 * half a tile off. A level is a text of 3400 digits, five layers of 20 rows by 34 columns, with
 * '1' at each such corner. The tests decode these texts on their own and compare them with tile
 * counts, drawn shapes and the laid out board.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/tiles/mahjong/mahjong_board.h"
#include "games/tiles/mahjong/mahjong_levels.h"
#include "games/tiles/mahjong_test_support.h"

namespace mahjong {
namespace {

using mahjong_test::BoardOf;

// The tile under test and the tiles around it, each position given as column, row, layer.
struct FreeCase {
  const char* what;
  std::vector<TilePos> others;
  TilePos tile;
  bool free;
};

// A side is held by a tile two columns away whose row differs by at most one, and a tile is stuck
// when both sides are held. A tile one layer up covers it when column and row both differ by at
// most one. So for (10, 5) a neighbour at (12, 6) holds, but (13, 5) leaves a gap and (12, 3) only
// meets it at the corner.
TEST(MahjongFreeTile, SidesAndTop) {
  const std::vector<FreeCase> cases = {
      {"alone", {}, {10, 5, 1}, true},
      {"both sides held", {{8, 5, 1}, {12, 5, 1}}, {10, 5, 1}, false},
      {"left held only", {{8, 5, 1}}, {10, 5, 1}, true},
      {"right neighbour one row lower holds", {{8, 5, 1}, {12, 6, 1}}, {10, 5, 1}, false},
      {"neighbour one row higher holds", {{8, 4, 1}, {12, 5, 1}}, {10, 5, 1}, false},
      {"three columns away does not hold", {{7, 5, 1}, {13, 5, 1}}, {10, 5, 1}, true},
      {"two rows away does not hold", {{8, 7, 1}, {12, 3, 1}}, {10, 5, 1}, true},
      {"column 1 is open on the left", {{3, 5, 1}}, {1, 5, 1}, true},
      {"column 33 is open on the right", {{31, 5, 1}}, {33, 5, 1}, true},
      {"covered straight above", {{10, 5, 2}}, {10, 5, 1}, false},
      {"covered by a tile one row and column off", {{11, 6, 5}}, {10, 5, 4}, false},
      {"two columns off above does not cover", {{12, 5, 2}}, {10, 5, 1}, true},
      {"layer 5 is never covered", {{10, 5, 6}}, {10, 5, 5}, true},
      {"the layer below does not hold", {{8, 5, 1}, {12, 5, 1}}, {10, 5, 2}, true},
  };
  for (const auto& c : cases) {
    // A new board for each case keeps one case's tiles from holding the next one's.
    Board board = BoardOf({});
    for (const auto& o : c.others) board.at(o) = 1;
    board.at(c.tile) = 1;
    EXPECT_EQ(IsTileFree(c.tile, board), c.free) << c.what;
  }
}

TEST(MahjongFreeTile, CountLayerTilesIgnoresTheFloor) {
  const Board board = BoardOf({{1, 1, 1}, {3, 1, 1}, {2, 2, 2}});
  EXPECT_EQ(CountLayerTiles(board, 0), 0);
  EXPECT_EQ(CountLayerTiles(board, 1), 2);
  EXPECT_EQ(CountLayerTiles(board, 2), 1);
}

// Counts the tiles of each layer, 680 characters (20 rows of 34) at a time. The text may not be
// longer than 3400, or the index would run past the five counts.
std::vector<int> LayerCounts(const std::string& text) {
  std::vector<int> counts(5, 0);
  for (std::size_t p = 0; p < text.size(); ++p)
    if (text[p] == '1') ++counts[p / 680];
  return counts;
}

TEST(MahjongLevels, TextsKeepTheirBoundsAndDiffer) {
  const auto& levels = FillLevelTable();
  ASSERT_EQ(levels.size(), 101u);
  int usingEdgeColumns = 0;
  for (std::size_t n = 0; n < levels.size(); ++n) {
    const std::string& text = levels[n];
    ASSERT_EQ(text.size(), 3400u) << "level " << n + 1;
    ASSERT_EQ(text.find_first_not_of("01"), std::string::npos) << "level " << n + 1;
    std::vector<TilePos> tiles;
    for (std::size_t p = 0; p < text.size(); ++p) {
      if (text[p] != '1') continue;
      // Turns a text index into a position counted from 1. Index 3042 gives column 3042 % 34 + 1 =
      // 17, row 322 / 34 + 1 = 10 and layer 3042 / 680 + 1 = 5.
      const TilePos t{static_cast<int>(p % 34) + 1, static_cast<int>(p % 680 / 34) + 1,
                      static_cast<int>(p / 680) + 1};
      // Row 20 and column 34 exist in the text but can't start a tile, since its second half would
      // lie outside.
      EXPECT_TRUE(t.row >= 1 && t.row <= 19 && t.col >= 1 && t.col <= 33)
          << "level " << n + 1 << " tile at " << PositionText(t);
      // Tiles of one layer overlap when columns and rows both differ by less than 2; a difference
      // of 2 just touches. Comparing with the earlier tiles alone still covers each pair once.
      for (const TilePos& u : tiles)
        EXPECT_FALSE(u.layer == t.layer && std::abs(u.col - t.col) < 2 && std::abs(u.row - t.row) < 2)
            << "level " << n + 1 << ": " << PositionText(u) << " overlaps " << PositionText(t);
      tiles.push_back(t);
    }
    bool edge = false;
    for (const TilePos& t : tiles) edge = edge || t.col == 1 || t.col == 33;
    // Counts levels, not tiles, so a level with many edge tiles adds one.
    usingEdgeColumns += edge ? 1 : 0;
  }
  EXPECT_GE(usingEdgeColumns, 10);
  EXPECT_EQ(std::set<std::string>(levels.begin(), levels.end()).size(), levels.size()) << "two levels are alike";
}

TEST(MahjongLevels, TileCounts) {
  const auto& levels = FillLevelTable();
  // Levels, numbered from 1, that hold other than the full 144 tiles.
  const std::map<int, int> smaller = {{3, 136}, {17, 120}, {23, 68}, {30, 20},
                                      {47, 96}, {65, 84},  {71, 116}, {100, 116}};
  for (int level = 1; level <= 101; ++level) {
    const auto counts = LayerCounts(levels[static_cast<std::size_t>(level - 1)]);
    const int total = counts[0] + counts[1] + counts[2] + counts[3] + counts[4];
    const auto it = smaller.find(level);
    EXPECT_EQ(total, it == smaller.end() ? 144 : it->second) << "level " << level;
  }
  const std::map<int, std::vector<int>> layers = {
      {1, {87, 36, 16, 4, 1}},    {3, {55, 45, 36, 0, 0}}, {9, {34, 34, 34, 34, 8}},
      {11, {48, 41, 24, 21, 10}}, {23, {45, 23, 0, 0, 0}}, {30, {14, 3, 2, 1, 0}},
      {78, {126, 16, 2, 0, 0}},   {88, {144, 0, 0, 0, 0}}, {91, {13, 17, 27, 38, 49}},
      {101, {68, 45, 21, 7, 3}}};
  for (const auto& [level, expected] : layers)
    EXPECT_EQ(LayerCounts(levels[static_cast<std::size_t>(level - 1)]), expected) << "level " << level;
}

TEST(MahjongLevels, LevelsOneAndThirtyAsDrawn) {
  std::vector<TilePos> one;
  // Adds tiles from one column to another, two apart because a tile is two columns wide; 6 to 28
  // gives 12 tiles.
  auto row = [&](int layer, int r, int from, int to) {
    for (int c = from; c <= to; c += 2) one.push_back({c, r, layer});
  };
  for (int r : {3, 9, 11, 17}) row(1, r, 6, 28);
  for (int r : {5, 15}) row(1, r, 10, 24);
  for (int r : {7, 13}) row(1, r, 8, 26);
  for (int c : {4, 30, 32}) one.push_back({c, 10, 1});
  for (int r = 5; r <= 15; r += 2) row(2, r, 12, 22);
  for (int r = 7; r <= 13; r += 2) row(3, r, 14, 20);
  for (int r : {9, 11}) row(4, r, 16, 18);
  // Column 17 and row 10 lie between the four tiles of layer 4, so this one rests on a quarter of
  // each.
  one.push_back({17, 10, 5});

  std::vector<TilePos> thirty;
  for (int r : {3, 5, 7, 9}) thirty.insert(thirty.end(), {{16, r, 1}, {18, r, 1}});
  for (int r : {4, 6, 8}) thirty.insert(thirty.end(), {{14, r, 1}, {20, r, 1}});
  thirty.insert(thirty.end(), {{15, 6, 2}, {17, 6, 2}, {19, 6, 2}, {16, 6, 3}, {18, 6, 3}, {17, 6, 4}});

  for (const auto& [index, tiles] : {std::pair{0, one}, std::pair{29, thirty}}) {
    std::string expected(3400, '0');
    for (const TilePos& t : tiles)
      expected[static_cast<std::size_t>((t.layer - 1) * 680 + (t.row - 1) * 34 + t.col - 1)] = '1';
    // Comparing whole texts also catches a tile too many, not just a missing one.
    EXPECT_EQ(FillLevelTable()[static_cast<std::size_t>(index)], expected) << "level " << index + 1;
  }
}

TEST(MahjongLevels, ElevenHasTwoFloatingTopTiles) {
  Board board;
  std::int16_t left = 0;
  ResetBoard(board, left);
  LayOutLevel(board, FillLevelTable()[10]);
  int floating = 0;
  for (int r = 1; r <= 19; ++r)
    for (int c = 1; c <= 33; ++c) {
      if (board.at(5, r, c) != 1) continue;
      bool under = false;
      // A tile below supports this one if its corner is at most one row and one column away, so
      // nine places are looked at. For a top tile at the edge this also reads row 0 or 20, or
      // column 0 or 34.
      for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc) under = under || board.at(4, r + dr, c + dc) == 1;
      floating += under ? 0 : 1;
    }
  EXPECT_EQ(floating, 2);
}

TEST(MahjongBoard, LayOutCountsTilesAndKeepsTheFloor) {
  Board board;
  // Starts at 7 so that the reset has something to clear.
  std::int16_t left = 7;
  ResetBoard(board, left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(LayOutLevel(board, FillLevelTable()[29]), 20);
  // Laid onto the same board with no reset between, and the count is of this level alone, not 20
  // more.
  EXPECT_EQ(LayOutLevel(board, FillLevelTable()[0]), 144);
  EXPECT_EQ(board.at(0, 5, 5), -1);
  EXPECT_EQ(board.at(5, 10, 17), 1);
  // Levels are indexed from 0 but shown from 1.
  EXPECT_EQ(LevelCaption(29), "L 30");
  EXPECT_EQ(LevelCaption(100), "L 101");
}

TEST(MahjongBoard, DrawingOrderAndPositionTexts) {
  const auto& order = DrawingOrderOfLayer();
  ASSERT_EQ(order.size(), 19u * 33u);
  EXPECT_EQ(order.front(), (TilePos{33, 1, 0}));
  EXPECT_EQ(order.back(), (TilePos{1, 19, 0}));
  std::set<std::pair<int, int>> seen;
  for (const auto& p : order) seen.insert({p.col, p.row});
  // All 627 positions differ, so no place is drawn twice; the order runs from the top right to the
  // bottom left.
  EXPECT_EQ(seen.size(), order.size());

  EXPECT_EQ(PositionText({7, 12, 3}), "(07,12,3)");
  EXPECT_EQ(ParsePositionText("(33,01,5)"), (TilePos{33, 1, 5}));
  // Column and row need two digits each, so the short form is refused rather than read as 3.
  EXPECT_FALSE(ParsePositionText("(3,01,5)"));
  EXPECT_FALSE(ParsePositionText("(x3,01,5)"));
}

}  // namespace
}  // namespace mahjong
