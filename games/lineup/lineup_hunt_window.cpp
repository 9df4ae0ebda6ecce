#include "games/lineup/lineup_hunt_window.h"

#include "games/lineup/lineup_window_search.h"

namespace lineup {

void LineupHuntWindow::exitGame() {
  searchStop_ = true;
  HuntWindow::exitGame();
}

SearchHooks LineupHuntWindow::searchHooks() { return WindowSearchHooks(searchStop_); }

}  // namespace lineup
