#pragma once
// The Vinnolt window: 10 x 10 cells of felt on black, pieces as dark discs and the possible
// cells as green hollows; a left press places, a right press held shows a preview.
#include "games/rotation/vinnolt/vinnolt_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace vinnolt {

class frmVinnolt : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{341, 341};
  static constexpr QPoint kBoardCorner{-2, -2};

  explicit frmVinnolt(QWidget* parent = nullptr);

  void formLoad() override;

  VinnoltGame& game() { return game_; }
  // The top-left corner of a cell on the board.
  static QPoint CellCorner(int cell);

 protected:
  void redraw() override;

 private:
  void play(const std::function<Effects()>& command);

  VinnoltGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace vinnolt
