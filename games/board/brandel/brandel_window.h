#pragma once
// The Brandel window: a chessboard full of white and black pieces but for one field, pieces
// dragged by their own patterns onto empty fields or onto the other colour's pieces, and the
// kind of piece and the board's size in "Options".
#include "games/board/brandel/brandel_rules.h"
#include "games/board/chesspuzzle/chess_puzzle_window.h"

namespace brandel {

class frmBrandel : public chesspuzzle::ChessPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmBrandel(QWidget* parent = nullptr);

  void formLoad() override;

  BrandelGame& game() { return game_; }

 private:
  QColor cellColour(int cell) const override;
  void paintPiece(QPainter& p, QPoint at, int cell) const override;

  BrandelGame game_;
};

}  // namespace brandel
