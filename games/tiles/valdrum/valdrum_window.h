#pragma once
// The Valdrum window: the silver board of white cells 38 pixels apart with a small coloured
// square at every corner that four cells share; a press on a square turns those four cells.
#include "games/tiles/common/purse_window.h"
#include "games/tiles/valdrum/valdrum_rules.h"

namespace valdrum {

class frmValdrum : public tiles::PurseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{378, 378};

  explicit frmValdrum(QWidget* parent = nullptr);

  void formLoad() override;

  ValdrumGame& game() { return game_; }
  // A cell's picture inside its single border, and a square's place, in picBoard's pixels.
  static QRect CellPlace(int cell);
  static QRect SquarePlace(int square);
  // The square a press at that point of picBoard is on (a little round it counts), or -1.
  static int SquareAt(QPointF pixel);

 protected:
  CellLook lookOf(int cell) const override;
  void redraw() override;

 private:
  void drawSquares();

  ValdrumGame game_;
};

}  // namespace valdrum
