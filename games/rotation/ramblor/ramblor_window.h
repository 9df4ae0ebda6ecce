#pragma once
// The Ramblor window: the board of cells centred on the hole texture, pieces coming on the
// window timer's ticks, caught with the left or the right button, "Pause Game", and the
// board's size, the pieces a tick and the longer time under "Options".
#include <QTimer>

#include "games/rotation/common/continue_window.h"
#include "games/rotation/ramblor/ramblor_rules.h"

namespace ramblor {

class frmRamblor : public rotation::ContinueWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{358, 358};

  explicit frmRamblor(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  RamblorGame& game() { return game_; }
  shell::PictureSurface* board() const { return board_; }
  const QTimer& timer() const { return Timer1_; }
  // The cell side in pixels for the board's size.
  int cellSize() const { return 49 - 2 * game_.boardMax(); }

 private:
  void buildMenu();
  void redraw() override;
  void playOwnEffect(const shell::Effect& effect) override;
  void DrawField();

  RamblorGame game_;
  shell::PictureSurface* board_ = nullptr;
  QTimer Timer1_;
  QPoint down_;
  int downButton_ = 0;
};

}  // namespace ramblor
