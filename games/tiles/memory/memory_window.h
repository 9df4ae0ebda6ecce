#pragma once
// The Memory window: the square table of cards on the hole texture, sized and centred for its
// side, "Continue" over it after every new game, and the "Game" menu of the variant, the
// dimensions, the opponent and the two-player rules. The pointer shows the hourglass while
// the computer plays.
#include <QCursor>
#include <QImage>

#include "games/tiles/memory/memory_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace memory {

class frmMemory : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 390};

  explicit frmMemory(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  MemoryGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // Where the board of a side stands on the window; a cell's box on the board, and the cell
  // under a point of the board (-1 outside the side's cells).
  static QRect BoardPlace(int side);
  static QRect CellPlace(int side, int cell);
  static int CellAt(int side, QPoint pixel);
  // The 32 x 32 picture the cell shows now.
  const QImage& cellPicture(int cell) const;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  // An option that deals anew.
  void dealWith(const std::function<void()>& change);
  void redraw() override;
  void showPointer();

  MemoryGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  QCursor pointer_;
  bool hourglass_ = false;
};

}  // namespace memory
