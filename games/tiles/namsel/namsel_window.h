#pragma once
// The Namsel window: the purse board on which a press on an inner cell turns the ring of its
// eight neighbours, left with the left button and right with the right one, with "Skill"
// under "Options" setting what a turn round a white cell costs.
#include "games/tiles/common/purse_window.h"
#include "games/tiles/namsel/namsel_rules.h"

namespace namsel {

class frmNamsel : public tiles::PurseWindow {
  Q_OBJECT
 public:
  explicit frmNamsel(QWidget* parent = nullptr);

  void formLoad() override;

  NamselGame& game() { return game_; }

 private:
  NamselGame game_;
};

}  // namespace namsel
