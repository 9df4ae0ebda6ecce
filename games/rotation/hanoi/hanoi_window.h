#pragma once
// The Hanoi window: three black poles on the four-corner gradient and up to seven coloured
// discs, the top disc of a tower dragged with the left button and dropped on another.
#include "games/rotation/hanoi/hanoi_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace hanoi {

class frmHanoi : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{464, 144};

  explicit frmHanoi(QWidget* parent = nullptr);

  void formLoad() override;

  HanoiGame& game() { return game_; }

 protected:
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;

 private:
  void play(const std::function<Effects()>& command);
  void letDiscFall();

  HanoiGame game_;
  shell::PictureSurface* picTowers_ = nullptr;
};

}  // namespace hanoi
