#include "games/tiles/drop/drop_money.h"

namespace drop {

bool Purse::buy(Helper h) {
  if (h == Helper::None || price(h) > cash) return false;
  cash -= price(h);
  tiles::RaiseHelperPrice(prices, h, level);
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
  for (Helper h : {Helper::Bomb, Helper::HorizontalLadder, Helper::VerticalLadder, Helper::Heart})
    tiles::RaiseHelperPrice(prices, h, level);
  return true;
}

}  // namespace drop
