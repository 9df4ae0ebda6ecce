#pragma once
// The Osmerk window: four rows of pennies on felt, "Continue" to start, the Moves menu to take
// moves back, replay them and let the computer move. A click takes from the mover's own end.
#include "games/rotation/osmerk/osmerk_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace osmerk {

class frmOsmerk : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{245, 140};

  explicit frmOsmerk(QWidget* parent = nullptr);

  void formLoad() override;
  void exitGame() override;

  OsmerkGame& game() { return game_; }
  void TakePennies(int row, int column);

 protected:
  void redraw() override;

 private:
  void buildMenu();
  void play(const std::function<Effects()>& command);
  // The Moves commands wait for Continue.
  void moves(const std::function<Effects()>& command);
  bool gone() const { return isRetired() || closed_; }
  // The pennies just taken ringed for a moment, then the end or the turn text.
  Effects ShowPennies(const Effects& before);
  Effects OsmerkComputerIfDue(const Effects& before);

  OsmerkGame game_;
  OsmerkPlayer player_;
  bool closed_ = false;
  shell::PictureSurface* picBoard_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace osmerk
