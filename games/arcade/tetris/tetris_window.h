#pragma once
// The Tetris window: the well in Grevin's frame over a part of Grevin's board picture, the
// blocks laid in with the lent mask and squares, the next piece in the preview, the level and
// the removed rows in the level frame, and the "Hide next" option.
#include "games/arcade/common/well_window.h"
#include "games/arcade/tetris/tetris_rules.h"

namespace tetris {

class frmTetris : public arcade::WellWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{337, 371};

  explicit frmTetris(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;
  TetrisGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override { playEffects(game_.keyDown(key)); }
  void pauseChanged(bool paused) override { game_.setPaused(paused); }
  void redraw() override;

 private:
  void drawBoard();
  void drawPreview();

  TetrisGame game_;
};

}  // namespace tetris
