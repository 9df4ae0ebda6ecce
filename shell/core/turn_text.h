#pragma once
// The caption status of whose turn it is, for rules that report it as a caption effect: the
// same texts the caption line's ShowWhiteBlackTurn and ShowBlueRedTurn show.
#include <string>

namespace shell {

// "White's turn " + extra when counter modulo 2 is 0, else "Black's turn " + extra.
inline std::string WhiteBlackTurnText(long long counter, const std::string& extra = {}) {
  return (counter % 2 == 0 ? "White's turn " : "Black's turn ") + extra;
}

// "Blue's turn " + extra when counter modulo 2 is 0, else "Red's turn " + extra.
inline std::string BlueRedTurnText(long long counter, const std::string& extra = {}) {
  return (counter % 2 == 0 ? "Blue's turn " : "Red's turn ") + extra;
}

}  // namespace shell
