#pragma once
// The GoMoku window: the board of the chosen variant over the hole texture and "Continue",
// which starts play once the options are set. Black is a second person or the computer; a
// person's stone and the computer's answer run inside one command, so that New Game and
// clicks meanwhile are refused with the beep.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/gomoku/gomoku_player.h"
#include "games/lineup/gomoku/gomoku_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace gomoku {

inline constexpr int kPointPitch = 32;

class frmGomoku : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{405, 437};

  explicit frmGomoku(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  // What tests look at and set up.
  GomokuGame& game() { return game_; }
  // The hooks the computer searches by; a test may wrap their yield.
  lineup::SearchHooks& searchHooks() { return hooks_; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<shell::Effects()>& command);
  void clickPoint(int cell);
  void clickContinue();
  // Inside a command: the state shown and the effects of a stone played before the computer's turn.
  void showMove(const shell::Effects& effects);
  shell::Effects GoComputerTurn();

  GomokuGame game_;
  GomokuPlayer player_;
  lineup::SearchHooks hooks_;
  bool searchStop_ = false;
  lineup::StockDiscs discs_;

  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace gomoku
