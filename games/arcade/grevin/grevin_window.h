#pragma once
// The Grevin window: the well in its frame, the falling column drawn four pixels above its
// place, the next piece in the preview, the level and the money in the level frame, and the
// "Starting level" and "Hide next" options.
#include "games/arcade/common/well_window.h"
#include "games/arcade/grevin/grevin_rules.h"

namespace grevin {

class frmGrevin : public arcade::WellWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{386, 432};

  explicit frmGrevin(QWidget* parent = nullptr);

  void formLoad() override;
  GrevinGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override { game_.keyDown(key); }
  void gameKeyUp(int key) override { game_.keyUp(key); }
  void pauseChanged(bool paused) override { game_.setPaused(paused); }
  void redraw() override;

 private:
  void buildMenu();
  void drawBoard();
  void drawPreview();

  GrevinGame game_;
};

}  // namespace grevin
