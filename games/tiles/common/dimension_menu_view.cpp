/*
 * Builds one checkable item per side length, passes a choice on to the caller's function and lets
 * the check mark follow the side the caller reports.
 */
#include "games/tiles/common/dimension_menu_view.h"

#include <QMenu>

namespace tiles {

shell::GameMenu::Choice& AddDimensionMenu(shell::GameMenu& menu, QMenu* options, std::function<void(int side)> chosen,
                                          std::function<int()> current) {
  QMenu* sizes = menu.submenu(QStringLiteral("nu"), QStringLiteral("Dimensions to solve"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int side = kSmallestDimension; side <= kLargestDimension; ++side)
    items.push_back({side, QStringLiteral("%1x%1").arg(side), QStringLiteral("sp%1").arg(side - kSmallestDimension)});
  // current is called here for the starting mark, so this must come before the next line moves it
  // away.
  shell::GameMenu::Choice& choice = menu.choice(sizes, items, std::move(chosen), {}, current());
  choice.follow(std::move(current));
  return choice;
}

}  // namespace tiles
