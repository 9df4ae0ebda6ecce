#pragma once
// The Ravonel window: 5 rows of 4 cells, turned round when the user plays White so that the
// user's pieces start at the top.
#include "shell/window/hunt_window.h"
#include "games/board/ravonel/ravonel_rules.h"

namespace ravonel {

class frmRavonel : public hunt::HuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{135, 168};

  explicit frmRavonel(QWidget* parent = nullptr);

  RavonelGame& game() const { return static_cast<RavonelGame&>(huntGame()); }
  bool turned() const { return colourChosen() == hunt::kWhite; }

 protected:
  int boxCount() const override { return kRows * kColumns; }
  QRect shownPlace(int shown) const override { return hunt::CellPlace(shown, kColumns); }
  int boxShownAt(int shown) const override { return turned() ? kRows * kColumns - 1 - shown : shown; }
  void paintBoard() override;
};

}  // namespace ravonel
