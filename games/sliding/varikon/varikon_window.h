#pragma once
// The Varikon window: the cube twice in isometric view over the four-corner gradient, seen
// from above on the left and from below on the right, "Continue" over it until the deal,
// the quarter turns and the three variants in the "Game" menu.
#include "games/sliding/varikon/varikon_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace varikon {

class frmVarikon : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{306, 169};

  explicit frmVarikon(QWidget* parent = nullptr);

  void formLoad() override;

  VarikonGame& game() { return game_; }
  shell::PictureSurface* picBuffer() const { return picBuffer_; }

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;

  VarikonGame game_;
  shell::PictureSurface* picBuffer_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace varikon
