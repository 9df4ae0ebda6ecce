#pragma once
// The Hurlane window: the inner 13 x 13 cells of the field on the left, the target shape at
// half size in a frame at the top right above the gradient panel, and mouse play with arrow or
// move-count markers. A click on a move count plays the whole path, a slide every 400 ms;
// board clicks are ignored and level commands only beep meanwhile.
#include "games/levels/hurlane/hurlane_art.h"
#include "games/levels/hurlane/hurlane_rules.h"
#include "shell/window/level_mouse_window.h"

#include <QTimer>

class QAction;

namespace hurlane {

class frmHurlane : public shell::LevelMouseWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{522, 388};
  static constexpr int kSlideMs = 400;
  static constexpr int kBlinkMs = 500;

  explicit frmHurlane(QWidget* parent = nullptr, const LevelTable& levels = HurlaneLevels());

  void formLoad() override;
  void exitGame() override;

  HurlaneGame& game() { return game_; }
  bool numbers() const { return numbers_; }
  bool blinkOn() const { return blink_; }
  const QTimer& timer1() const { return timer1_; }
  // One tick of the blink timer: paint, then the other phase.
  void Timer1_Timer();

 private:
  shell::LevelGame& levelGame() override { return game_; }
  Effects boardMouse(const shell::LevelMouse& mouse) override;
  void redraw() override;
  void switchMarkers();
  void showLevel();

  HurlaneGame game_;
  HurlaneDrawing drawing_;
  QTimer timer1_;
  QAction* prefs_[2] = {nullptr, nullptr};
  shell::PictureSurface* picTxt_ = nullptr;
  bool numbers_ = false;
  bool blink_ = true;
  int drawnStarts_ = -1;
};

}  // namespace hurlane
