// Minesweeper's own pictures at their sizes: the seven-segment digits lit in red over dotted
// dark red, and the hex tiles, each transparent outside its hexagon.
#include "games/logic/minesweeper/minesweeper_art.h"

#include <gtest/gtest.h>

#include <string>

#include "games/logic/minesweeper/minesweeper_hex.h"

namespace minesweeper {
namespace {

TEST(MinesweeperArt, CountersLightTheirSegmentsOverTheDottedUnlitOnes) {
  const QColor lit(255, 0, 0), unlit(128, 0, 0);
  // A pixel of each segment: a top, b upper right, c lower right, d bottom, e lower left,
  // f upper left, g middle; which of them each digit lights.
  const QPoint segments[7] = {{6, 2}, {11, 7}, {11, 17}, {6, 20}, {1, 17}, {1, 7}, {6, 12}};
  const char* lights[kCountCount] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg",
                                     "abc",    "abcdefg", "abcdfg", "g"};
  for (int index = 0; index < kCountCount; ++index) {
    SCOPED_TRACE(index);
    const QImage& digit = imgCounts(index);
    ASSERT_EQ(digit.size(), kCountSize);
    for (int s = 0; s < 7; ++s) {
      const bool on = std::string(lights[index]).find(char('a' + s)) != std::string::npos;
      // Every pixel listed is one of the dots an unlit segment keeps.
      EXPECT_EQ(digit.pixelColor(segments[s]), on ? lit : unlit) << char('a' + s);
    }
    EXPECT_EQ(digit.pixelColor(0, 0), QColor(Qt::black));
  }
}

TEST(MinesweeperArt, TheHexTilesAreOpaqueInsideTheirHexagonAndClearOutside) {
  const QImage& strip = picSource();
  ASSERT_EQ(strip.size(), QSize(266, 24));
  for (int tile = 0; tile < kHexTiles; ++tile) {
    SCOPED_TRACE(tile);
    const QRect place = HexTileRect(tile);
    EXPECT_EQ(place.topLeft(), QPoint(19 * tile, 0));
    for (const QPoint corner : {QPoint(0, 0), QPoint(18, 0), QPoint(0, 23), QPoint(18, 23)})
      EXPECT_EQ(qAlpha(strip.pixel(place.topLeft() + corner)), 0);
    for (const QPoint inside : {QPoint(9, 1), QPoint(1, 12), QPoint(17, 12), QPoint(9, 22), QPoint(9, 12)})
      EXPECT_EQ(qAlpha(strip.pixel(place.topLeft() + inside)), 255);
  }
  EXPECT_EQ(QColor(strip.pixel(HexTileRect(kHexShape).topLeft() + QPoint(9, 12))), QColor(Qt::black));
  EXPECT_EQ(QColor(strip.pixel(HexTileRect(kHexHitMine).topLeft() + QPoint(15, 9))), QColor(255, 0, 0));
}

}  // namespace
}  // namespace minesweeper
