#pragma once
// The "Skill" submenu of the paid same-image games (the drop games, Pormak, Kolvash): "Easy",
// "Medium" (checked at first) and "Hard", items named tezina0, tezina2 and tezina4 after the
// skill's number. The skill is not stored; the check mark follows the game's skill, and the
// submenu is enabled only while the game allows a change.
#include <functional>

#include "games/tiles/drop/drop_types.h"
#include "shell/window/game_menu.h"

class QMenu;

namespace tiles {

QMenu* AddSkillMenu(shell::GameMenu& menu, QMenu* options, std::function<void(drop::Skill)> chosen,
                    std::function<drop::Skill()> current, std::function<bool()> enabled);

}  // namespace tiles
