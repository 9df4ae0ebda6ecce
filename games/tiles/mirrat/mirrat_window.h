#pragma once
// The Mirrat window: the purse board with its black field, a press on a cell turned into a
// slide or a new black field.
#include "games/tiles/common/purse_window.h"
#include "games/tiles/mirrat/mirrat_rules.h"

namespace mirrat {

class frmMirrat : public tiles::PurseWindow {
  Q_OBJECT
 public:
  explicit frmMirrat(QWidget* parent = nullptr);

  void formLoad() override;

  MirratGame& game() { return game_; }

 protected:
  CellLook lookOf(int cell) const override;

 private:
  MirratGame game_;
};

}  // namespace mirrat
