#pragma once
// The "Images to collect" submenu (nu) the same-image games put under "Options": one radio
// item for each choice, named sp0, sp1, ...; choosing item i calls chosen(i).
#include <QStringList>

#include <functional>

#include "shell/window/game_menu.h"

class QMenu;

namespace tiles {

shell::GameMenu::Choice& AddImagesToCollect(shell::GameMenu& menu, QMenu* options, const QStringList& captions,
                                            int initial, std::function<void(int item)> chosen);

}  // namespace tiles
