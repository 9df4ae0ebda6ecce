// Battleships' strip: its size, the water pixel the field's water is stretched from, a picture
// on every ship tile, and the legend cut from it.
#include "games/logic/battleships/battleships_art.h"

#include <gtest/gtest.h>

#include "games/logic/battleships/battleships_rules.h"

namespace battleships {
namespace {

TEST(BattleshipsArt, TheStripHoldsEveryTileOnWater) {
  const QImage& strip = picShips();
  ASSERT_EQ(strip.size(), QSize(576, 16));
  EXPECT_EQ(strip.pixelColor(kWaterPixel), kWaterColor);
  QImage water(kTileSide, kTileSide, strip.format());
  water.fill(kWaterColor);
  for (int tile = 0; tile < kStripTiles; ++tile) {
    const QImage shown = strip.copy(TileRect(tile));
    EXPECT_NE(shown, water) << tile;
    EXPECT_EQ(shown.pixelColor(0, 0), kWaterColor) << tile;  // every tile lies on the water
  }
  constexpr int kLegendX[kShipCount] = {0, 32, 80, 128, 192};
  for (int type = 0; type < kShipCount; ++type)
    EXPECT_EQ(LegendPicture(type), strip.copy(kLegendX[type], 0, kTileSide * kShipLength[type], kTileSide)) << type;
}

}  // namespace
}  // namespace battleships
