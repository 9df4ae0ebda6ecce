#pragma once
// The Gondral window: the turning board of balls, jokers, bombs, ladders and gems, the score
// and best score below it. Clicks go to the rules; a removal shows its money bags (or the
// bomb's flames, the ladders' weights) while its sound plays, then the balls fall and the
// gaps fill.
#include <QString>

#include "games/tiles/common/turning_board_window.h"
#include "games/tiles/gondral/gondral_rules.h"

namespace gondral {

inline constexpr const char* kOwner = "Gondral";
inline constexpr const char* kBestKey = "Hisc";

// The art name of the picture a cell value (or a removed cell's overlay) shows; empty for the
// empty cell.
QString CellPictureName(int value);

class frmGondral : public tiles::TurningBoardWindow {
  Q_OBJECT
 public:
  explicit frmGondral(QWidget* parent = nullptr);
  ~frmGondral() override;

  void formLoad() override;

  GondralGame& game() { return game_; }

 private:
  void newGame();
  void redraw() override;
  int currentScore() const override { return game_.score(); }

  GondralGame game_;
};

}  // namespace gondral
