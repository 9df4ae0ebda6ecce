#pragma once
// The Nim window: the row of 16 match slots and "Continue", which starts play once the
// variant, the opponent and who goes first are chosen. A click takes the matches from the
// mover's own end up to the clicked slot; a computer opponent answers at once.
#include "games/rotation/nim/nim_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace nim {

class frmNim : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{480, 134};

  explicit frmNim(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  NimGame& game() { return game_; }
  void PlayerTakes(int slot);

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  bool gone() const { return isRetired() || closed_; }
  // The move shown: the matches tip, the click sounds, a pause, then they vanish.
  Effects TakeMatches(int count);
  Effects NimComputerIfDue(const Effects& before);

  NimGame game_;
  NimPlayer player_;
  bool closed_ = false;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace nim
