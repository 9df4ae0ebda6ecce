#pragma once
// The Quennick window: the board of coloured letter tiles centred on the hole texture, the
// selected tile shrunk inside its square.
#include "games/logic/quennick/quennick_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace quennick {

class frmQuennick : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{440, 440};
  static constexpr int kTile = 44;
  static constexpr int kShrunk = 34;  // the selected tile

  explicit frmQuennick(QWidget* parent = nullptr);

  void formLoad() override;

  QuennickGame& game() { return game_; }
  shell::PictureSurface* picFrame() const { return picFrame_; }
  // The middle of position p on picFrame.
  QPoint TileCentre(int p) const;

 private:
  void buildMenus();
  void newGame(int n);
  void framePress(double x, double y);
  void redraw() override;

  QuennickGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* picFrame_ = nullptr;
};

}  // namespace quennick
