#pragma once
// The Three Men's Morris window: nine points on the blue ground, joined along rows and
// columns; the user plays White.
#include "games/lineup/morris/morris_rules.h"
#include "games/lineup/lineup_hunt_window.h"
#include "games/lineup/lineup_point_board_view.h"

namespace morris {

class frmThreeMM : public lineup::LineupHuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = lineup::kPointBoardSize;

  explicit frmThreeMM(QWidget* parent = nullptr);

  MorrisGame& game() const { return static_cast<MorrisGame&>(huntGame()); }

 protected:
  int boxCount() const override { return kBoardSize * kBoardSize; }
  QRect shownPlace(int shown) const override;
  void paintBoard() override;
};

}  // namespace morris
