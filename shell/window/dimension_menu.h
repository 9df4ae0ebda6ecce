#pragma once
// The "Dimensions to solve" submenu of the square-board puzzles: one item a side, captioned
// "4x4", "5x5", ..., named after a prefix and the side less the smallest. The side is not
// stored; the check mark follows the game's side.
#include <QString>

#include <functional>
#include <vector>

#include "shell/core/effects.h"
#include "shell/window/game_menu.h"

class QMenu;

namespace shell {

struct DimensionItems {
  int smallest;
  int largest;
  QString submenuName;  // the submenu's object name
  QString itemPrefix;   // items are itemPrefix0, itemPrefix1, ...
  std::vector<QString> captions = {};  // the items' captions from the smallest on, when not the bare sizes
  QString caption = QStringLiteral("Dimensions to solve");  // the submenu's own
};

GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, const DimensionItems& sides,
                                   std::function<void(int side)> chosen, std::function<int()> current);

// The same for a game whose choice sets the side and starts a new game at once, as one
// command of the window's runner `play`.
struct SideAndNewGame {
  std::function<void(const std::function<Effects()>&)> play;
  std::function<void(int side)> setSide;
  std::function<Effects()> newGame;
  std::function<int()> side;
};
GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, const DimensionItems& sides,
                                   const SideAndNewGame& game);

}  // namespace shell
