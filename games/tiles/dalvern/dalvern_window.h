#pragma once
// The Dalvern window: the 10 x 10 board of numbered cards and arrows in its well, clicks on
// it turned into the rules' moves, and the variant and the arrows' options of the "Game" menu.
// A miss's and a two-way arrow's pauses run from here, with the board closed to clicks.
#include <QImage>

#include "games/tiles/dalvern/dalvern_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace dalvern {

class frmDalvern : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{368, 368};
  static constexpr int kBoardPixels = 344;

  explicit frmDalvern(QWidget* parent = nullptr);

  void formLoad() override;

  DalvernGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // A cell's box on picBoard, and the cell under a point of picBoard (-1 outside).
  static QRect CellPlace(int cell);
  static int CellAt(QPoint pixel);
  // The 32 x 32 picture the cell shows now.
  const QImage& cellPicture(int cell) const;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;

  DalvernGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace dalvern
