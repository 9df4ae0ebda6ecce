#pragma once
// The Chomp window: the 4 x 7 pieces on felt and "Continue", which starts play once the
// opponent and who goes first are chosen. A click bites; a computer opponent answers at once.
#include "games/rotation/chomp/chomp_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace chomp {

class frmChomp : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{245, 140};

  explicit frmChomp(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  ChompGame& game() { return game_; }
  void HumanBite(int row, int column);

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  bool gone() const { return isRetired() || closed_; }
  // The bite shown: the pieces ringed, the click sounds, a pause, then they vanish.
  bool Bite(int row, int column);
  Effects ChompNextTurn(const Effects& before);

  ChompGame game_;
  ChompPlayer player_;
  bool closed_ = false;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace chomp
