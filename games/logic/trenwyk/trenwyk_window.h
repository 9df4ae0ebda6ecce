#pragma once
// The Trenwyk 2048 window: the 4 x 4 board of felt cells parted by black lines, the tiles as
// dark discs with white numbers, the ones added last as light discs with black numbers.
#include "games/logic/trenwyk/trenwyk_rules.h"
#include "shell/window/game_window.h"

class QKeyEvent;

namespace shell {
class PictureSurface;
}

namespace trenwyk {

class frmTrenwyk : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr int kCellStep = 41;  // a 40-pixel cell and its black line
  static constexpr int kBoardSide = kCellStep * kSide + 1;
  static constexpr QSize kSize{167, 167};

  explicit frmTrenwyk(QWidget* parent = nullptr);

  void formLoad() override;

  TrenwykGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The top-left pixel of the cell at (column, row) on picBoard.
  static QPoint CellCorner(int column, int row) { return {kCellStep * column + 1, kCellStep * row + 1}; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;

  TrenwykGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace trenwyk
