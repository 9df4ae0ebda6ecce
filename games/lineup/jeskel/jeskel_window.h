#pragma once
// The Jeskel window: the board of the chosen size over the hole texture, the status panel
// with whose turn it is and both scores, and "Continue", which starts play once the options
// are set. Black is a second person or the computer, which pauses a second before it plays;
// a person's piece and the computer's answer run inside one command, so that New Game and
// clicks meanwhile are refused with the beep.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/common/score_panel_view.h"
#include "games/lineup/jeskel/jeskel_rules.h"
#include "games/lineup/lineup_search.h"
#include "shell/window/game_window.h"

namespace jeskel {

class frmJeskel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{265, 288};
  static constexpr int kComputerPauseMs = 1000;

  explicit frmJeskel(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // What tests look at and set up.
  JeskelGame& game() { return game_; }
  void setComputerPauseMs(int ms) { computerPauseMs_ = ms; }
  // The hooks the computer scans by; a test may wrap their yield.
  lineup::SearchHooks& searchHooks() { return hooks_; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<shell::Effects()>& command);
  void clickField(int cell);
  void clickContinue();
  void showMove(const shell::Effects& effects);
  shell::Effects JeskelComputerTurn();

  JeskelGame game_;
  lineup::SearchHooks hooks_;
  bool searchStop_ = false;
  int computerPauseMs_ = kComputerPauseMs;
  lineup::StockDiscs discs_;
  QImage picBlack_;

  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  lineup::ScorePanel panel_;
};

}  // namespace jeskel
