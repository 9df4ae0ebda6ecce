#pragma once
// The Shisima window: the ring of eight points drawn as a square round the centre, with the
// spokes; the user plays White.
#include "games/lineup/lineup_hunt_window.h"
#include "games/lineup/lineup_point_board_view.h"
#include "games/lineup/shisima/shisima_rules.h"

namespace shisima {

class frmShisima : public lineup::LineupHuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = lineup::kPointBoardSize;
  // Each move is shown this long before the computer's next.
  static constexpr int kMovePauseMs = 500;

  explicit frmShisima(QWidget* parent = nullptr);

  ShisimaGame& game() const { return static_cast<ShisimaGame&>(huntGame()); }

 protected:
  int boxCount() const override { return kPoints; }
  QRect shownPlace(int shown) const override;
  void paintBoard() override;
};

}  // namespace shisima
