#pragma once
// The Mondrav window: the octagon of sticks with the two scores in its cut-off top corners
// and the ball of the player to move in the bottom-left one, and "Continue", which starts
// play once the options are set. The computer's turn for Yellow is played stick by stick.
#include "games/lineup/mondrav/mondrav_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace mondrav {

class frmMondrav : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{300, 300};

  explicit frmMondrav(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override {}

  MondravGame& game() { return game_; }

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command) { run(command, {.beepWhenRefused = true}); }
  // The command's own effects shown and heard, then the computer's turn step by step.
  Effects thenComputer(const Effects& effects);

  MondravGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* bodi_[2] = {nullptr, nullptr};
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace mondrav
