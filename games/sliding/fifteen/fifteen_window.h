#pragma once
// The Fifteen window: the grey board of numbered tiles centred on the hole texture, red tiles
// with white numbers and white tiles with red numbers by their home cells, "Continue" over it
// until the deal, "Hint" and the board's size in "Options".
#include "games/sliding/fifteen/fifteen_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace fifteen {

inline constexpr int kTilePitch = 35;

class frmFifteen : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{390, 389};

  explicit frmFifteen(QWidget* parent = nullptr);

  void formLoad() override;

  FifteenGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }
  // The middle of a cell on picBoard.
  static QPoint CellCentre(int row, int col) { return {col * kTilePitch + 18, row * kTilePitch + 18}; }

 private:
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void LayoutBoard();
  void PaintTile(int cell);

  FifteenGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
  QPoint pressed_;
};

}  // namespace fifteen
