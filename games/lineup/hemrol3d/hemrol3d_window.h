#pragma once
// The Hemrol 3D window: the cube as stacked layers, the two points, the turn and the limit,
// and "Continue". A click, its coin's sound and the computer's answer run inside one command,
// so that New Game and clicks meanwhile are refused with the beep.
#include "games/lineup/hemrol3d/hemrol3d_rules.h"
#include "shell/window/game_window.h"

#include <array>

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace hemrol3d {

class frmHemrol3D : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{380, 262};

  explicit frmHemrol3D(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  HemrolGame& game() { return game_; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void buildPanel();
  // New Game, or a change to that variant (-1 keeps the variant).
  void ResetCube(int variant = -1);
  void clickBoard(QPointF at);
  void clickContinue();
  // Inside a command: the computer's coins while Brown is the computer's to move.
  void ComputerTurn3();

  HemrolGame game_;
  int shownSide_ = 0;

  shell::PictureSurface* ground_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  std::array<QLabel*, 2> bodovi_{};
  QLabel* lblStatus1_ = nullptr;
  QLabel* lblStatus2_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace hemrol3d
