#pragma once
// The cumulative helpers that the same-image games sell for cash: the bomb clears a 3 x 3
// block, the ladders a row or a column, the heart every cell of one image. Each purchase makes
// the next dearer: the bomb and the ladders by a step the game gives (its level or its number
// of new images), the heart by doubling until it reaches its cap.
#include <array>

namespace tiles {

// The number is also the kind of the helper's blast (shell::BlastHitCells).
enum class Helper { None = 0, Bomb = 1, HorizontalLadder = 2, VerticalLadder = 3, Heart = 4 };

using HelperPriceList = std::array<int, 5>;  // indexed by Helper
inline constexpr HelperPriceList kStartHelperPrices = {0, 0, 0, 0, 5};
inline constexpr int kHeartPriceCap = 2560;

// The price of h after one more purchase.
void RaiseHelperPrice(HelperPriceList& prices, Helper h, int step);

}  // namespace tiles
