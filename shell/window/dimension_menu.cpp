/*
 * Builds a submenu with one radio item for each side from smallest to largest, and lets the check
 * mark follow the game. The second overload wraps the first, supplying a handler that sets the
 * side and starts a new game.
 */
#include "shell/window/dimension_menu.h"

#include <QMenu>

namespace shell {

GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, const DimensionItems& sides,
                                   std::function<void(int side)> chosen, std::function<int()> current) {
  QMenu* sizes = menu.submenu(sides.submenuName, sides.caption, options);
  std::vector<GameMenu::ChoiceItem> items;
  for (int side = sides.smallest; side <= sides.largest; ++side) {
    const auto index = static_cast<std::size_t>(side - sides.smallest);
    // With smallest 4, side 6 has index 2: it takes captions[2] if there is one, else "6x6", and
    // the prefix gets "2".
    items.push_back({side, index < sides.captions.size() ? sides.captions[index] : QStringLiteral("%1x%1").arg(side),
                     sides.itemPrefix + QString::number(index)});
  }
  // The empty setting means nothing is saved. current must be callable, and is called here before
  // the next line moves it away.
  GameMenu::Choice& choice = menu.choice(sizes, items, std::move(chosen), {}, current());
  choice.follow(std::move(current));
  return choice;
}

GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, const DimensionItems& sides,
                                   const SideAndNewGame& game) {
  return AddDimensionMenu(
      menu, options, sides,
      [game](int side) {
        game.play([game, side] {
          game.setSide(side);
          return game.newGame();
        });
      },
      game.side);
}

}  // namespace shell
