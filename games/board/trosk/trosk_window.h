#pragma once
// The Trosk window: knights on grey, light blue and black fields, dragged by knight's moves
// onto empty fields, and the variant and the board's size in "Options".
#include "games/board/chesspuzzle/chess_puzzle_window.h"
#include "games/board/trosk/trosk_rules.h"

namespace trosk {

inline constexpr int kTroskCellPitch = 38;

class frmTrosk : public chesspuzzle::ChessPuzzleWindow {
  Q_OBJECT
 public:
  explicit frmTrosk(QWidget* parent = nullptr);

  void formLoad() override;

  TroskGame& game() { return game_; }

 private:
  QColor cellColour(int cell) const override;
  void paintPiece(QPainter& p, QPoint at, int cell) const override;

  TroskGame game_;
};

}  // namespace trosk
