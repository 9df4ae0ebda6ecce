#pragma once
// The Ostravel window: the 9 x 9 board revealed cell by cell after each deal, presses on it
// turned into the rules' moves, and the "Skill" levels of the "Game" menu.
#include <QImage>

#include "games/tiles/ostravel/ostravel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace ostravel {

inline constexpr int kCellPitch = 33;  // 32 pixels a cell and one grey pixel between cells
inline constexpr int kBoardPixels = 297;

class frmOstravel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{313, 313};

  explicit frmOstravel(QWidget* parent = nullptr);

  void formLoad() override;

  OstravelGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The 32 x 32 pictures a cell of value v shows from slot v - 1: the brown square in slot 0,
  // then, once the window has loaded, twelve images of the drop games' sets.
  const QImage& picBuf() const { return picBuf_; }
  // The middle of a cell, in picBoard's pixels.
  static QPoint CellCentre(int row, int column);

 private:
  void buildMenu();
  void paintPicBuf();
  // Deals for skill (the current one when 0) and reveals the board; refused with the beep
  // while a deal or a move is still running.
  void newGame(int skill = 0);
  void redraw() override;

  OstravelGame game_;
  shell::PictureSurface* picBoard_;
  QImage picBuf_;
  shell::GameMenu::Choice* skills_ = nullptr;
};

}  // namespace ostravel
