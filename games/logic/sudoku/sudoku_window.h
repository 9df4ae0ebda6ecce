#pragma once
// The Sudoku window: the 81 cells on one board view, boxes parted by 2-pixel gaps, and the
// digit picker that a left press opens over an open cell.
#include "games/logic/sudoku/sudoku_game.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}  // namespace shell

namespace sudoku {

class frmSudoku : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{409, 409};

  explicit frmSudoku(QWidget* parent = nullptr);

  void formLoad() override;

  SudokuGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  shell::PictureSurface* pctOption() const { return pctOption_; }

 private:
  void buildMenu();
  void solve();
  void saveGame();
  void loadGame();
  void redraw() override;

  SudokuGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::PictureSurface* pctOption_ = nullptr;
};

}  // namespace sudoku
