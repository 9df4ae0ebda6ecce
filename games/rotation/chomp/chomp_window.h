#pragma once
// The Chomp window: the 4 x 7 pieces on felt and "Continue", which starts play once the
// opponent and who goes first are chosen. A click bites; a computer opponent answers at once.
#include "games/rotation/chomp/chomp_rules.h"
#include "games/rotation/common/take_away_window.h"

namespace chomp {

class frmChomp : public rotation::TakeAwayWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{245, 140};

  explicit frmChomp(QWidget* parent = nullptr);

  void formLoad() override;

  ChompGame& game() { return game_; }
  void HumanBite(int row, int column);

 protected:
  void redraw() override;

 private:
  // The bite shown: the pieces ringed, the click sounds, a pause, then they vanish.
  bool Bite(int row, int column);
  Effects ChompNextTurn(const Effects& before);

  ChompGame game_;
  ChompPlayer player_;
};

}  // namespace chomp
