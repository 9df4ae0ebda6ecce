#pragma once
// The N-Queens window: a chequered board of queens, white while safe and black while
// attacked, dropped on any empty field, and the board's size with its count of solutions.
#include "games/board/chesspuzzle/chess_puzzle_window.h"
#include "games/board/nqueens/nqueens_rules.h"

namespace nqueens {

class frmNQueens : public chesspuzzle::ChessPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmNQueens(QWidget* parent = nullptr);

  void formLoad() override;

  QueensGame& game() { return game_; }

 private:
  QColor cellColour(int cell) const override;
  void paintPiece(QPainter& p, QPoint at, int cell) const override;

  QueensGame game_;
};

}  // namespace nqueens
