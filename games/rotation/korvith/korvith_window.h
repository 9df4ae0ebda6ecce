#pragma once
// The Korvith window: the two squares turned into diamonds on a 9 x 5 grid of felt cells, the
// pieces as stock discs and the empty cell as the green hollow.
#include "games/rotation/korvith/korvith_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace korvith {

class frmKorvith : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{288, 160};
  static constexpr int kCellSide = 32;

  explicit frmKorvith(QWidget* parent = nullptr);

  void formLoad() override;

  KorvithGame& game() { return game_; }

 protected:
  void redraw() override;

 private:
  void play(const std::function<Effects()>& command);

  KorvithGame game_;
  shell::PictureSurface* picField_ = nullptr;
  QAction* rsp_ = nullptr;
};

}  // namespace korvith
