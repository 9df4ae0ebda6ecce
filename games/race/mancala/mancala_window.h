#pragma once
// The Mancala window: the wooden board over the mirrored blue gradient, the twelve bowls and
// two stores with their counts, the turn marks at the right, and "Continue". Every sowing is
// shown a bean every 700 ms, and the computer's choice takes one such step, inside the command
// that started them, so that clicks meanwhile are refused with the beep; "New Game" stops them.
#include "games/race/mancala/mancala_rules.h"
#include "games/race/race_step_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace mancala {

class frmMancala : public race::StepWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{670, 240};
  static constexpr int kStepMs = 700;

  explicit frmMancala(QWidget* parent = nullptr);

  void formLoad() override;

  MancalaGame& game() { return game_; }
  // The bean picture of a pit or store, and its number box, in the window's pixels.
  static QRect BeansRect(int side, int pit);
  static QRect NumberRect(int side, int pit);

 protected:
  void redraw() override;

 private:
  bool stepsDue() override;
  Effects step() override;
  void clickAt(QPoint at);

  MancalaGame game_;
  MancalaSearch search_;
  shell::PictureSurface* picImage_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace mancala
