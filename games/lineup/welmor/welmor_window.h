#pragma once
// The Welmor window: the 14 x 14 squares with a panel below for whose turn it is and the two
// counts, and "Continue", which starts play once the options are set. A click on a square
// takes its colour; the computer's colour for Black follows at once.
#include "games/lineup/welmor/welmor_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace welmor {

class frmWelmor : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{364, 398};

  explicit frmWelmor(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  WelmorGame& game() { return game_; }
  void ResetBoard();

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void buildPanel();
  void play(const std::function<Effects()>& command);
  // The command's own move shown and heard, then the computer's when it is Black's turn.
  Effects thenComputer(const Effects& effects);

  WelmorGame game_;
  WelmorPlayer player_;
  bool closed_ = false;

  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZeroTxt_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLabel* lblWScore_ = nullptr;
  QLabel* lblBScore_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace welmor
