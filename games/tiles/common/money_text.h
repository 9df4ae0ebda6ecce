#pragma once
// The same-image games write their numbers as the pack always has: a leading blank when the
// number is not negative, so that " 5$" and "-3$" line up; cash labels follow it with "$".
#include <string>

namespace tiles {

std::string NumberText(int n);     // " 12", "-4"
std::string MoneyText(int dollars);  // " 0$"

}  // namespace tiles
