#pragma once
// The Tangram window: the four pieces on green felt, laid with the mouse into the shape the
// target picture in the upper right corner shows. The play area is larger than the window,
// which shows its upper left part.
#include "games/logic/tangram/tangram_game.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace tangram {

class frmTangram : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{487, 337};
  static constexpr QRect kObjective{416, 8, 62, 62};

  explicit frmTangram(QWidget* parent = nullptr);

  void formLoad() override;

  TangramGame& game() { return game_; }
  shell::PictureSurface* picBuf2() const { return picBuf2_; }
  shell::PictureSurface* picObjective() const { return picObjective_; }

 private:
  void buildMenu();
  void LoadLevel(const std::function<shell::Effects()>& command);
  void redraw() override;
  void DrawTangram();
  void ShowObjective();

  // The pointer is held inside the part of the play area the window shows.
  TangramGame game_{kSize.width(), kSize.height()};
  shell::PictureSurface* picBuf2_ = nullptr;       // the play area, clipped by the window
  shell::PictureSurface* picBuf1_ = nullptr;       // hidden: the picture being drawn
  shell::PictureSurface* picBoard_ = nullptr;      // hidden: the felt under the pieces
  shell::PictureSurface* picObjective_ = nullptr;  // the target
  int shownLevel_ = -1;
};

}  // namespace tangram
