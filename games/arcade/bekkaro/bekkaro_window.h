#pragma once
// The Bekkaro window: the sky scene with the falling symbols and food and the player on the
// ground, composed off screen, under the panel showing the letters still to catch and the score.
#include <QImage>

#include "games/arcade/bekkaro/bekkaro_rules.h"
#include "games/arcade/common/keyboard_window.h"

class QLabel;

namespace bekkaro {

class frmBekkaro : public arcade::KeyboardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = arcade::kKeyboardWindowSize;

  explicit frmBekkaro(QWidget* parent = nullptr);

  void formLoad() override;
  BekkaroGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  Effects pauseGame() override {
    game_.pause();
    return {};
  }
  void resumeGame() override { game_.resume(); }
  bool gameStandsPaused() const override { return game_.paused(); }
  Effects keyDown(int key) override { return game_.keyDown(key); }
  void redraw() override;

 private:
  QImage scene_;
  QImage back_;
  QLabel* lblSequence_ = nullptr;
  QLabel* lblScore_ = nullptr;
  BekkaroGame game_;
};

}  // namespace bekkaro
