#pragma once
// The Gimbrel window: the two wheels with their ten pieces, the four corner arrows that turn
// them, "Continue" over the board until the shuffle, the variant under "Options".
#include "games/rotation/common/continue_window.h"
#include "games/rotation/gimbrel/gimbrel_rules.h"

namespace gimbrel {

class frmGimbrel : public rotation::ContinueWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{164, 120};

  explicit frmGimbrel(QWidget* parent = nullptr);

  void formLoad() override;

  GimbrelGame& game() { return game_; }
  shell::PictureSurface* board() const { return picBoard_; }
  // The arrow (turn) whose area holds the point; -1 for none.
  static int ArrowAt(QPoint at);

 private:
  void redraw() override;

  GimbrelGame game_;
};

}  // namespace gimbrel
