#pragma once
// The Harvesk window: the court with both paddles, the patrolling flowers and bumpers and the
// ball, composed off screen and shown in one copy each frame; the strip of squares above it, and
// on the right the painted squares, the score and each side's balls.
#include <QImage>

#include <array>

#include "games/arcade/common/keyboard_window.h"
#include "games/arcade/harvesk/harvesk_rules.h"

class QLabel;

namespace harvesk {

inline constexpr arcade::KeyboardLayout kLayout{QSize(496, 356), QRect(-1, 16, 339, 341), QRect(0, 64, 337, 17),
                                                QRect(119, 151, 97, 24)};

class frmHarvesk : public arcade::KeyboardWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize = kLayout.window;

  explicit frmHarvesk(QWidget* parent = nullptr);

  void formLoad() override;
  HarveskGame& game() { return game_; }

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
  void drawCourt();
  void drawPanel();

  HarveskGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picSquares_ = nullptr;
  QLabel* lblSquares_ = nullptr;
  QLabel* lblScore_ = nullptr;
  std::array<QLabel*, kBalls> lopte_{};   // the computer's balls
  std::array<QLabel*, kBalls> lopte2_{};  // the player's
  QImage court_;
  QImage back_;
};

}  // namespace harvesk
