#pragma once
// The Kalvost window: the 10 x 10 grid of white cells, the run clues on strips left of the rows
// and above the columns, the counters and status line, and "Continue" over the grid while a
// new board waits.
#include <array>

#include "games/logic/kalvost/kalvost_rules.h"
#include "shell/window/game_window.h"

class QLabel;

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace kalvost {

class frmKalvost : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{309, 312};
  static constexpr int kPitch = 20;

  explicit frmKalvost(QWidget* parent = nullptr);

  void formLoad() override;

  KalvostGame& game() { return game_; }
  shell::PictureSurface* fraZero() const { return fraZero_; }
  shell::PictureSurface* lblRow(int row) const { return lblRow_[row]; }
  shell::PictureSurface* lblCol(int column) const { return lblCol_[column]; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }
  // The middle of a cell on fraZero.
  static QPoint CellPoint(int cell) { return {kPitch * (cell % kSide) + 10, kPitch * (cell / kSide) + 10}; }

 private:
  void buildMenu();
  void redraw() override;
  void drawClue(shell::PictureSurface& strip, const QString& clue, bool marked, Qt::Alignment align);

  KalvostGame game_;
  shell::PictureSurface* picForm_ = nullptr;
  shell::PictureSurface* fraZero_ = nullptr;
  std::array<shell::PictureSurface*, kSide> lblRow_{};
  std::array<shell::PictureSurface*, kSide> lblCol_{};
  QLabel* lblMoves_ = nullptr;
  QLabel* lblSmileys_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace kalvost
