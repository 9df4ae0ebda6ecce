#pragma once
// The Silbrak window: the 11 points and the 22 lines between them, the black pieces on the
// left and the white piece on the right.
#include "shell/window/hunt_window.h"
#include "games/board/silbrak/silbrak_rules.h"

namespace silbrak {

class frmSilbrak : public hunt::HuntWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{306, 178};

  explicit frmSilbrak(QWidget* parent = nullptr);

  SilbrakGame& game() const { return static_cast<SilbrakGame&>(huntGame()); }

 protected:
  int boxCount() const override { return kPoints; }
  QRect shownPlace(int point) const override;
  void paintBoard() override;
};

}  // namespace silbrak
