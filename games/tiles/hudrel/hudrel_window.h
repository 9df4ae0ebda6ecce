#pragma once
// The Hudrel window: the silver board of 8 x 8 framed image cells on grey, the target's red
// cross and the selection ring on their cells, the right button selecting and the left one
// moving, and the group size under "Images to collect".
#include "games/tiles/hudrel/hudrel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace hudrel {

class frmHudrel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{289, 290};

  explicit frmHudrel(QWidget* parent = nullptr);

  void formLoad() override;

  HudrelGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // A cell's frame in picBoard's pixels, and the cell under a point of it or -1 (the gaps
  // between the cells belong to none).
  static QRect CellFrame(int cell);
  static int CellAt(QPoint pixel);
  // Where the red cross stands on a cell.
  static QRect CrossPlace(int cell);
  // The art picture of a kind: four images from each of the first eight drop-game sets.
  static QString KindPicture(int kind);

 private:
  void buildMenu();
  void press(Qt::MouseButton button, QPoint at);
  void play(const std::function<Effects()>& command);
  void redraw() override;

  HudrelGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace hudrel
