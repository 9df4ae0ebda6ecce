#pragma once
// The "Dimensions to solve" submenu of the square-board puzzles (Wendrik, Koppel, the chess-piece puzzles): "4x4" to
// "10x10", items named sp0..sp6 after the side less four. The side is not stored; the check
// mark follows the game's side.
#include <functional>
#include <vector>

#include <QString>

#include "shell/window/game_menu.h"

class QMenu;

namespace shell {

inline constexpr int kSmallestDimension = 4;
inline constexpr int kLargestDimension = 10;

// captions, when given, names the items from 4x4 on in place of the bare sizes.
GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, std::function<void(int side)> chosen,
                                   std::function<int()> current, const std::vector<QString>& captions = {});

}  // namespace shell
