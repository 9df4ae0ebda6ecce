#pragma once
// The Brindock window: the 7 x 7 letters on the hole texture, the word being spelled on the
// caption panel under them, and its "OK" button.
#include "games/logic/brindock/brindock_rules.h"
#include "games/logic/common/letter_grid_window.h"

class QAction;

namespace shell {
class ctrl_SkinableButton;
}  // namespace shell

namespace brindock {

class frmBrindock : public logic::LetterGridWindow {
  Q_OBJECT
 public:
  explicit frmBrindock(QWidget* parent = nullptr);

  void formLoad() override;

  BrindockGame& game() { return game_; }
  shell::ctrl_SkinableButton* cmdCont() const { return cmdCont_; }

 private:
  void boxPressed(int x, int y) override;
  void redraw() override;

  BrindockGame game_;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace brindock
