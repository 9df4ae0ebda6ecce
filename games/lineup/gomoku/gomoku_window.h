#pragma once
// The GoMoku window: the board of the chosen variant over the hole texture and "Continue"
// below it, which starts play once the options are set. Black is a second person or the
// computer.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/common/placing_window.h"
#include "games/lineup/gomoku/gomoku_player.h"
#include "games/lineup/gomoku/gomoku_rules.h"

namespace gomoku {

inline constexpr int kPointPitch = 32;

class frmGomoku : public lineup::PlacingWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{405, 437};

  explicit frmGomoku(QWidget* parent = nullptr);

  void formLoad() override;

  // What tests look at and set up.
  GomokuGame& game() { return game_; }

 protected:
  int BoardSide() const override { return game_.board().BoardSize(); }
  QImage FieldPicture(int cell) const override;
  int MarkedField() const override { return game_.lastMove(); }
  bool ContinueShown() const override { return game_.continueShown(); }
  bool Accepting() const override { return game_.Accepting(); }
  shell::Effects PlayerMove(int cell) override { return game_.PlayerStone(cell); }
  shell::Effects ContinuePlay() override;
  bool ComputerToMove() const override { return game_.ComputerToMove(); }
  shell::Effects ComputerMove() override;

 private:
  void buildMenu();

  GomokuGame game_;
  GomokuPlayer player_;
  lineup::StockDiscs discs_;
};

}  // namespace gomoku
