#pragma once
// The Orvenna window: the 3 x 3 letters in the middle of the hole texture, and the letters
// clicked so far on the caption panel under them.
#include "games/logic/common/letter_grid_window.h"
#include "games/logic/orvenna/orvenna_rules.h"

namespace orvenna {

class frmOrvenna : public logic::LetterGridWindow {
  Q_OBJECT
 public:
  explicit frmOrvenna(QWidget* parent = nullptr);

  void formLoad() override;

  OrvennaGame& game() { return game_; }

 private:
  void boxPressed(int x, int y) override;
  void redraw() override;

  OrvennaGame game_;
};

}  // namespace orvenna
