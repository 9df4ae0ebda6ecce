#pragma once
// The Bellowin window: the hexagon of 19 pieces on the flipped blue gradient, the goal pattern
// in small pieces in the upper right corner, a click on a centre turning its ring with a short
// animation, and the eight skill levels under "Options".
#include <QPoint>

#include "games/rotation/bellowin/bellowin_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace bellowin {

class frmBellowin : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{402, 227};
  static constexpr int kPieceSize = 32;
  static constexpr int kSmallPieceSize = 16;

  explicit frmBellowin(QWidget* parent = nullptr);

  void formLoad() override;

  BellowinGame& game() { return game_; }
  shell::PictureSurface* Buffer() const { return buffer_; }
  // Top-left corners of a cell's board marker (41 x 39) and goal marker (23 x 23).
  static QPoint Shape1(int cell);
  static QPoint Shape2(int cell);
  // The centre whose marker holds the point, or 0.
  static int FindCentre(QPoint at);
  // The strip tile drawn for a colour code 1..9.
  static int TileOfColour(int code);

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;
  void animateTurn();
  void drawPieces(bool ringEmpty);

  BellowinGame game_;
  shell::PictureSurface* buffer_ = nullptr;
  int animationStep_ = 0;  // 1..5 while a ring turns
};

}  // namespace bellowin
