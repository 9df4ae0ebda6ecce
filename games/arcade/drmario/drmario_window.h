#pragma once
// The Dr. Mario window: the bottle in the middle of its background picture, the next pill above
// it, the level, the score and the viruses left on the right; "New Game", "Pause Game" and the
// three speeds.
#include "games/arcade/common/realtime_window.h"
#include "games/arcade/drmario/drmario_game.h"

class QLabel;

namespace shell {
class PictureSurface;
}

namespace drmario {

class frmMario : public arcade::RealTimeWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{322, 344};

  explicit frmMario(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;
  DrMarioGame& game() { return game_; }
  // The game tick of a speed index: 100, 50 or 25 ms.
  static int getInterval(int speed);

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override { playEffects(game_.keyDown(key)); }
  void pauseChanged(bool paused) override;
  void redraw() override;

 private:
  void buildMenu();
  void drawBottle();
  void drawPreview();

  DrMarioGame game_;
  shell::PictureSurface* picPNG_ = nullptr;
  shell::PictureSurface* picmain_ = nullptr;
  shell::PictureSurface* picfuture_ = nullptr;
  QLabel* lblNext_ = nullptr;
  QWidget* shpstart_ = nullptr;
  QWidget* shpmain_ = nullptr;
  QLabel* level_ = nullptr;
  QLabel* score_ = nullptr;
  QLabel* viruses_ = nullptr;
  QAction* mnuPause_ = nullptr;
};

}  // namespace drmario
