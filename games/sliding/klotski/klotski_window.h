#pragma once
// The Klotski window: the level's grid drawn as joined, shaded bricks on grey, bricks dragged
// a cell at a time with the left button, lit barriers clicked away, and the 34 levels under
// "Go to level" with the next, random and same-level commands.
#include "games/sliding/klotski/klotski_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

class QPainter;

namespace klotski {

class frmKlotski : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{502, 443};
  static constexpr int kBoardTop = 10;

  explicit frmKlotski(QWidget* parent = nullptr);

  void formLoad() override;

  KlotskiGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The centre of a cell in picBoard's pixels.
  QPoint CellCentre(int column, int row) const;

 private:
  void buildMenu();
  void level(const std::function<Effects()>& command);
  void redraw() override;
  void DrawBoard();
  void DrawBrick(QPainter& p, const CBrick& brick);
  void DrawBrickFace(QPainter& p, QRect face, const CBrick& brick);
  void DrawTargetMark(QPainter& p, int column, int row);
  void OutlineGroup(QPainter& p, int group);

  KlotskiGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  bool drawPending_ = false;
};

}  // namespace klotski
