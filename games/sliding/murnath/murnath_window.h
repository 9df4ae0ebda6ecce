#pragma once
// The Murnath window: the board of blobs on dark green over the four-corner gradient, the
// exit marked in red at the bottom-left corner, blobs dragged with the left button (ringed in
// red while held) and reshaped with the right, and the fifteen levels under "Go to level".
#include "games/sliding/murnath/murnath_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
}

namespace murnath {

class frmMurnath : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{483, 378};

  explicit frmMurnath(QWidget* parent = nullptr);

  void formLoad() override;

  MurnathGame& game() { return game_; }
  shell::PictureSurface* picBoard() const { return picBoard_; }

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void PlaceBoard();
  void DrawBlobs();
  // The blob the left or right button holds, marked as such; -1 for none.
  int HeldBlob() const;

  MurnathGame game_;
  shell::PictureSurface* picBoard_ = nullptr;
};

}  // namespace murnath
