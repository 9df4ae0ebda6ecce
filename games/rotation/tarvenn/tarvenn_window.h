#pragma once
// The Tarvenn window: the two rings of small balls on the four-corner gradient, "Continue" over
// them until the mix, the mixing level under "Options" > "Skill".
#include <QPointF>

#include "games/rotation/common/continue_window.h"
#include "games/rotation/tarvenn/tarvenn_rules.h"

namespace tarvenn {

class frmTarvenn : public rotation::ContinueWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{195, 144};
  static constexpr int kBallSize = 16;

  explicit frmTarvenn(QWidget* parent = nullptr);

  void formLoad() override;

  TarvennGame& game() { return game_; }
  shell::PictureSurface* board() const { return picBoard_; }
  // The top-left corner of a slot's ball.
  static QPointF slotPos(int slot);
  // The first slot whose ball holds the point; -1 for none.
  static int SlotAt(QPointF at);

 private:
  void redraw() override;

  TarvennGame game_;
};

}  // namespace tarvenn
