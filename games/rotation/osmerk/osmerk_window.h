#pragma once
// The Osmerk window: four rows of pennies on felt, "Continue" to start, the Moves menu to take
// moves back, replay them and let the computer move. A click takes from the mover's own end.
#include "games/rotation/common/take_away_window.h"
#include "games/rotation/osmerk/osmerk_rules.h"

namespace osmerk {

class frmOsmerk : public rotation::TakeAwayWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{245, 140};

  explicit frmOsmerk(QWidget* parent = nullptr);

  void formLoad() override;

  OsmerkGame& game() { return game_; }
  void TakePennies(int row, int column);

 protected:
  void redraw() override;

 private:
  void addMovesMenu();
  // The Moves commands wait for Continue.
  void moves(const std::function<Effects()>& command);
  // The pennies just taken ringed for a moment, then the end or the turn text.
  Effects ShowPennies(const Effects& before);
  Effects OsmerkComputerIfDue(const Effects& before);

  OsmerkGame game_;
  OsmerkPlayer player_;
};

}  // namespace osmerk
