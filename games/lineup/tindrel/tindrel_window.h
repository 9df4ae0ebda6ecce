#pragma once
// The Tindrel window: the lattice of pieces and links in the middle of the hole texture, and
// "Continue", which starts play once the options are set. A click on an empty link claims it
// for the mover; the computer's link for Yellow follows at once.
#include "games/lineup/common/crossing_window.h"
#include "games/lineup/tindrel/tindrel_rules.h"

namespace tindrel {

class frmTindrel : public lineup::CrossingWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{370, 372};

  explicit frmTindrel(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override {}

  TindrelGame& game() { return game_; }

 protected:
  shell::Effects newGame() override { return game_.NewGame(); }
  void chooseSize(int index) override;
  void chooseLevel(int level) override { game_.yellowLevel = level; }
  void chooseFirst(int item) override { game_.first = static_cast<FirstPlayer>(item); }
  shell::Effects continuePlay() override;
  shell::Effects clickBoard(QPoint pixel) override;
  bool optionsEnabled() const override { return game_.optionsEnabled(); }
  bool continueShown() const override { return game_.continueShown(); }
  shell::Effects computerMove() override;
  void redraw() override;

 private:
  TindrelGame game_;
  TindrelPlayer player_;
};

}  // namespace tindrel
