#pragma once
// The card window's network texts in English and Croatian, one row per control: the
// connection and seating panels, the seating list's pop-up menu, the Game Server menu and the
// chat's "Send message" menus, with the tooltip the address labels share. The card window
// passes its language to the port, which sets them on the panels it owns; the window sets
// them on its own menus and its stand-in of the connection panel. Texts are UTF-8.
#include <vector>

class QObject;

namespace net {

struct CardNetTextRow {
  const char* control;  // the object name of a widget, menu or menu item
  bool tooltip;         // the row sets the control's tooltip, not its text
  const char* english;
  const char* croatian;
};

extern const std::vector<CardNetTextRow> kCardNetTexts;

// Every row on the widgets, menus and menu items of its name at or below root: a label's or
// a button's text, a group box's title, a menu's or an item's caption, or the tooltip. Names
// that are not there are skipped.
void ApplyCardNetTexts(QObject* root, bool croatian);

}  // namespace net
