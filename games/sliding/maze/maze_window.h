#pragma once
// The Maze window: the Type 1 track of dark bands on a white board with its red marker, or the
// Type 2 maze of white walls on black with the visited trail, led out with the arrow keys.
#include "games/sliding/maze/maze_rules.h"
#include "shell/window/game_window.h"

class QKeyEvent;

namespace shell {
class PictureSurface;
}

namespace maze {

class frmMaze : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{425, 425};

  explicit frmMaze(QWidget* parent = nullptr);

  void formLoad() override;

  MazeGame& game() { return game_; }
  shell::PictureSurface* picBoard1() const { return picBoard1_; }
  shell::PictureSurface* picBoard2() const { return picBoard2_; }
  // A Type 2 cell's side and top-left pixel on picBoard2.
  int cellSide() const;
  QPoint wallCellCorner(int x, int y) const;
  // The middle of a Type 1 cell on picBoard1.
  QPointF trackCentre(int cell) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void DrawTrack();
  void DrawWallMazeAll();
  void DrawMazeCell(int x, int y);

  MazeGame game_;
  shell::PictureSurface* picBoard1_ = nullptr;
  shell::PictureSurface* picBoard2_ = nullptr;
};

}  // namespace maze
