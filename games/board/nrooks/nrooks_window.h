#pragma once
// The N-Rooks window: a chequered board with the fixed rook on its red field, the rooks white
// while safe and black while attacked, and the clue discs, black until a piece stands beside
// them and white after.
#include "games/board/chesspuzzle/chess_puzzle_window.h"
#include "games/board/nrooks/nrooks_rules.h"

namespace nrooks {

class frmNRooks : public chesspuzzle::ChessPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmNRooks(QWidget* parent = nullptr);

  void formLoad() override;

  RooksGame& game() { return game_; }

 private:
  QColor cellColour(int cell) const override;
  void paintPiece(QPainter& p, QPoint at, int cell) const override;

  RooksGame game_;
};

}  // namespace nrooks
