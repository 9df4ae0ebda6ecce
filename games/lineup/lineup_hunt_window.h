#pragma once
// The hunt games' window for the small line-up games, whose computer searches by the line-up
// games' hooks: the window's stop flag, set when it closes, and its pending input let in.
#include "games/lineup/lineup_search.h"
#include "shell/window/hunt_window.h"

namespace lineup {

// The design of the small line-up games' windows: no colour choice (the user plays White);
// "Your opponent, black player" with "Human" and the computer's `levels` levels, the deepest
// checked at load; "Who goes first" with "White player", "Black player" and "Random", which is
// checked at load.
hunt::HuntDesign LineupDesign(QSize size, int levels, QRect continueButton, const char* helpText);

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
