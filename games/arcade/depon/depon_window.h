#pragma once
// The Panel de Pon window: the board on the left, the mode, level, score and status on the
// gradient beside it, and the five rule sets and "Pause Game" in its "Game" menu. The game runs
// in the kit's frame loop; paused, the board is blanked so that the field cannot be studied.
#include "games/arcade/common/realtime_window.h"
#include "games/arcade/depon/depon_game.h"

class QLabel;
class QTimer;

namespace shell {
class PictureSurface;
}

namespace depon {

class frmDePon : public arcade::RealTimeWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{354, 320};

  explicit frmDePon(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;
  DePonGame& game() { return game_; }
  // Starts a game of that rule set, as its menu item does.
  void playGame(Play play);

 protected:
  bool gamePlays() const override { return game_.running(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  void gameKeyDown(int key) override;
  void pauseChanged(bool paused) override;
  void redraw() override;

 private:
  void buildMenu();
  void input(const std::function<Effects()>& toGame);

  DePonGame game_;
  QTimer* firstGame_ = nullptr;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picBoard_ = nullptr;
  QLabel* lblGameMode_ = nullptr;
  QLabel* lblLevel_ = nullptr;
  QLabel* lblScore_ = nullptr;
  QLabel* lblStatus_ = nullptr;
};

}  // namespace depon
