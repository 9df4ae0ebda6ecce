#pragma once
// The Quorrin window: the rhombus of hexagonal cells in the middle of the hole texture, and
// "Continue", which starts play once the options are set. A click on an empty cell puts
// the mover's stone there; the computer's stone for Red follows at once.
#include "games/lineup/common/crossing_window.h"
#include "games/lineup/quorrin/quorrin_player.h"
#include "games/lineup/quorrin/quorrin_rules.h"

namespace quorrin {

class frmQuorrin : public lineup::CrossingWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{392, 252};

  explicit frmQuorrin(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override {}

  QuorrinGame& game() { return game_; }

 protected:
  shell::Effects newGame() override;
  void chooseSize(int index) override;
  void chooseLevel(int level) override { game_.redLevel = level; }
  void chooseFirst(int item) override { game_.first = static_cast<FirstPlayer>(item); }
  shell::Effects continuePlay() override;
  shell::Effects clickBoard(QPoint pixel) override;
  bool optionsEnabled() const override { return game_.optionsEnabled(); }
  bool continueShown() const override { return game_.continueShown(); }
  shell::Effects computerMove() override;
  void redraw() override;

 private:
  QuorrinGame game_;
  QuorrinPlayer player_;
};

}  // namespace quorrin
