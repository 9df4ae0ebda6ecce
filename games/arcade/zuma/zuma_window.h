#pragma once
// The Zuma Twisted window: the track's picture with the chain rolling along it, the gun turned
// by the mouse and the shot ball before it; "New Game" and the "Variant" and "Skill" options.
#include <array>

#include <QImage>

#include "games/arcade/common/realtime_window.h"
#include "shell/window/game_menu.h"
#include "games/arcade/zuma/zuma_rules.h"

namespace shell {
class PictureSurface;
}

namespace zuma {

class frmZuma : public arcade::RealTimeWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{478, 478};

  explicit frmZuma(QWidget* parent = nullptr);

  void formLoad() override;
  ZumaGame& game() { return game_; }
  void redraw() override;

 protected:
  bool gamePlays() const override { return game_.running(); }
  Effects stepGame(int ms) override { return game_.step(ms); }

 private:
  void buildMenu();
  void showTrack();

  ZumaGame game_;
  shell::PictureSurface* board_ = nullptr;
  shell::GameMenu::Choice* variant_ = nullptr;
  QImage back_;
  QImage gun_;
  std::array<QImage, kColours> balls_;
};

}  // namespace zuma
