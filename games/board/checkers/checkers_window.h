#pragma once
// The Checkers window: the 8 x 8 board of light and grey squares on the draughts frame, with
// men and crowned kings, for two people or a person against the computer.
#include "games/board/draughts/draughts_window.h"

namespace checkers {

class frmCheckers : public draughts::DraughtsWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{272, 272};

  explicit frmCheckers(QWidget* parent = nullptr);

 protected:
  QString helpText() const override;
  QImage boardPicture() const override;
  QImage cellPicture(draughts::Code code) const override;
};

}  // namespace checkers
