#pragma once
// The Nim window: the row of 16 match slots and "Continue", which starts play once the
// variant, the opponent and who goes first are chosen. A click takes the matches from the
// mover's own end up to the clicked slot; a computer opponent answers at once.
#include "games/rotation/common/take_away_window.h"
#include "games/rotation/nim/nim_rules.h"

namespace nim {

class frmNim : public rotation::TakeAwayWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{480, 134};

  explicit frmNim(QWidget* parent = nullptr);

  void formLoad() override;

  NimGame& game() { return game_; }
  void PlayerTakes(int slot);

 protected:
  void redraw() override;

 private:
  // The move shown: the matches tip, the click sounds, a pause, then they vanish.
  Effects TakeMatches(int count);
  Effects NimComputerIfDue(const Effects& before);

  NimGame game_;
  NimPlayer player_;
};

}  // namespace nim
