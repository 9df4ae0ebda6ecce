#pragma once
// The "Dimensions to solve" submenu of the square-board puzzles (Wendrik, Koppel): "4x4" to
// "10x10", items named sp0..sp6 after the side less four. The side is not stored; the check
// mark follows the game's side.
#include <functional>

#include "shell/window/game_menu.h"

class QMenu;

namespace tiles {

inline constexpr int kSmallestDimension = 4;
inline constexpr int kLargestDimension = 10;

shell::GameMenu::Choice& AddDimensionMenu(shell::GameMenu& menu, QMenu* options, std::function<void(int side)> chosen,
                                          std::function<int()> current);

}  // namespace tiles
