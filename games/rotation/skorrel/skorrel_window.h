#pragma once
// The Skorrel window: the level's holes and pegs as 36-pixel boxes 34 pixels apart on the hole
// texture, a peg dragged over a neighbour into a hole its hollows mark, and the forty levels
// under "Go to level", one up, or again with the same or different positions.
#include <QPoint>

#include "games/rotation/skorrel/skorrel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class CellDrag;
class PictureSurface;
}  // namespace shell

namespace skorrel {

class frmSkorrel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};
  static constexpr int kBoxPitch = 34;
  static constexpr int kBoxSide = 36;

  explicit frmSkorrel(QWidget* parent = nullptr);

  void formLoad() override;

  SkorrelGame& game() { return game_; }
  shell::PictureSurface* picField() const { return picField_; }
  static QPoint BoxCorner(int box) {
    const Place at = PlaceOf(box);
    return {24 + kBoxPitch * (at.x - 1), 24 + kBoxPitch * (at.y - 1)};
  }
  // The shown box under a pixel; kBoxCount off every shown box.
  int BoxAt(QPoint pixel) const;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void startLevel(const std::function<Effects()>& command);
  bool pressPeg(int box);
  void redraw() override;

  SkorrelGame game_;
  shell::PictureSurface* picField_ = nullptr;
  shell::CellDrag* drag_ = nullptr;
};

}  // namespace skorrel
