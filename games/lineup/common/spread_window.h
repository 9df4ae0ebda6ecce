#pragma once
// The window that Pindrel and Medwyn share, on the Abalone window's board and pictures.
// "Continue" starts play once the options are set; a person clicks a blue piece, then an
// empty cell within two steps. When Red is the computer it moves half a second after the
// person, marking the piece it chose and moving it at once.
#include "games/lineup/common/spread_player.h"
#include "games/lineup/common/spread_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace lineup {

class SpreadWindow : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{336, 336};
  static constexpr int kComputerPauseMs = 500;

  void formLoad() override;
  void exitGame() override;

  SpreadGame& game() { return game_; }

 protected:
  SpreadWindow(QWidget* parent, SpreadGrid grid);
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void SpreadCellClick(SpreadCell c);
  void pressContinue();
  // Shows the state and plays the effects of a move before the computer's turn follows it.
  void showMove(const Effects& effects);
  // The computer's whole turn: its piece marked, then moved.
  Effects SpreadComputerTurn();

  SpreadGame game_;
  SpreadPlayer player_;
  bool closed_ = false;

  shell::PictureSurface* picBck_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace lineup
