#pragma once
// A card window opened through the shell as a player meets it, played through at once
// (pace 0), with the start screen's lists and the table's buttons at hand.
#include "games/cards/cards_windows.h"
#include "games/cards/corvane/corvane_skin_view.h"
#include "games/cards/corvane/corvane_window.h"
#include "corvane_window_title.h"
#include "support/window_test.h"

#include <QPushButton>

namespace corvane_test {

class CorvaneWindowFixture : public shell_test::GameWindowTest {
 protected:
  CorvaneWindowFixture() { cards::RegisterCardsWindows(); }

  corvane::frmCorvane* openCards() {
    corvane::frmCorvane* w = open<corvane::frmCorvane>(kTitle);
    if (w) w->pace = 0;
    main.show();  // a card takes clicks only while it is on the screen
    return w;
  }
  // Chooses an item of a start-screen list as a click does.
  void choose(const char* list, int index) {
    auto* l = child<corvane::ctrl_ListObject>(list);
    shell_test::Click(l, QPoint(l->width() / 2, index * 24 + 12));
  }
  void press(const char* button) { child<QPushButton>(button)->click(); }
  bool shown(const char* name) const { return !child<QWidget>(name)->isHidden(); }
};

// The trump panel's first suit that may be chosen, chosen; false when none is offered.
inline bool ChooseOfferedTrump(corvane::CardTable& table) {
  if (!table.TrumpPanelShown) return false;
  for (int suit = 0; suit < 4; ++suit)
    if (table.TrumpButtonsEnabled[suit]) {
      table.cmdTrump_Click(suit);
      return true;
    }
  return false;
}

}  // namespace corvane_test
