#pragma once
// The Ulmarsk window: the field with its traps, the food and the player, composed off screen
// and shown in one copy each frame.
#include <QImage>

#include "games/arcade/common/keyboard_window.h"
#include "games/arcade/ulmarsk/ulmarsk_rules.h"

namespace ulmarsk {

class frmUlmarsk : public arcade::KeyboardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = arcade::kKeyboardWindowSize;

  explicit frmUlmarsk(QWidget* parent = nullptr);

  void formLoad() override;
  UlmarskGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  Effects pauseGame() override { return game_.pause(); }
  void resumeGame() override { game_.resume(); }
  bool gameStandsPaused() const override { return game_.paused(); }
  Effects keyDown(int key) override {
    game_.keyDown(key);
    return {};
  }
  void keyUp(int key) override { game_.keyUp(key); }
  void redraw() override;

 private:
  UlmarskGame game_;
  QImage background_;
  QImage back_;
};

}  // namespace ulmarsk
