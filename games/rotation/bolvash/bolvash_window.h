#pragma once
// The Bolvash window: the 12 x 12 visible cells of the board at a pitch of 33 pixels, pieces
// swapped by clicking one and then the other, a half-second pause before the lines go, the
// twenty levels under "Go to level", and "Undo" for the last swap.
#include <QPoint>

#include "games/rotation/bolvash/bolvash_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace bolvash {

class frmBolvash : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{396, 396};
  static constexpr int kCellSize = 32;

  explicit frmBolvash(QWidget* parent = nullptr);

  void formLoad() override;

  BolvashGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // A cell's top-left pixel in picBoard; the cell under a pixel, or (-1, -1) in a gap.
  static QPoint CellOrigin(int x, int y) { return {33 * x - 31, 33 * y - 31}; }
  static QPoint CellAt(QPoint pixel);

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;
  void DrawCell(int x, int y);

  BolvashGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  QPoint pressed_;
};

}  // namespace bolvash
