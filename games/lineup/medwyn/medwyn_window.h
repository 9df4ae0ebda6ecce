#pragma once
// Medwyn: the spreading game on the square board, against a person or the computer at level 1
// or 2.
#include "games/lineup/common/spread_window.h"

namespace medwyn {

class frmMedwyn : public lineup::SpreadWindow {
  Q_OBJECT
 public:
  explicit frmMedwyn(QWidget* parent = nullptr) : SpreadWindow(parent, lineup::SpreadGrid::Square) {}
};

}  // namespace medwyn
