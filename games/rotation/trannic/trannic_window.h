#pragma once
// The Trannic window: the row of seven apple cards on the dark board, a click on either half
// turning its group of four with a 15-frame move on a 50 ms timer, "Continue" until the shuffle.
#include <QTimer>

#include "games/rotation/common/continue_window.h"
#include "games/rotation/trannic/trannic_rules.h"

namespace trannic {

class frmTrannic : public rotation::ContinueWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{552, 130};
  static constexpr int kTimerMs = 50;

  explicit frmTrannic(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override { Timer1_.stop(); }

  TrannicGame& game() { return game_; }
  shell::PictureSurface* board() const { return picBoard_; }
  const QTimer& timer() const { return Timer1_; }

 private:
  void redraw() override;
  void Timer1_Timer();

  TrannicGame game_;
  QTimer Timer1_;
};

}  // namespace trannic
