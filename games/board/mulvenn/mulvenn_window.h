#pragma once
// The Mulvenn window: grey fields of white and black knights, the knights dragged to eat or to
// step, and the number of black knights, the empty fields and the board's size in "Options".
#include "games/board/chesspuzzle/chess_puzzle_window.h"
#include "games/board/mulvenn/mulvenn_rules.h"

namespace mulvenn {

class frmMulvenn : public chesspuzzle::ChessPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmMulvenn(QWidget* parent = nullptr);

  void formLoad() override;

  MulvennGame& game() { return game_; }

 private:
  QColor cellColour(int cell) const override;
  void paintPiece(QPainter& p, QPoint at, int cell) const override;

  MulvennGame game_;
};

}  // namespace mulvenn
