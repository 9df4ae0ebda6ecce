#pragma once
// The Tetris window: the well in Grevin's frame over a part of Grevin's board picture, the
// blocks laid in with the lent mask and squares, the next piece in the preview, the level and
// the removed rows in the level frame, and the "Hide next" option.
#include "games/arcade/common/well_game_window.h"
#include "games/arcade/tetris/tetris_rules.h"

namespace tetris {

class frmTetris : public arcade::WellGameWindow<TetrisGame> {
  Q_OBJECT
 public:
  static constexpr QSize kSize{337, 371};

  explicit frmTetris(QWidget* parent = nullptr);

  void formLoad() override;

 protected:
  void drawBoard() override;
  void drawPreview() override;
};

}  // namespace tetris
