#pragma once
// The hunt games' window for the small line-up games, whose computer searches by the line-up
// games' hooks: the window's stop flag, set when it closes, and its pending input let in.
#include "games/lineup/lineup_search.h"
#include "shell/window/hunt_window.h"

namespace lineup {

class LineupHuntWindow : public hunt::HuntWindow {
  Q_OBJECT
 public:
  void exitGame() override;

 protected:
  using HuntWindow::HuntWindow;
  // The hooks the game's searches get; the window outlives them.
  SearchHooks searchHooks();

 private:
  bool searchStop_ = false;
};

}  // namespace lineup
