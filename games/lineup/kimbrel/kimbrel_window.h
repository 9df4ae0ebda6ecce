#pragma once
// The Kimbrel window: the 4 x 4 board, the pile of pieces to give, the Next box with the piece
// the side to move must place, the turn label and "Continue". A placement, a gift and the
// computer's answer run inside one command, so that New Game and clicks meanwhile are refused
// with the beep.
#include "games/lineup/kimbrel/kimbrel_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace kimbrel {

class frmKimbrel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{313, 262};

  explicit frmKimbrel(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  KimbrelGame& game() { return game_; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void buildPanels();

  void clickField(int field);
  void clickSlot(int slot);
  void clickContinue();
  // Inside a command: the computer's placement and gift while it is to move.
  void KimbrelComputerTurn();

  KimbrelGame game_;

  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picBoard2_ = nullptr;
  shell::PictureSurface* picZeroNext_ = nullptr;
  shell::PictureSurface* picNext_ = nullptr;
  shell::PictureSurface* PicZeroTurn_ = nullptr;
  QLabel* turn_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace kimbrel
