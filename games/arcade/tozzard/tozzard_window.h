#pragma once
// The Tozzard window: the 21 x 21 grid of items over its background, the falling square's
// trail and the player, composed off screen and shown in one copy each frame.
#include <QImage>

#include "games/arcade/common/keyboard_window.h"
#include "games/arcade/tozzard/tozzard_rules.h"

namespace tozzard {

inline constexpr arcade::KeyboardLayout kLayout{QSize(336, 336), QRect(0, 0, 337, 337), QRect(0, 64, 340, 17),
                                                QRect(119, 160, 97, 24)};

class frmTozzard : public arcade::KeyboardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = kLayout.window;

  explicit frmTozzard(QWidget* parent = nullptr);

  void formLoad() override;
  TozzardGame& game() { return game_; }

 protected:
  bool gamePlays() const override { return game_.playing(); }
  Effects stepGame(int ms) override { return game_.step(ms); }
  Effects pauseGame() override {
    game_.pause();
    return {};
  }
  void resumeGame() override { game_.resume(); }
  bool gameStandsPaused() const override { return game_.paused(); }
  Effects keyDown(int key) override {
    game_.keyDown(key);
    return {};
  }
  void keyUp(int key) override { game_.keyUp(key); }
  void redraw() override;

 private:
  TozzardGame game_;
  QImage background_;
  QImage back_;
};

}  // namespace tozzard
