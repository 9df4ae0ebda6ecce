#pragma once
// The Wostrel window: the board of the checked variant over the hole texture, its balls on
// their places, "Continue" below it until the mix, and the variant in "Options".
#include "games/sliding/wostrel/wostrel_rules.h"
#include "shell/window/game_window.h"

namespace shell {
class PictureSurface;
class ctrl_SkinableButton;
}  // namespace shell

namespace wostrel {

class frmWostrel : public shell::GameWindow {
  Q_OBJECT
 public:
  static constexpr QSize kSize{256, 233};

  explicit frmWostrel(QWidget* parent = nullptr);

  void formLoad() override;

  WostrelGame& game() { return game_; }
  shell::PictureSurface* picBoard1() const { return picBoard1_; }
  shell::PictureSurface* picBoard2() const { return picBoard2_; }
  // Where a ball of a place is drawn on the board of the variant.
  static QPoint BallCorner(Variant variant, int place);

 private:
  void play(const std::function<Effects()>& command);
  void redraw() override;
  void DrawEight();
  void DrawNine();

  WostrelGame game_;
  shell::PictureSurface* picBoard1_ = nullptr;
  shell::PictureSurface* picBoard2_ = nullptr;
  shell::ctrl_SkinableButton* cmdCont_ = nullptr;
};

}  // namespace wostrel
