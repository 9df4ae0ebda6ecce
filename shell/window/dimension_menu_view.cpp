/*
 * Builds the submenu for the fixed range of sides and ties its check mark to the side the game
 * reports, saving nothing itself.
 */
#include "shell/window/dimension_menu_view.h"

#include <QMenu>

namespace shell {

GameMenu::Choice& AddDimensionMenu(GameMenu& menu, QMenu* options, std::function<void(int side)> chosen,
                                   std::function<int()> current, const std::vector<QString>& captions) {
  QMenu* sizes = menu.submenu(QStringLiteral("nu"), QStringLiteral("Dimensions to solve"), options);
  std::vector<GameMenu::ChoiceItem> items;
  for (int side = kSmallestDimension; side <= kLargestDimension; ++side) {
    const auto index = static_cast<std::size_t>(side - kSmallestDimension);
    // Side 6 has index 2, so it is named sp2 and captioned captions[2], or "6x6" when the list is
    // shorter.
    items.push_back({side, index < captions.size() ? captions[index] : QStringLiteral("%1x%1").arg(side),
                     QStringLiteral("sp%1").arg(index)});
  }
  GameMenu::Choice& choice = menu.choice(sizes, items, std::move(chosen), {}, current());
  choice.follow(std::move(current));
  return choice;
}

}  // namespace shell
