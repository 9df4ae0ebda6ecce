/*
 * Raises one helper's price in place: the heart doubles while below its cap, the others grow by
 * step.
 */
#include "games/tiles/common/helper_prices.h"

namespace tiles {

void RaiseHelperPrice(HelperPriceList& prices, Helper h, int step) {
  if (h == Helper::None) return;
  int& price = prices[static_cast<int>(h)];
  if (h == Helper::Heart) {
    if (price < kHeartPriceCap) price *= 2;
  } else {
    price += step;
  }
}

}  // namespace tiles
