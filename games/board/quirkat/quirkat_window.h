#pragma once
// The window of Quirkat and Murrow: the 5 x 5 points of the grid, joined by its black lines,
// on the draughts frame. One window serves both titles; the title being opened chooses the
// game, the start position, the captions of the colour options and the help text.
#include "games/board/draughts/draughts_window.h"

#include <array>

namespace quirkat {

class MurrowRules;

class frmMurrow : public draughts::DraughtsWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{264, 264};

  explicit frmMurrow(QWidget* parent = nullptr);

  bool murrowMode() const { return murrow_ != nullptr; }
  // The noise factor of the computer's search in Murrow (1 in Quirkat).
  double repeatFactor() const;

 protected:
  QString helpText() const override;
  QImage boardPicture() const override;
  QImage cellPicture(draughts::Code code) const override;

 private:
  const MurrowRules* murrow_;  // the rules, when the window plays Murrow
  std::array<QImage, 3> points_;  // White, empty, Black
};

}  // namespace quirkat
