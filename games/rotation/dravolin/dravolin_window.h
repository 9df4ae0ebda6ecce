#pragma once
// The Dravolin window: the four circles of lens parts on the four-corner gradient, a click
// turning the circle of its quarter of the board, "Continue" over the board until the deal.
#include "games/rotation/common/continue_window.h"
#include "games/rotation/dravolin/dravolin_rules.h"

namespace dravolin {

class frmDravolin : public rotation::ContinueWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{163, 163};
  // The board box is larger than the window and lies at (-17, -3) in it.
  static constexpr QRect kBoardPlace{-17, -3, 180, 166};

  explicit frmDravolin(QWidget* parent = nullptr);

  void formLoad() override;

  DravolinGame& game() { return game_; }
  shell::PictureSurface* board() const { return picBoard_; }

 private:
  void redraw() override;

  DravolinGame game_;
};

}  // namespace dravolin
