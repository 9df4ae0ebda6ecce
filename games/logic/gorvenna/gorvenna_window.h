#pragma once
// The Gorvenna window: the two interleaved grids of blue digit coins on a gradient, with the
// sign cells between them that the player clicks through empty, plus and minus.
#include "games/logic/gorvenna/gorvenna_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}  // namespace shell

namespace gorvenna {

class frmGorvenna : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{214, 214};
  static constexpr int kPitch = 24;
  static constexpr int kCell = 22;

  explicit frmGorvenna(QWidget* parent = nullptr);

  void formLoad() override;

  GorvennaGame& game() { return game_; }
  shell::PictureSurface* picForm() const { return picForm_; }
  // The middle of cell (x, y) on the window, and the cell under a point of it ((-1, -1) for
  // the gaps between cells).
  static QPoint CellCentre(int x, int y);
  static QPoint CellAt(QPoint at);

 private:
  void buildMenu();
  void redraw() override;

  GorvennaGame game_;
  shell::PictureSurface* picForm_ = nullptr;
};

}  // namespace gorvenna
