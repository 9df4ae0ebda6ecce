/*
 * Formats whole numbers for labels, with a blank where the minus sign would stand, also for zero.
 */
#include "games/tiles/common/money_text.h"

namespace tiles {

std::string NumberText(int n) {
  std::string text = n >= 0 ? " " : "";
  return text += std::to_string(n);
}

std::string MoneyText(int dollars) { return NumberText(dollars) + "$"; }

}  // namespace tiles
