#pragma once
// The options the White-and-Black placing games (GoMoku, Jeskel) share: "Your opponent, black
// player" (a person or the computer) and "Who goes first".
#include "games/lineup/common/white_black_play.h"

#include <functional>

class QMenu;

namespace shell {
class GameMenu;
}

namespace lineup {

void AddWhiteBlackOptions(shell::GameMenu& menu, QMenu* options, std::function<void(BlackPlayer)> opponent,
                          std::function<void(FirstPlayer)> first);

}  // namespace lineup
