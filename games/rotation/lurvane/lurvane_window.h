#pragma once
// The Lurvane window: the ten nodes of the tree as stock discs on the flipped blue gradient,
// the selected piece ringed, and "Continue" over the middle row until the pieces are shuffled.
#include "games/rotation/lurvane/lurvane_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace lurvane {

class frmLurvane : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{166, 100};

  explicit frmLurvane(QWidget* parent = nullptr);

  void formLoad() override;

  LurvaneGame& game() { return game_; }
  // The top-left corner of the cell a node is drawn in.
  static QPoint NodeCorner(int node);

 protected:
  void redraw() override;

 private:
  void play(const std::function<Effects()>& command);

  LurvaneGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace lurvane
