#pragma once
// The Senet window: the 30 squares in three rows on the four-corner gradient, with the trays
// of waiting and borne-off pieces above and below, and the status panel with "Throw". Black's
// computer steps every 800 ms inside the command that handed it the turn, so that clicks and
// "Throw" meanwhile are refused with the beep; "New Game" stops it.
#include "games/race/senet/senet_rules.h"
#include "games/race/race_step_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace senet {

class frmSenet : public race::StepWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{327, 197};
  static constexpr int kStepMs = 800;

  explicit frmSenet(QWidget* parent = nullptr);

  void formLoad() override;

  SenetGame& game() { return game_; }
  // Where square or tray slot boxes lie on the board, in the window's pixels.
  static QRect SquareRect(int square);
  static QRect TrayRect(int tray, int slot);  // trays: 0 white waiting, 1 black waiting, 2 white off, 3 black off

 protected:
  void redraw() override;

 private:
  bool stepsDue() override;
  Effects step() override;
  void clickAt(QPoint at);

  SenetGame game_;
  SenetPlayer player_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* picZero_ = nullptr;
  shell::ctrl_SkinableButton* cmdRoll_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  QLabel* lblStatus_ = nullptr;
};

}  // namespace senet
