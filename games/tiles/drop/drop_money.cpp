/*
 * Charges purchases to the purse and raises prices afterwards; a refusal comes before anything has
 * changed.
 */
#include "games/tiles/drop/drop_money.h"

namespace drop {
namespace {

void RaisePrice(std::array<int, 5>& prices, Helper h, int growth) {
  int& p = prices[static_cast<int>(h)];
  if (h == Helper::Heart) {
    if (p < kHeartPriceCap) p *= 2;
  } else {
    p += growth;
  }
}

}  // namespace

bool Purse::buy(Helper h, int growth) {
  if (h == Helper::None || price(h) > cash) return false;
  cash -= price(h);
  RaisePrice(prices, h, growth);
  return true;
}

bool Purse::payUpperHelper(Skill s) {
  if (cash < upperHelperPrice(s)) return false;
  cash -= upperHelperPrice(s);
  return true;
}

bool Purse::levelDown() {
  if (level <= 1 || cash < 1) return false;
  --level;
  cash /= 2;
  // The level has already dropped: from level 3 with 41$ the cash becomes 20$, the bomb and
  // ladders rise by 2 and the heart doubles.
  for (Helper h : {Helper::Bomb, Helper::HorizontalLadder, Helper::VerticalLadder, Helper::Heart})
    RaisePrice(prices, h, level);
  return true;
}

}  // namespace drop
