#pragma once
// Pindrel: the spreading game on the hexagonal board, against a person or the computer.
#include "games/lineup/common/spread_window.h"

namespace pindrel {

class frmPindrel : public lineup::SpreadWindow {
  Q_OBJECT
 public:
  explicit frmPindrel(QWidget* parent = nullptr) : SpreadWindow(parent, lineup::SpreadGrid::Hex) {}
};

}  // namespace pindrel
