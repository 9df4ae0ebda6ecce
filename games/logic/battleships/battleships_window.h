#pragma once
// The Battleships window: the 10 x 10 field in its frame with the helping numbers above the
// columns and left of the rows, the fleet legend, "Hits left:" (Twist) and the moves at the
// right, over the mirrored blue gradient. "Continue" starts the game that was set up.
#include <array>

#include "games/logic/battleships/battleships_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace battleships {

class frmBattleShips : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{302, 201};
  static constexpr QPoint kFieldAt{20, 20};
  static constexpr int kCellPitch = 17;

  explicit frmBattleShips(QWidget* parent = nullptr);

  void formLoad() override;

  BattleshipsGame& game() { return game_; }
  shell::PictureSurface* fraZero() const { return fraZero_; }
  shell::PictureSurface* zhip(int type) const { return zhip_[type]; }
  QLabel* colIm(int column) const { return colIm_[column]; }
  QLabel* rowIm(int row) const { return rowIm_[row]; }
  QLabel* lblBRC() const { return lblBRC_; }
  QLabel* lblMoves() const { return lblMoves_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  // The middle of a cell, in the field's pixels.
  static QPoint CellCentre(int row, int column) { return {kCellPitch * column + 9, kCellPitch * row + 9}; }

 private:
  void buildMenu();
  void redraw() override;
  void PaintField();
  static void ShowNumber(QLabel* label, const HelpNumber& number);

  BattleshipsGame game_;
  shell::PictureSurface* picBack_ = nullptr;
  shell::PictureSurface* fraZero_ = nullptr;
  std::array<QLabel*, kSide> colIm_{};
  std::array<QLabel*, kSide> rowIm_{};
  std::array<shell::PictureSurface*, kShipCount> zhip_{};
  QLabel* lblZeroBRC_ = nullptr;
  QLabel* lblBRC_ = nullptr;
  QLabel* lblZeroMoves_ = nullptr;
  QLabel* lblMoves_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace battleships
