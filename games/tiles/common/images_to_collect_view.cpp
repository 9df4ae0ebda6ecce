/*
 * Turns a list of captions into one radio submenu, where a caption's place in the list is both the
 * value its item carries and the number in its sp name, so reordering the captions changes what
 * each choice means.
 */
#include "games/tiles/common/images_to_collect_view.h"

#include <utility>

namespace tiles {

shell::GameMenu::Choice& AddImagesToCollect(shell::GameMenu& menu, QMenu* options, const QStringList& captions,
                                            int initial, std::function<void(int item)> chosen) {
  QMenu* collect = menu.submenu(QStringLiteral("nu"), QStringLiteral("Images to collect"), options);
  std::vector<shell::GameMenu::ChoiceItem> items;
  for (int i = 0; i < captions.size(); ++i) items.push_back({i, captions[i], QStringLiteral("sp%1").arg(i)});
  return menu.choice(collect, items, std::move(chosen), {}, initial);
}

}  // namespace tiles
