#pragma once
// "Set the starting game" in the "Common" submenu. The other common options toggle their
// globals and save their keys in the menu itself; the main window applies their effect
// through the menu's hooks.
#include <QString>

namespace shell {

class MainMenu;

inline constexpr const char* kStartChoiceKey = "Siga";  // 0 random, 1 the selected game
inline constexpr const char* kStartGameKey = "SGame";   // the selected game's title, "none"

// "Selected game (" + title + ")".
QString SelectedGameCaption(const QString& title);

// Checks item `index` (0 "Random", 1 "Selected game"). During start-up it only captions
// item 1 with gStartGame. Afterwards it saves the choice; choosing item 1 also stores the
// open game's title, captions the item with it and tells the user. Choosing "Random" keeps
// the stored title and the caption.
void stgame(MainMenu& menu, int index);

}  // namespace shell
