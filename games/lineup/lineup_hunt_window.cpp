/*
 * Builds the shared window design of the small line-up games and hands their searches a stop flag
 * that closing the window raises.
 */
#include "games/lineup/lineup_hunt_window.h"

#include "games/lineup/lineup_window_search.h"

namespace lineup {

hunt::HuntDesign LineupDesign(QSize size, int levels, QRect continueButton, const char* helpText) {
  static const char* const kOpponents[] = {"Human", "Computer - Level 1", "Computer - Level 2", "Computer - Level 3"};
  // Human plus the computer levels: levels 2 copies the first three names. With four names in the
  // array, levels must lie between 0 and 3.
  std::vector<const char*> opponents(kOpponents, kOpponents + 1 + levels);
  return {size,
          std::nullopt,
          false,
          {"mnuOpponent", "Your opponent, black player", "bp", std::move(opponents), levels},
          {"mnuWhoFirst", "Who goes first", "wgf", {"White player", "Black player", "Random"}, 2},
          continueButton,
          helpText};
}

void LineupHuntWindow::exitGame() {
  // Raised before the base class closes the window, so a running search can already see it.
  searchStop_ = true;
  HuntWindow::exitGame();
}

SearchHooks LineupHuntWindow::searchHooks() { return WindowSearchHooks(searchStop_); }

}  // namespace lineup
