#pragma once
// The Minesweeper window: the panel over the board with the flags left, the face that starts a
// new game and the moves, and below it the square board or the hex board on the hole texture.
// It reports through the panel alone, never through the caption status.
#include "games/logic/minesweeper/minesweeper_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}  // namespace shell

namespace minesweeper {

class frmMineSweeper : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{378, 419};
  static constexpr int kPanelHeight = 44;
  static constexpr int kBoardAreaSide = 380;

  explicit frmMineSweeper(QWidget* parent = nullptr);

  void formLoad() override;

  MinesweeperGame& game() { return game_; }
  shell::PictureSurface* picBoard1() const { return picBoard1_; }
  shell::PictureSurface* picBoard2() const { return picBoard2_; }
  shell::PictureSurface* optNewGame() const { return optNewGame_; }
  shell::PictureSurface* picFlags() const { return picFlags_; }
  shell::PictureSurface* picTimeCount() const { return picTimeCount_; }

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void newGameFromFace();
  void redraw() override;
  void DrawSquareBoard();
  void DrawHexBoard();
  void PaintCounter(shell::PictureSurface* box, int value);
  void PaintFaceButton();

  MinesweeperGame game_;
  shell::PictureSurface* picZero1_ = nullptr;
  shell::PictureSurface* picFlags_ = nullptr;
  shell::PictureSurface* optNewGame_ = nullptr;
  shell::PictureSurface* picTimeCount_ = nullptr;
  shell::PictureSurface* picZero2_ = nullptr;
  shell::PictureSurface* picBoard1_ = nullptr;
  shell::PictureSurface* picBoard2_ = nullptr;
  bool faceHeld_ = false;
};

}  // namespace minesweeper
