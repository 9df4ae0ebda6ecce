#pragma once
// The Jorvalt window: the staggered grid in Grevin's frame, its cells as small balls on a dark
// board and its empty cells as pale squares, the next piece in the preview, the level and the
// removed rows in the level frame, and the "Hide next" option.
#include "games/arcade/common/well_window.h"
#include "games/arcade/jorvalt/jorvalt_rules.h"

namespace jorvalt {

class frmJorvalt : public arcade::WellWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{342, 362};

  explicit frmJorvalt(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;
  JorvaltGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override { game_.keyDown(key); }
  void pauseChanged(bool paused) override { game_.setPaused(paused); }
  void redraw() override;

 private:
  void drawBoard();
  void drawPreview();

  JorvaltGame game_;
};

}  // namespace jorvalt
