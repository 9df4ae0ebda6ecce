#pragma once
// The Kettrin window: the row of 12 match slots on black. A click selects a single match,
// a second click on it puts it back, a click on another single jumps onto it.
#include "games/rotation/kettrin/kettrin_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace kettrin {

class frmKettrin : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{360, 134};

  explicit frmKettrin(QWidget* parent = nullptr);

  void formLoad() override;

  KettrinGame& game() { return game_; }

 protected:
  void redraw() override;

 private:
  KettrinGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace kettrin
