#pragma once
// The Jeskel window: the board of the chosen size over the hole texture, the status panel
// with whose turn it is and both scores, and "Continue", which starts play once the options
// are set. Black is a second person or the computer, which pauses a second before it plays.
#include "games/lineup/common/disc_grid_view.h"
#include "games/lineup/common/placing_window.h"
#include "games/lineup/common/score_panel_view.h"
#include "games/lineup/jeskel/jeskel_rules.h"

namespace jeskel {

class frmJeskel : public lineup::PlacingWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{265, 288};
  static constexpr int kComputerPauseMs = 1000;

  explicit frmJeskel(QWidget* parent = nullptr);

  void formLoad() override;

  // What tests look at and set up.
  JeskelGame& game() { return game_; }
  void setComputerPauseMs(int ms) { computerPauseMs_ = ms; }

 protected:
  void redraw() override;
  int BoardSide() const override { return game_.board().BoardSize(); }
  QImage FieldPicture(int cell) const override;
  int MarkedField() const override { return game_.lastMove(); }
  bool ContinueShown() const override { return game_.continueShown(); }
  bool Accepting() const override { return game_.Accepting(); }
  shell::Effects PlayerMove(int cell) override { return game_.PlayerPiece(cell); }
  shell::Effects ContinuePlay() override;
  bool ComputerToMove() const override { return game_.ComputerToMove(); }
  shell::Effects ComputerMove() override;

 private:
  void buildMenu();

  JeskelGame game_;
  int computerPauseMs_ = kComputerPauseMs;
  lineup::StockDiscs discs_;
  QImage picBlack_;
  lineup::ScorePanel panel_;
};

}  // namespace jeskel
